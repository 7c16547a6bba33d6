// The operators of the language, and how each is written.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/data2/op_id.hpp"

namespace korvane::compiler::core {

/// The numbers left out are unused.
enum class OpExprType : std::int32_t {
  Derivative = 0,
  ElementPower = 1,
  Power = 3,
  LogicalNot = 5,
  UnaryPlus = 6,
  UnaryMinus = 7,
  Multiply = 8,
  ElementMultiply = 9,
  Divide = 10,
  ElementDivide = 11,
  Add = 14,
  Subtract = 15,
  Less = 18,
  LessEqual = 19,
  Greater = 20,
  GreaterEqual = 21,
  Equal = 22,  // also the equation
  NotEqual = 23,
  And = 24,         // &, also a transition
  Or = 25,          // |
  LogicalAnd = 26,  // &&
  LogicalOr = 27,   // ||
};

/// Raises UnknownOperator for an unused number, and for the derivative, which is typed as a function.
data2::core::op::Id to_data_op(OpExprType type);

/// How tightly an operator holds its operands, loosest first.
enum class Binding : std::uint8_t {
  LogicalOr,
  LogicalAnd,
  Or,
  And,
  Comparison,
  Sum,
  Product,
  Prefix,
  Power,
  Primary
};

constexpr Binding tighter_than(Binding binding) { return Binding(static_cast<int>(binding) + 1); }

struct OperatorSyntax {
  OpExprType type;
  std::string_view sign;
  Binding binding;

  constexpr bool isPrefix() const { return binding == Binding::Prefix; }
};

/// All three give null when there is no such operator. The derivative has no sign.
OperatorSyntax const* find_operator(OpExprType type);
OperatorSyntax const* find_prefix_operator(std::string_view sign);
OperatorSyntax const* find_infix_operator(std::string_view sign);

}  // namespace korvane::compiler::core
