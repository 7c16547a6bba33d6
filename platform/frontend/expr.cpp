/*
 * Summarizes each node once, when it is built, and uses the summary to compare expressions
 * cheaply. Children are finished before their parent, so a summary reads their flags instead of
 * walking to the leaves. Comparing and hashing into a sink do recurse, so they check the remaining
 * stack before they descend.
 */
#include "platform/frontend/expr.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/children.hpp"

namespace korvane::compiler::core {
namespace {

bool is_closed(ExprUnion const& content) {
  if (auto const* op = content.getIf<OpExpr>()) {
    // An operator without operands counts as closed, since all_of holds for an empty list. For
    // example, 1 + 2 is closed and 1 + x is not.
    return op->opType() != OpExprType::Derivative && std::ranges::all_of(op->operands(), &Expr::isClosed);
  }
  return content.is<NumberLiteral>() || content.is<TextLiteral>() || content.is<ConcreteValueExpr>();
}

bool holds_path(ExprUnion const& content) {
  auto const* variable = content.getIf<Variable>();
  // A variable without a leading path may still have one further down, such as in a subscript, so
  // the children are asked as well.
  bool found = content.is<FullPathVariable>() || (variable && !variable->leadingPath().empty());
  content.visit([&](auto const& alternative) {
    for_each_child(alternative, [&](Expr const& child) { found = found || child.holdsPath(); });
  });
  return found;
}

}  // namespace

detail::ExprNode::~ExprNode() = default;

void detail::ExprNode::summarize() noexcept {
  hash = content.hash();
  // Points into content, a member of this same node, so the pointer lives as long as the node
  // does.
  range = content.visit([](Located const& alternative) { return &alternative.range(); });
  closed = is_closed(content);
  holdsPath = holds_path(content);
}

brf::Ordering Expr::compare(Expr const& other) const {
  if (isSameNode(other)) return brf::Ordering::Equal;
  brf::check_stack_headroom();
  return content().compare(other.content());
}

bool Expr::equals(Expr const& other) const {
  if (isSameNode(other)) return true;
  brf::check_stack_headroom();
  // Different hashes prove the expressions unequal without a descent. Equal hashes may be a
  // collision, so the contents decide.
  return hash() == other.hash() && content().equals(other.content());
}

void Expr::incorporate(brf::Sink& sink) const {
  brf::check_stack_headroom();
  content().incorporate(sink);
}

}  // namespace korvane::compiler::core
