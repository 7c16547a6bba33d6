/*
 * Turns expression text into resolved trees and packs the compiler's settings into translators.
 * Text is parsed first, with its file and line; then `functions` sorts out the calls in it, asking
 * a predicate whether a name is a value. A function must therefore be registered before a text
 * that calls it is read. Translation comes last and works on what reading returned.
 */
#include "client/compiler.hpp"

#include "platform/frontend/children.hpp"
#include "platform/frontend/parse.hpp"

namespace korvane::client {

Compiler::Compiler()
    : units(unit_manager::UnitExpression("s")),
      resolver(
          [](IdPath const&, lang::core::Types const&) { return lang::core::ExternalFunctionInstance(); }),
      assertServices{{.messageFormatterFcn = brf::format_message}},
      lookupUniquePath([](UniquePath const&) { return boost::optional<TypedExpression>(); }),
      transform([](kel::core::Expression const& expression) { return expression; }),
      resolveObject(default_resolve_object_fcn()) {}

// An empty `isValue` falls back to `symbols` as they are at this moment, so a symbol declared
// later does not change a text already read.
Expr Compiler::resolve(Expr const& parsed, IsValueFcn const& isValue) const {
  auto const is_symbol = [this](brf::HcId const& name) { return symbols.find(name) != nullptr; };
  return functions.resolve(parsed, isValue ? isValue : is_symbol);
}

Expr Compiler::read(Source const& source, IsValueFcn const& isValue) const {
  return resolve(str_to_astexpr(source.text, source.file, source.line), isValue);
}

EqnItems Compiler::readEquations(Source const& source, IsValueFcn const& isValue) const {
  return map_children(str_to_eqn_items(source.text, source.file, source.line),
                      [&](Expr const& parsed) { return resolve(parsed, isValue); });
}

WhenBranch Compiler::readWhenBranch(Source const& condition, std::vector<Assignment> const& body,
                                    IsValueFcn const& isValue) const {
  // An assignment carries no position for its variable, so the identifier takes the range of the
  // value.
  return {read(condition, isValue), brf::transformed(body, [&](Assignment const& assignment) {
            Expr const value = read(assignment.value, isValue);
            return IdentValuePair(Ident(brf::HcId(assignment.variable), expr_range(value)), value);
          })};
}

ExprTranslatorCore Compiler::core() const {
  return {functions.natives(), ExprUnitsEnv(units, unitListener), host, functions.loaders(), resolver};
}

ExprTranslator Compiler::translator(LocalSymbolFcns const& lookups) const {
  return {core(), lookupUniquePath, lookups, transform, assertServices, rangeServices, resolveObject};
}

TranslatedEqnItems translate_equations(ExprTranslator const& translator, EqnItems const& items) {
  // Without the written return type the lambda would return a copy of each item.
  return translator([&](unsigned long i) -> EqnItem const& { return items[i]; }, items.size());
}

}  // namespace korvane::client
