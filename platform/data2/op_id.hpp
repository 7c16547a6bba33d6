// The operators of the typed layer.
#pragma once

#include "platform/brf/identifier.hpp"

namespace data2::core::op {

/// Each is the front end's OpExprType less one. The numbers in between are no operators.
enum class Id : std::int32_t {
  ElementPower = 0,
  Power = 2,
  Not = 4,
  UnaryPlus = 5,
  Negate = 6,
  Multiply = 7,
  ElementMultiply = 8,
  Divide = 9,
  ElementDivide = 10,
  Add = 13,
  Subtract = 14,
  Less = 17,
  LessEqual = 18,
  Greater = 19,
  GreaterEqual = 20,
  Equal = 21,
  NotEqual = 22,
  And = 23,
  Or = 24,
  LogicalAnd = 25,
  LogicalOr = 26,
};

/// The name of the operator's function in op_function_environment, such as "subtract". Raises
/// UnknownOperator for a number that is no operator.
brf::HcId hc_name(Id id);

}  // namespace data2::core::op
