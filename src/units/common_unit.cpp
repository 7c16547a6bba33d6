/*
 * Picks the unit in which two operands are combined and tells the listener, if there is one.
 */
#include "korvane/common_unit.hpp"

#include "messages/messages.hpp"
#include "units/affine_check.hpp"

namespace korvane::compiler::core {

units2::core::Expr ExprCommonUnit::operator()(units2::core::Expr const& first,
                                              units2::core::Expr const& second) const {
  // Equal units stay as they are, without affine check or listener.
  if (first == second) return first;
  unit_manager::UnitExpression const a(units_.context(), first);
  unit_manager::UnitExpression const b(units_.context(), second);
  enforce_affine_unit<msg::InvalidAffineInUnits>(a);
  enforce_affine_unit<msg::InvalidAffineInUnits>(b);

  // Only the first unit decides.
  auto const chosen = units_.computationalUnit(a);
  if (listener_) listener_(a, b, chosen);
  return chosen.base();
}

}  // namespace korvane::compiler::core
