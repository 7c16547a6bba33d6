// The walk over the references of an expression.
#pragma once

#include <functional>

#include "platform/frontend/children.hpp"

namespace korvane::compiler::core {

class VariableRecursion;

/// One callback for each kind of reference. The walk goes on below a reference whose callback is empty,
/// and below any other only if the callback hands it to the recursion.
struct VariableVisitFcns {
  template <class Reference>
  using Callback = std::function<void(Reference const&, VariableRecursion const&)>;

  Callback<Variable> variable = {};
  Callback<FullPathVariable> fullPathVariable = {};
  Callback<RelativePathVariable> relativePathVariable = {};
  Callback<ValueRef> valueRef = {};

  /// The walk enters only the branches of a conditional that this does not rule out, as a translation does.
  DecideFcn decide = {};
};

/// Continues a walk with the subscripts and arguments of a reference.
class VariableRecursion {
 public:
  explicit VariableRecursion(VariableVisitFcns const& fcns) : fcns_(fcns) {}

  void operator()(Variable const& reference) const;
  void operator()(FullPathVariable const& reference) const;
  void operator()(RelativePathVariable const& reference) const;
  void operator()(ValueRef const& reference) const;

 private:
  VariableVisitFcns const& fcns_;
};

/// The predicates, of conditionals and assertions, that a walk enters. Every walk enters all of them.
enum class VisitPredicateFlags { All };

/// Visits the references in source order, those that a let binds included. Allocates nothing.
void visit_variables(Expr const& expr, VariableVisitFcns const& fcns,
                     VisitPredicateFlags flags = VisitPredicateFlags::All);

}  // namespace korvane::compiler::core
