// What the typing rules ask of their operands, and how they bring them together.
#pragma once

#include "platform/data2/coerce.hpp"
#include "platform/data2/conventions.hpp"

namespace data2::kel {

/// The same numbers, taken to be in another unit.
inline TypedExpression relabelled(TypedExpression const& typed, units2::core::Expr const& unit) {
  return {core::Type(typed.type().arrayType(), unit), typed.expr()};
}

/// A quantity without dimension in the unit 1: 90 deg is pi / 2.
inline TypedExpression plain_number(TypedExpression const& typed) { return in_unit(typed, {}); }

/// The value, if it can stand for the expression. None when that takes a variable or an external function,
/// and when the evaluation fails or warns: that must happen when the model is evaluated, or not at all.
std::optional<lang::core::Constant> known_value(::kel::core::Expression const& expr);

/// The elements of a scalar or an array.
brf::SharedVector<double> numbers_of(lang::core::Constant const& constant);

/// Whether it is a constant, tagged or not, whose one element is 0 and whose unit is 1. Such a zero takes
/// the unit of what it meets, so beside degC it is 0 degC.
bool is_unitless_zero(TypedExpression const& typed);

inline bool can_take_unit(TypedExpression const& typed, units2::core::Expr const& unit) {
  return units2::core::commensurate(typed.type().unit(), unit) || is_unitless_zero(typed);
}

/// Requires `can_take_unit`.
inline TypedExpression take_unit(TypedExpression const& typed, units2::core::Expr const& unit) {
  if (typed.type().unit() == unit) return typed;
  return is_unitless_zero(typed) ? relabelled(typed, unit) : in_unit(typed, unit);
}

inline bool units_can_meet(TypedExpression const& a, TypedExpression const& b) {
  return can_take_unit(a, b.type().unit()) || is_unitless_zero(b);
}

/// Requires `units_can_meet`.
units2::core::Expr meeting_unit(Conventions const& conventions, TypedExpression const& a,
                                TypedExpression const& b);

}  // namespace data2::kel
