// The result of translating one expression, and its collapse to what a caller needs.
#pragma once

#include <boost/optional/optional.hpp>

#include "korvane/field_value_array.hpp"
#include "korvane/translated_eqn_items.hpp"
#include "platform/brf/positive.hpp"

namespace korvane::compiler::core {

/// The outputs of a call.
using Outputs = Expressions1<TypedExpression>;

/// The outputs of a host call; one of a type that models cannot use is missing.
using OptionalOutputs = Expressions1<boost::optional<TypedExpression>>;

/// A single value travels as equation items of one element. Follows the value protocol; copies may be
/// used on different threads.
class TranslatedExpr
    : public brf::TaggedUnion<TranslatedEqnItems, FieldValueArray, Outputs, OptionalOutputs> {
 public:
  using TaggedUnion::TaggedUnion;
};

// Each collapse raises its messages at `location`: InvalidFieldValueArray for a record,
// UnsupportedTypeFromHostcalc for a missing output that it needs, and the one named with it.

/// The only element of a list, or the first output. Raises IncorrectNumberOfExpressionsInList.
KORVANE_API TypedExpression to_typed_expression(TranslatedExpr const& value, brf::Location const& location);

/// A list of any length, or the first output. Raises IncorrectNumberOfExpressionsInList for assertions.
KORVANE_API TypedExpressionList to_typed_expression_list(TranslatedExpr const& value,
                                                         brf::Location const& location);

/// The first `n` outputs, or the `n` elements of a list; missing ones stay missing. Raises
/// InsufficientNumberOfReturnValues, or IncorrectNumberOfExpressionsInList for a longer list.
KORVANE_API OptionalOutputs to_opt_typed_expressions1(TranslatedExpr const& value,
                                                      brf::Positive<unsigned long> n,
                                                      brf::Location const& location);

/// The first output, or the only element of a list. Raises what `to_opt_typed_expressions1` raises.
KORVANE_API TypedExpression first_typed_expression(TranslatedExpr const& value,
                                                   brf::Location const& location);

KORVANE_API std::ostream& operator<<(std::ostream& stream, TranslatedExpr const& value);

}  // namespace korvane::compiler::core
