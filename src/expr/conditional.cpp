/*
 * Translates an if-expression by collecting the branches whose conditions stay open and folding
 * them onto the first branch known to hold, or onto the else items. Conditions are tried in source
 * order: a false one drops its branch, a true one ends the walk. Each fold pairs the elements of
 * both sides into conditionals or puts their assertions under guards. A private copy of the
 * context carries the growing guard count from branch to branch.
 */
#include "expr/conditional.hpp"

#include "expr/branch_assertions.hpp"
#include "expr/constants.hpp"
#include "expr/eqn_items.hpp"
#include "expr/predicate.hpp"
#include "messages/messages.hpp"
#include "platform/brf/attempt.hpp"
#include "platform/kel/tags.hpp"
#include "translator/context.hpp"
#include "translator/guard_limit.hpp"

namespace korvane::compiler::core {
namespace {

using kel::core::Expression;

/// A branch whose condition the front end could not decide.
struct TranslatedIfBranch {
  Expression condition;
  TranslatedEqnItems items;
  // The guard count once this branch's own condition is included. From a context that starts at 0,
  // the first undecided branch has 1 and the second 2.
  std::size_t guards;
};

/// Appends an undecided branch to `undecided`, and counts its condition among the guards of `ctx`. Gives
/// the items of a branch that is certain to be taken.
boost::optional<TranslatedEqnItems> translate_if_branch(ExprTranslatorContext& ctx,
                                                        ExprTranslatorService const& service,
                                                        Expr const& condition, EqnItems const& items,
                                                        std::vector<TranslatedIfBranch>& undecided) {
  // A condition decided false gives none, just as an undecided one does, but leaves nothing in
  // `undecided`, so the branch vanishes.
  if (auto const holds = decided_condition(ctx, service, condition)) {
    return *holds ? boost::make_optional(translate_eqn_items(ctx, service, items)) : boost::none;
  }
  Expression const predicate = translate_predicate(ctx, service, condition);
  // Raised before the items are translated, so that conditionals nested in them count on from
  // here. It is not lowered afterwards, because later branches are reached only where this
  // condition fails and are guarded by it too.
  ++ctx.guards;
  undecided.push_back({predicate, translate_eqn_items(ctx, service, items), ctx.guards});
  return boost::none;
}

// A view into the list, so `items` must outlive it. Items that are assertions count as no
// elements.
std::span<TypedExpression const> elements_of(TranslatedEqnItems const& items) {
  auto const* list = items.getIf<TypedExpressionList>();
  return list ? std::span<TypedExpression const>(list->exprs()) : std::span<TypedExpression const>();
}

Asserts asserts_of(TranslatedEqnItems const& items) {
  return items.is<Asserts>() ? items.get<Asserts>() : Asserts();
}

TypedExpressionList choose(ExprEnvironment const& env, Expression condition,
                           Expressions<MergedExpressions> const& pairs) {
  // A condition the front end left open may still prove constant once translated. One side is then
  // taken, but under the merged type.
  auto const holds = constant_condition(env, condition);
  if (!holds && pairs.size() > 1) condition = transform_within_origin(env, condition);
  return TypedExpressionList(brf::transformed(pairs, [&](MergedExpressions const& pair) -> TypedExpression {
    if (holds) return {pair.type, *holds ? pair.first : pair.second};
    // Sides that differ only in origin need no conditional, and the first one's origin is kept.
    if (kel::core::equal_ignoring_origin(pair.first, pair.second)) return {pair.type, pair.first};
    return {pair.type, kel::core::Conditional(condition, pair.first, pair.second)};
  }));
}

/// The branch where its condition holds, and `rest` elsewhere.
TranslatedEqnItems fold_branch(ExprEnvironment const& env, MergeBranchesFcn const& merge,
                               TranslatedIfBranch const& branch, TranslatedEqnItems const& rest,
                               brf::Location const& location) {
  auto const mine = elements_of(branch.items), theirs = elements_of(rest);
  // Assertions count as 0 elements here, so assertions against two equations raise the error,
  // while assertions against an empty list pass.
  if (mine.size() != theirs.size()) {
    throw make_exe<msg::InconsistentIfExpressions>(location, std::ssize(mine), std::ssize(theirs));
  }
  // One side may be an empty list here, and `asserts_of` then gives no assertions for it.
  if (branch.items.is<Asserts>() || rest.is<Asserts>()) {
    check_guard_count(branch.guards);
    return combine_branch_assertions(env, branch.condition, asserts_of(branch.items), asserts_of(rest));
  }
  Expressions<MergedExpressions> pairs;
  for (std::size_t i = 0; i < mine.size(); ++i) pairs.push_back(merge(mine[i], theirs[i], location));
  return choose(env, branch.condition, pairs);
}

}  // namespace

boost::optional<bool> decided_condition(ExprTranslatorContext const& ctx,
                                        ExprTranslatorService const& service, Expr const& condition) {
  auto const known = compiler_eval(condition);
  if (!known) return boost::none;
  Expression const predicate = translate_predicate(ctx, service, *known);
  HeldWarnings warnings;
  bool const holds =
      make_evaluator(ctx.env, warnings).evalWithError(predicate, expr_location(*known)).get<bool>();
  // The value is dropped if evaluating it warned. The condition then stays undecided and warns
  // where it is evaluated later.
  return boost::make_optional(warnings.empty(), holds);
}

DecideFcn condition_decider(ExprTranslatorContext const& ctx, ExprTranslatorService const& service) {
  // Captures by reference, so the context and the service must outlive the returned function.
  return [&ctx, &service](Expr const& condition) {
    return brf::attempt([&] { return decided_condition(ctx, service, condition); }).value_or(boost::none);
  };
}

TranslatedEqnItems translate_if_expr(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                     MergeBranchesFcn const& merge, IfExpr const& conditional) {
  // A copy, so that guards counted here do not leak to the caller. The else items are translated
  // with every undecided condition counted.
  ExprTranslatorContext inside = ctx;
  std::vector<TranslatedIfBranch> undecided;
  auto certain =
      translate_if_branch(inside, service, conditional.condition(), conditional.ifEqnItems(), undecided);
  for (ElseifBranch const& branch : conditional.elseifBranches()) {
    if (certain) break;
    certain = translate_if_branch(inside, service, branch.condition(), branch.eqnItems(), undecided);
  }

  TranslatedEqnItems result =
      certain ? *certain : translate_eqn_items(inside, service, conditional.elseEqnItems());
  // Goes from last to first, so that `result` is always everything after the branch being folded.
  // For conditions a and b with else items C, the first step gives "b ? B : C" and the second "a ?
  // A : (b ? B : C)".
  for (auto branch = undecided.rbegin(); branch != undecided.rend(); ++branch) {
    result = fold_branch(ctx.env, merge, *branch, result, conditional.location());
  }
  return result;
}

}  // namespace korvane::compiler::core
