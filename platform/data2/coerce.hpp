// Bringing an expression to another data type, unit or shape.
#pragma once

#include "platform/data2/typed_expression.hpp"

namespace data2::kel {

/// The data type that holds the values of both: a logical fits every other, and different numbers meet
/// in double.
lang::core::type::Id common_data_id(lang::core::type::Id a, lang::core::type::Id b);

struct Coerce {
  /// `expr`, which has the type `from`, in the type `to`; `expr` itself when nothing changes. The unit
  /// changes first, in double and with the offset of an affine unit. Raises CannotCoerce for units of
  /// different dimensions and for different element counts.
  ::kel::core::Expression operator()(core::Type const& from, ::kel::core::Expression const& expr,
                                     core::Type const& to) const;
};

/// The quantity in a commensurate unit: in double, unless the numbers stay as they are.
TypedExpression in_unit(TypedExpression const& typed, units2::core::Expr const& unit,
                        core::linear_affine::Id kind = core::linear_affine::Id::Affine);

/// Whether the type has no dimension.
bool is_logical_conversion_supported(core::Type const& type);

/// True where `expr`, an array of the given data type, is not zero. The element count makes no difference.
::kel::core::Expression convert_to_logical(::kel::core::Expression expr, lang::core::type::Id dataType,
                                           std::size_t numElements);

/// Types {x, 'unit'}.
struct UnitBinder {
  /// Gives a plain number the unit; it never converts to it. For a unit that has a dimension, a quantity
  /// without one counts as its number in the unit 1. Raises CannotBindUnit for any other quantity.
  TypedExpression operator()(TypedExpression const& typed, units2::core::Expr const& unit) const;
};

/// Types value(x, 'unit').
struct ValueExtractor {
  /// The plain number that the quantity has in the unit. Raises CannotExtractValue for another dimension.
  TypedExpression operator()(TypedExpression const& typed, units2::core::Expr const& unit,
                             core::linear_affine::Id kind) const;
};

}  // namespace data2::kel
