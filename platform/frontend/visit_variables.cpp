#include "platform/frontend/visit_variables.hpp"

#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/children.hpp"

namespace korvane::compiler::core {
namespace {

template <class Node>
void visit_below(Node const& node, VariableVisitFcns const& fcns) {
  for_each_child(node, [&](Expr const& child) { visit_variables(child, fcns); });
}

template <class Reference>
void visit_reference(Reference const& reference, VariableVisitFcns::Callback<Reference> const& callback,
                     VariableVisitFcns const& fcns) {
  if (callback) {
    callback(reference, VariableRecursion(fcns));
  } else {
    visit_below(reference, fcns);
  }
}

/// The conditions in order, and the branches that can be taken.
void visit_branches(IfExpr const& conditional, VariableVisitFcns const& fcns) {
  auto const visit_branch = [&](Expr const& condition, EqnItems const& items) {
    visit_variables(condition, fcns);
    auto const holds = fcns.decide(condition);
    if (holds != false) visit_below(items, fcns);
    return holds == true;
  };
  if (visit_branch(conditional.condition(), conditional.ifEqnItems())) return;
  for (ElseifBranch const& branch : conditional.elseifBranches()) {
    if (visit_branch(branch.condition(), branch.eqnItems())) return;
  }
  visit_below(conditional.elseEqnItems(), fcns);
}

}  // namespace

void VariableRecursion::operator()(Variable const& reference) const { visit_below(reference, fcns_); }
void VariableRecursion::operator()(FullPathVariable const& reference) const { visit_below(reference, fcns_); }
void VariableRecursion::operator()(RelativePathVariable const& reference) const {
  visit_below(reference, fcns_);
}
void VariableRecursion::operator()(ValueRef const& reference) const { visit_below(reference, fcns_); }

void visit_variables(Expr const& expr, VariableVisitFcns const& fcns, VisitPredicateFlags) {
  if (expr.isClosed()) return;
  brf::check_stack_headroom();
  expr.visit(
      [&](Variable const& node) { visit_reference(node, fcns.variable, fcns); },
      [&](FullPathVariable const& node) { visit_reference(node, fcns.fullPathVariable, fcns); },
      [&](RelativePathVariable const& node) { visit_reference(node, fcns.relativePathVariable, fcns); },
      [&](ValueRef const& node) { visit_reference(node, fcns.valueRef, fcns); },
      [&](IfExpr const& node) { fcns.decide ? visit_branches(node, fcns) : visit_below(node, fcns); },
      [&](auto const& node) { visit_below(node, fcns); });
}

}  // namespace korvane::compiler::core
