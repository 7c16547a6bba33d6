/*
 * Keeps the typed names of a scope and answers a translator's lookups from them. Plain identifiers
 * and dotted names live in separate maps, and define chooses between them by the form of the name.
 * A name found in neither goes to the default lookup.
 */
#include "client/symbols.hpp"

#include "platform/frontend/to_string.hpp"

namespace korvane::client {

void Symbols::declare(std::string_view name, std::string_view unit, lang::core::ArraySize const& size,
                      lang::core::type::Id dataType) {
  define(name, TypedExpression({dataType, size, units2::core::Expr(unit)}, lang::core::ValuePath(name)));
}

void Symbols::define(std::string_view name, TypedExpression const& value) {
  if (brf::is_identifier(name)) {
    plain_.insert_or_assign(brf::HcId(name), value);
  } else {
    dotted_.insert_or_assign(std::string(name), value);
  }
}

// Searches plain names only, so a dotted one gives null. The pointer leads into the map and shows
// a later redefinition of the name.
TypedExpression const* Symbols::find(brf::HcId const& name) const {
  auto const found = plain_.find(name);
  return found == plain_.end() ? nullptr : &found->second;
}

LocalSymbolFcns Symbols::lookups() const {
  return {.lookupIdentFcn = [this](Ident const& ident) -> boost::optional<TypedExpression> {
            if (auto const* value = find(ident.id())) return *value;
            return boost::none;
          },
          .lookupValueRefFcn = [this](ValueRef const& reference) { return lookup(reference); }};
}

Expressions<TypedExpression> Symbols::lookup(ValueRef const& reference) const {
  if (reference.leadingPath().empty()) {
    if (auto const* value = find(reference.id().id())) return {*value};
  } else {
    // Rebuilt from the identifier and its leading path alone, so that nothing else in the
    // reference enters the key. The text must match the spelling given to define.
    ValueRef const name(reference.id(), reference.leadingPath(), {}, {}, {});
    if (auto const found = dotted_.find(qx::i18n::to_string(to_string(name))); found != dotted_.end())
      return {found->second};
  }
  return default_lookup_valueref_fcn(reference);
}

}  // namespace korvane::client
