/*
 * Walks an expression from the top down and offers each reference to the operators before
 * descending below it. Where no replacement comes back, map_children calls process again on the
 * children and reuses the node if none of them changed. The let names in scope are kept in
 * letNames_ during the descent, so the order of steps in process matters.
 */
#include "platform/frontend/expr_transform.hpp"

#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {

Expr ExprTransformVisitor::process(Expr const& expr) {
  // A closed expression contains no references, so there is nothing to replace at any depth.
  if (expr.isClosed()) return expr;
  brf::check_stack_headroom();
  if (auto replaced = replacement(expr)) return std::move(*replaced);
  // Must stay alive until the children are processed, so that they see the names bound around
  // them.
  LetDeclNameStack::Scope const scope(letNames_, expr);
  if (!decide_ || !expr.is<IfExpr>())
    return map_children(expr, [this](Expr const& child) { return process(child); });
  // Children are told apart by address, because equal expressions may stand in both a kept and a
  // dropped branch. Both walks refer to the same stored objects. If the first condition is found
  // true, only it and its own items are listed, and the rest is handed back untouched.
  boost::container::small_vector<Expr const*, 8> kept;
  for_each_kept_child(expr, decide_, [&](Expr const& child) { kept.push_back(&child); });
  return map_children(
      expr, [&](Expr const& child) { return std::ranges::count(kept, &child) ? process(child) : child; });
}

bool ExprTransformVisitor::isLetBound(Expr const& expr) const {
  auto const* name = bindable_name(expr);
  return name && letNames_.binds(*name);
}

boost::optional<Expr> ExprTransformVisitor::replacement(Expr const& expr) {
  // This test comes before the dispatch, so a bound name never reaches an operator.
  if (isLetBound(expr)) return boost::none;
  return expr.visit([this]<class Node>(Node const& node) -> boost::optional<Expr> {
    if constexpr (brf::OneOf<Node, Variable, FullPathVariable, MRVIndex, ValueRef>) {
      return (*this)(node);
    } else {
      return boost::none;
    }
  });
}

}  // namespace korvane::compiler::core
