// The one way to reach and rebuild the expressions directly below an expression. Every walk is built on it.
//
// The children are found through the fields of the value protocol, in their order, which is that of the
// source: operands, subscripts (also in leading paths and tails), arguments, conditions, declarations,
// equations, and the predicates and actions of assertions. An original variable is not a field, and
// the message of an assertion is passed over.
#pragma once

#include <functional>

#include <boost/container/small_vector.hpp>

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

namespace detail {

template <class T>
concept Childless = brf::detail::Number<std::remove_const_t<T>> ||
    brf::OneOf<T, brf::HcId, brf::BasicHcIdPath<1>, Ident, OptIdents, IdValueIndicesPath, UniquePath,
               UniquePaths, brf::NumberString, std::u16string, units2::core::ExprString, data2::core::Value,
               EqnAssertion::Message>;

/// Calls `visit` on the outermost expressions within `part`, which it may assign to unless `part` is const.
template <class Part, class Visit>
void reach(Part& part, Visit& visit) {
  [[maybe_unused]] auto const descend = [&](auto& inner) { reach(inner, visit); };
  if constexpr (brf::OneOf<Part, Expr>) {
    visit(part);
  } else if constexpr (Childless<Part>) {
    return;
  } else if constexpr (brf::OneOf<Part, EqnItem, ValueRefTail>) {
    part.visit(descend);
  } else if constexpr (requires { part.edit(); }) {
    for (auto& element : part.edit()) descend(element);
  } else {
    brf::detail::for_each_part(part, descend);
  }
}

/// A copy of `part` with the children moved in from `children`.
template <class Part>
Part with_children(Part part, Expr* children) {
  auto const replace = [&](Expr& child) { child = std::move(*children++); };
  reach(part, replace);
  return part;
}
Expr with_children(Expr const& expr, Expr* children);

}  // namespace detail

/// Calls `visit(child)` for each child. `parent` is an Expr, one of its alternatives, or a piece of one
/// such as Arguments, an EqnItem or a list of them.
template <class Parent, class Visit>
void for_each_child(Parent const& parent, Visit&& visit) {
  if constexpr (std::same_as<Parent, Expr>) {
    parent.visit([&](auto const& alternative) { detail::reach(alternative, visit); });
  } else {
    detail::reach(parent, visit);
  }
}

/// Whether a condition holds, where that is plain before its branch is entered; none elsewhere.
using DecideFcn = std::function<boost::optional<bool>(Expr const& condition)>;

/// Calls `visit(child)` for each child that a translation reads. Of a conditional, those are the conditions
/// up to one that `decide` finds true, and the items of each branch that it does not find false; of any
/// other expression, or with an empty `decide`, every child.
template <class Visit>
void for_each_kept_child(Expr const& expr, DecideFcn const& decide, Visit&& visit) {
  auto const* conditional = expr.getIf<IfExpr>();
  if (!conditional || !decide) return for_each_child(expr, visit);
  auto const branch = [&](Expr const& condition, EqnItems const& items) {
    visit(condition);
    auto const holds = decide(condition);
    if (holds != false) for_each_child(items, visit);
    return holds == true;
  };
  if (branch(conditional->condition(), conditional->ifEqnItems())) return;
  for (ElseifBranch const& elseif : conditional->elseifBranches()) {
    if (branch(elseif.condition(), elseif.eqnItems())) return;
  }
  for_each_child(conditional->elseEqnItems(), visit);
}

/// `parent` with `map(child)` in place of each child, and all else as it was, ranges included.
/// When `map` gives back the nodes it was given, an Expr is the same node too.
template <class Parent, class Map>
Parent map_children(Parent const& parent, Map&& map) {
  boost::container::small_vector<Expr, 4> children;
  bool changed = false;
  for_each_child(parent, [&](Expr const& child) {
    children.push_back(map(child));
    changed = changed || !children.back().isSameNode(child);
  });
  return changed ? detail::with_children(parent, children.data()) : parent;
}

}  // namespace korvane::compiler::core
