// The operators on constants.
#pragma once

#include <optional>
#include <span>

#include "platform/lang/constant.hpp"

namespace lang::core {

namespace op {

/// All work element by element, but for Inv, MatrixPower and MatrixProduct.
// clang-format off
enum class Id : std::int32_t {
  UnaryPlus = 0, Negate = 1, Not = 2,
  Add = 3, Subtract = 4, Multiply = 5, Divide = 6, Mod = 7, Power = 8,
  Less = 9, LessEqual = 10, Greater = 11, GreaterEqual = 12, Equal = 13, NotEqual = 14,
  And = 15, Or = 16,
  Inv = 17, Sqrt = 18, Exp = 19, Log = 20, Log10 = 21,
  Sin = 22, Cos = 23, Tan = 24, Asin = 25, Acos = 26, Atan = 27, Sinh = 28, Cosh = 29, Tanh = 30,
  Floor = 31, Ceil = 32, Round = 33, Fix = 34, Atan2 = 35, Sign = 36, Abs = 37, Max = 38, Min = 39,
  MatrixPower = 40, MatrixProduct = 41,
};
// clang-format on

/// 1 or 2. Raises std::out_of_range for a number that is no operator, as does `name`.
std::size_t arity(Id id);

/// The operator's sign ("+", ".*", "~=") or the name of its function ("mod", "sin").
std::string_view name(Id id);

/// The data type that `apply` gives for operands of these data types.
type::Id result_type(Id id, type::Id operand);
type::Id result_type(Id id, type::Id left, type::Id right);

}  // namespace op

namespace accum {

/// The operators that fold any number of operands.
enum class Id : std::int32_t { Sum, Product, All, Any, Max, Min };

std::optional<Id> from_base(op::Id id);
op::Id to_base(Id id);

}  // namespace accum

struct InvalidOpArity : std::logic_error {
  InvalidOpArity(op::Id id, std::size_t operandCount);
};

/// Raises InvalidOpArity, unless the count is the operator's arity or the operator has an accumulated
/// form. Raises InvalidExpressions1 for none.
void check_arity(op::Id id, std::size_t operandCount);

/// Operators over scalars alone give a scalar, others an array; an operand of one element is spread over
/// the other. Raises a message for sizes that do not fit, a tuple, integer overflow, a NaN as a logical
/// and the inverse of a singular matrix; InvalidOpArity as `check_arity` does.
Constant apply(op::Id id, Constant const& operand);
Constant apply(op::Id id, Constant const& left, Constant const& right);
Constant apply(op::Id id, std::span<Constant const> operands);

}  // namespace lang::core
