// A model with every way of nesting, and texts for what walks and lookups find in it.
#pragma once

#include "platform/frontend/lookup.hpp"
#include "platform/frontend/parse.hpp"

namespace test {

using namespace korvane::compiler::core;

// The text goes through the parser, so a value can be any expression, such as "d * d", and a text
// that does not parse raises here.
inline Parameter parameter(std::string_view value = "0") { return Parameter(str_to_astexpr(value)); }

// `type_identity_t` keeps `item` out of deduction: `Item` is `ModelItem` unless the caller names
// another, and an argument such as a `Parameter` converts to it.
template <class Item = ModelItem>
SymbolTableItem<Item> entry(std::string_view name, std::type_identity_t<Item> item, std::uint32_t line = 0) {
  brf::Location const location({}, {line, 1});
  return {brf::HcId(name), std::move(item), {location, location}};
}

// The base class is a separate item beside `items`, so a name can stand in both tables, as `n`
// does in `plant`.
inline ComponentModel derived(std::string_view name, ComponentModel const& base,
                              SymbolTable<ModelItem> items) {
  return {brf::HcId(name), BaseClassItem(TypedBaseClass(base)), std::move(items)};
}

inline Domain fluid() {
  return {brf::HcId("fluid"),
          {entry<DomainItem>("rho", parameter()), entry<DomainItem>("p", Variable_(str_to_astexpr("rho")))}};
}

// `d` is found only through the base class, so its path within a pipe is "^.d", while that of
// `area` is just "area".
inline ComponentModel pipe() {
  ComponentModel const duct(brf::HcId("duct"), {entry("d", parameter())});
  return derived("pipe", duct, {entry("area", parameter("d * d"))});
}

/// Its own `n` and `mode` hide those of its base class.
inline ComponentModel plant() {
  ComponentModel const heater(brf::HcId("heater"), {entry("port", TypedNode(fluid()), 21),
                                                    entry("coil", TypedComponent(pipe()), 22)});
  ComponentModel const base(brf::HcId("base"), {entry("n", parameter()), entry("mode", parameter()),
                                                entry("heater", TypedComponent(heater), 11)});
  return derived("plant", base,
                 {entry("n", Input(str_to_astexpr("pipes.d"))), entry("mode", VFModechart()),
                  entry("pipes", ComponentArray({pipe(), pipe()}), 3)});
}

/// "^.pipes[0].d": a base class is "^", and a member of an array shows its number as stored.
inline std::string text(InstancePath const& path) {
  return brf::join(path, ".", [](UniquePathElement const& level) {
    return level.visit([](BaseClassPathElement) { return std::string("^"); },
                       [](MemberPathElement const& member) { return member.name.string(); },
                       [](ArrayMemberPathElement const& member) {
                         // The stored number counts from 0, so "pipes[0]" here is what printed
                         // expressions call `pipes(1)`.
                         return member.name.string() + "[" + std::to_string(member.number) + "]";
                       });
  });
}

/// The path that `text` writes so.
inline InstancePath path_of(std::string_view text) {
  return brf::transformed(brf::split(text, '.'), [](std::string_view level) -> UniquePathElement {
    if (level == "^") return BaseClassPathElement();
    auto const bracket = level.find('[');
    // Without a bracket the position is `npos`, and `substr` then takes the whole level.
    brf::HcId const name(level.substr(0, bracket));
    if (bracket == level.npos) return MemberPathElement{name};
    // `stoul` stops at the first character that is no digit, so the "]" left in "0]" does no harm.
    return ArrayMemberPathElement{std::stoul(std::string(level.substr(bracket + 1))), name};
  });
}

// The text must parse to a single variable that `to_valueref` accepts; a sum or a number does not
// fit.
inline ValueRef reference(std::string_view text) {
  return to_valueref(str_to_astexpr(text).get<Variable>()).value();
}

}  // namespace test
