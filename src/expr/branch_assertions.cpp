/*
 * Turns the assertions of two alternatives into one list that can be evaluated whichever
 * alternative holds, by or-ing each predicate with a guard that is true when its own side is not
 * taken. The condition is tried as a constant first, then transformed if several guards will share
 * it, and only then negated and handed out.
 */
#include "expr/branch_assertions.hpp"

#include "expr/constants.hpp"

namespace korvane::compiler::core {
namespace {

using kel::core::Expression;
using OpId = lang::core::op::Id;

/// Rewrites what lies under an outermost tag of one origin, and puts the tag back around it.
template <class Rewrite>
Expression within_origin(Expression const& expression, Rewrite rewrite) {
  // Only the outermost tag is looked at. Without one, or with a tag of another kind, the rewrite
  // gets the whole expression.
  auto const* tag = expression.getIf<kel::core::Tag>();
  if (!tag || !tag->data().is<kel::core::Origin>()) return rewrite(expression);
  return kel::core::Tag(rewrite(tag->in()), tag->data());
}

void guard_assertions(Asserts& guarded, Asserts const& asserts, Expression const& guard) {
  auto const or_guard = [&](Expression const& predicate) {
    return kel::core::Op(OpId::Or, guard, predicate);
  };
  for (auto const& assertion : asserts) {
    guarded.push_back({within_origin(assertion.pred(), or_guard), assertion.report()});
  }
}

}  // namespace

Expression transform_within_origin(ExprEnvironment const& env, Expression const& condition) {
  return within_origin(condition, [&](Expression const& inner) { return env.transform(inner); });
}

Asserts combine_branch_assertions(ExprEnvironment const& env, Expression condition, Asserts const& branch,
                                  Asserts const& rest) {
  if (auto const holds = constant_condition(env, condition)) return *holds ? branch : rest;

  // The negation uses the condition once however many branch assertions share it, and each
  // assertion of `rest` uses it once more: three in `branch` and one in `rest` make 2 uses.
  std::size_t const uses = rest.size() + (branch.empty() ? 0 : 1);
  if (uses > 1) condition = transform_within_origin(env, condition);
  Expression negation =
      within_origin(condition, [](Expression const& inner) { return kel::core::Op(OpId::Not, inner); });
  if (branch.size() > 1) negation = transform_within_origin(env, negation);

  Asserts guarded;
  guard_assertions(guarded, branch, negation);
  guard_assertions(guarded, rest, condition);
  return guarded;
}

}  // namespace korvane::compiler::core
