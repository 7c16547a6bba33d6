#include "platform/frontend/op_expr_type.hpp"

#include "platform/frontend/messages.hpp"

namespace korvane::compiler::core {
namespace {

constexpr OperatorSyntax operators[] = {
    {OpExprType::Add, "+", Binding::Sum},
    {OpExprType::Subtract, "-", Binding::Sum},
    {OpExprType::Multiply, "*", Binding::Product},
    {OpExprType::Divide, "/", Binding::Product},
    {OpExprType::ElementMultiply, ".*", Binding::Product},
    {OpExprType::ElementDivide, "./", Binding::Product},
    {OpExprType::UnaryPlus, "+", Binding::Prefix},
    {OpExprType::UnaryMinus, "-", Binding::Prefix},
    {OpExprType::LogicalNot, "~", Binding::Prefix},
    {OpExprType::Power, "^", Binding::Power},
    {OpExprType::ElementPower, ".^", Binding::Power},
    {OpExprType::Equal, "==", Binding::Comparison},
    {OpExprType::NotEqual, "~=", Binding::Comparison},
    {OpExprType::Less, "<", Binding::Comparison},
    {OpExprType::LessEqual, "<=", Binding::Comparison},
    {OpExprType::Greater, ">", Binding::Comparison},
    {OpExprType::GreaterEqual, ">=", Binding::Comparison},
    {OpExprType::And, "&", Binding::And},
    {OpExprType::Or, "|", Binding::Or},
    {OpExprType::LogicalAnd, "&&", Binding::LogicalAnd},
    {OpExprType::LogicalOr, "||", Binding::LogicalOr},
};

template <class Test>
OperatorSyntax const* first_operator(Test test) {
  auto const* found = std::ranges::find_if(operators, test);
  return found == std::end(operators) ? nullptr : found;
}

}  // namespace

data2::core::op::Id to_data_op(OpExprType type) {
  auto const number = static_cast<std::int32_t>(type);
  if (!find_operator(type)) throw brf::error<frontend_msg::UnknownOperator>(number);
  return static_cast<data2::core::op::Id>(number - 1);
}

OperatorSyntax const* find_operator(OpExprType type) {
  return first_operator([&](OperatorSyntax const& op) { return op.type == type; });
}

OperatorSyntax const* find_prefix_operator(std::string_view sign) {
  return first_operator([&](OperatorSyntax const& op) { return op.isPrefix() && op.sign == sign; });
}

OperatorSyntax const* find_infix_operator(std::string_view sign) {
  return first_operator([&](OperatorSyntax const& op) { return !op.isPrefix() && op.sign == sign; });
}

}  // namespace korvane::compiler::core
