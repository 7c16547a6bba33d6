/*
 * Walks the variables of an expression and ors together what each one says about depending on a
 * run-time value. Local names are answered by flags in the scope, which let declarations set from
 * this same function, so the property passes along a chain of declarations. Full paths are
 * answered by looking up their values.
 */
#include "expr/run_time_parameters.hpp"

#include "expr/conditional.hpp"
#include "messages/messages.hpp"
#include "platform/frontend/visit_variables.hpp"

namespace korvane::compiler::core {
namespace {

PathTailPair to_pathtailpair_checked(Variable const& variable) {
  if (auto pair = to_pathtailpair(variable)) return *std::move(pair);
  throw make_exe<msg::InvalidVariable>(variable.location());
}

}  // namespace

bool reference_rtp(ExprTranslatorContext const& ctx, ExprTranslatorService const& service, Expr const& expr) {
  ExprLookupSymbol const& scope = ctx.lookupSymbol;
  // With no full path in the expression and no flag set in the scope, neither visitor could set
  // `found`, so the walk is spared.
  if (!expr.holdsPath() && !scope.anyBindingFlag()) return false;
  bool found = false;
  VariableVisitFcns visit;
  visit.decide = condition_decider(ctx, service);
  visit.variable = [&](Variable const& variable, VariableRecursion const& recurse) {
    found |= variable.leadingPath().empty() ? scope.bindingFlag(variable.id().id())
                                            : scope.bindingFlag(to_pathtailpair_checked(variable).first);
    recurse(variable);
  };
  visit.fullPathVariable = [&](FullPathVariable const& variable, VariableRecursion const& recurse) {
    found |= std::any_of(variable.paths().begin(), variable.paths().end(), [&](UniquePath const& path) {
      // A path without a value does not count, while a constant wrapped in another expression
      // does, since only the outermost node is tested.
      auto const value = ctx.lookupUniquePathFcn(path);
      return value && !value->expr().is<lang::core::Constant>();
    });
    recurse(variable);
  };
  visit_variables(expr, visit, VisitPredicateFlags::All);
  return found;
}

}  // namespace korvane::compiler::core
