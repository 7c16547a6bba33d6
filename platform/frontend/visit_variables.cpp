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
      [&](IfExpr const&) {
        for_each_kept_child(expr, fcns.decide, [&](Expr const& child) { visit_variables(child, fcns); });
      },
      [&](auto const& node) { visit_below(node, fcns); });
}

}  // namespace korvane::compiler::core
