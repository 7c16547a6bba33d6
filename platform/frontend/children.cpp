/*
 * Rebuilds an expression by unpacking the alternative it holds, refilling a copy of that, and
 * wrapping the copy in a new node.
 */
#include "platform/frontend/children.hpp"

namespace korvane::compiler::core {

Expr detail::with_children(Expr const& expr, Expr* children) {
  return expr.visit([&](auto const& alternative) { return Expr(with_children(alternative, children)); });
}

}  // namespace korvane::compiler::core
