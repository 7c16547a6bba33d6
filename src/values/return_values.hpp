// The checks of a caller that takes outputs from a translated call.
#pragma once

#include "korvane/translated_expr.hpp"

namespace korvane::compiler::core {

/// Raises InsufficientNumberOfReturnValues if fewer are available than requested.
void check_num_of_return_values(std::size_t available, std::size_t requested, brf::Location const& location);

/// The value. Raises UnsupportedTypeFromHostcalc, with its position counted from 1, if it is missing.
TypedExpression const& check_return_value_present(boost::optional<TypedExpression> const& value,
                                                  brf::Location const& location, std::size_t position);

/// The number of values that a caller can take: 0 from assertions and from a record.
std::size_t num_of_return_values(TranslatedExpr const& value);

/// What `to_typed_expression` gives, moved out of a result that shares it with nothing else.
TypedExpression take_typed_expression(TranslatedExpr&& value, brf::Location const& location);

/// A single value as a translation result.
inline TranslatedExpr make_translated_expr(TypedExpression value) {
  return TranslatedEqnItems(TypedExpressionList(std::move(value)));
}

}  // namespace korvane::compiler::core
