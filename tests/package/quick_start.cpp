/*
 * Translates the text v == R * i into residual items and prints them. The core holds the functions
 * and units, the translator adds the identifier lookup, and the parsed items are handed over
 * through a callback that takes an index.
 */
#include <iostream>
#include <map>

#include <korvane/expr_translator.hpp>
#include <platform/frontend/parse.hpp>

int main() {
  using namespace korvane::compiler::core;
  ExprUnitsEnv const units(ComputationalUnits(unit_manager::UnitExpression("s")));
  ExprTranslatorCore const core(data2::kel::standard_function_environment(), units, {}, {}, {});

  std::map<std::string, std::string> const unit_of{{"v", "V"}, {"R", "Ohm"}, {"i", "mA"}};
  // std::map::at throws std::out_of_range for a name without an entry, so each identifier in the
  // equation needs one in unit_of.
  auto const lookup = [&](Ident const& name) {
    units2::core::Expr const unit(unit_of.at(name.id().string()));
    return TypedExpression({lang::core::type::Id::Double, {}, unit}, lang::core::ValuePath(name.id()));
  };
  ExprTranslator const translate(core, {}, {.lookupIdentFcn = lookup}, std::identity(), {}, {}, {});

  EqnItems const items = str_to_eqn_items("v == R * i");
  auto const item = [&](unsigned long k) -> EqnItem const& { return items[k]; };
  TranslatedEqnItems const residuals = translate(item, items.size());
  std::cout << residuals << '\n';
}
