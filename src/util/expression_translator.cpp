#include "korvane/expression_translator.hpp"

#include <optional>

#include "messages/messages.hpp"
#include "platform/brf/stack_headroom.hpp"

namespace korvane::compiler::core {
namespace {

using OpId = lang::core::op::Id;

Expr translate_kel_expression(kel::core::Expression const& expression);

brf::MessageException unsupported() { return make_exe<msg::UnsupportedKelExpr>({}); }

Expr translate_kel_constant(lang::core::Constant const& constant) {
  return NumberLiteral(brf::NumberString(lang::core::to_array(constant).visit(
      []<class T>(lang::core::Array<T> const& array) { return array.toUserString(); },
      [](auto const&) -> std::string { throw unsupported(); })));
}

/// None for an operator that the language writes as a call.
std::optional<OpExprType> to_op_expr_type(OpId id) {
  switch (id) {
    case OpId::UnaryPlus: return OpExprType::UnaryPlus;
    case OpId::Negate: return OpExprType::UnaryMinus;
    case OpId::Not: return OpExprType::LogicalNot;
    case OpId::Add: return OpExprType::Add;
    case OpId::Subtract: return OpExprType::Subtract;
    case OpId::Multiply: return OpExprType::ElementMultiply;
    case OpId::Divide: return OpExprType::ElementDivide;
    case OpId::Power: return OpExprType::ElementPower;
    case OpId::Less: return OpExprType::Less;
    case OpId::LessEqual: return OpExprType::LessEqual;
    case OpId::Greater: return OpExprType::Greater;
    case OpId::GreaterEqual: return OpExprType::GreaterEqual;
    case OpId::Equal: return OpExprType::Equal;
    case OpId::NotEqual: return OpExprType::NotEqual;
    case OpId::And: return OpExprType::And;
    case OpId::Or: return OpExprType::Or;
    case OpId::MatrixPower: return OpExprType::Power;
    case OpId::MatrixProduct: return OpExprType::Multiply;
    default: return std::nullopt;
  }
}

Expr make_op_expr(OpExprType type, Exprs const& operands) {
  constexpr std::size_t most_operands = 3;
  if (operands.empty() || operands.size() > most_operands) throw unsupported();
  return OpExpr(type, operands, {});
}

Expr make_function_call_expr(brf::HcId const& name, Exprs const& arguments) {
  auto const subscripts =
      brf::transformed(arguments, [](Expr const& argument) { return Subscript(argument); });
  return Variable(Ident(name), {}, Arguments(subscripts), {});
}

Expr translate_kel_op(kel::core::Op const& op) {
  Exprs const operands = brf::transformed(op.operands(), translate_kel_expression);
  if (auto const type = to_op_expr_type(op.id())) return make_op_expr(*type, operands);
  return make_function_call_expr(brf::HcId(lang::core::op::name(op.id())), operands);
}

Expr translate_kel_concatenation(kel::core::Concatenate const& concatenation) {
  constexpr std::size_t side_by_side = 1;
  if (concatenation.dimension() > side_by_side) throw unsupported();
  Exprs const parts = brf::transformed(concatenation.operands(), translate_kel_expression);
  if (concatenation.dimension() == side_by_side) return MatrixExpr(MatrixExpr::Rows(1, parts), {});
  return MatrixExpr(brf::transformed(parts, [](Expr const& part) { return Exprs{part}; }), {});
}

Expr translate_kel_path(lang::core::ValuePath const& path) {
  auto ids =
      brf::transformed(path.head(), [](auto const& element) { return brf::HcId(element.name().string()); });
  ids.push_back(brf::HcId(path.tail().name().string()));
  return hcidpath_to_variable(IdPath(ids), {});
}

Expr translate_kel_expression(kel::core::Expression const& expression) {
  brf::check_stack_headroom();
  if (auto const* constant = expression.getIf<lang::core::Constant>())
    return translate_kel_constant(*constant);
  if (auto const* op = expression.getIf<kel::core::Op>()) return translate_kel_op(*op);
  if (auto const* parts = expression.getIf<kel::core::Concatenate>())
    return translate_kel_concatenation(*parts);
  if (auto const* path = expression.getIf<lang::core::ValuePath>()) return translate_kel_path(*path);
  throw unsupported();
}

}  // namespace

Expr ExpressionTranslator::operator()(kel::core::Expression const& expression) const {
  return translate_kel_expression(expression);
}

}  // namespace korvane::compiler::core
