// Literals, units, matrices, records and operators in value position.
#include <boost/lexical_cast.hpp>

#include "expr/let.hpp"
#include "expr/value_visitor.hpp"
#include "messages/messages.hpp"
#include "platform/brf/immortal.hpp"
#include "values/return_values.hpp"

namespace korvane::compiler::core {
namespace {

namespace linear_affine = data2::core::linear_affine;

constexpr std::size_t stacked = 0;
constexpr std::size_t side_by_side = 1;

linear_affine::Id conversion_kind(brf::SharedOptional<TextLiteral> const& keyword) {
  if (!keyword) return linear_affine::Id::Affine;
  std::string const text = qx::i18n::to_string(keyword->value());
  auto const kind = boost::lexical_cast<linear_affine::Id>(text);
  if (kind == linear_affine::Id::Invalid)
    throw make_exe<msg::InvalidConversionType>(keyword->location(), text);
  return kind;
}

TypedExpression concatenate(ExprEnvironment const& env, std::size_t dimension,
                            Expressions<TypedExpression> parts) {
  if (parts.size() == 1) return parts.front();
  return env.translator().concatenator()(dimension, Expressions1<TypedExpression>(std::move(parts)));
}

TranslatedExpr plain_constant(ExprEnvironment const& env, lang::core::Constant const& constant) {
  return make_translated_expr(TypedExpression(data2::core::Value(constant, env.unitOne().base())));
}

}  // namespace

TranslatedExpr TranslateVisitor::operator()(NumberLiteral const& literal) const {
  return plain_constant(ctx_.env, literal.value().number());
}

TranslatedExpr TranslateVisitor::operator()(TextLiteral const& literal) const {
  throw make_exe<msg::InvalidUseOfString>(literal.location());
}

TranslatedExpr TranslateVisitor::operator()(ConcreteValueExpr const& concrete) const {
  return make_translated_expr(TypedExpression(concrete.value()));
}

TranslatedExpr TranslateVisitor::operator()(UnitExpr const& binding) const {
  auto const unit = ctx_.env.toUnitExpression(binding.unit());
  return make_translated_expr(
      ctx_.env.translator().unitBinder()(translateOperand(binding.expr()), unit.base()));
}

TranslatedExpr TranslateVisitor::operator()(ValueExpr const& extraction) const {
  auto const kind = conversion_kind(extraction.conversion());
  auto const unit = ctx_.env.toUnitExpression(extraction.unit());
  auto const quantity = translateOperand(extraction.expr());
  return make_translated_expr(ctx_.env.translator().valueExtractor()(quantity, unit.base(), kind));
}

TranslatedExpr TranslateVisitor::operator()(MatrixExpr const& matrix) const {
  if (matrix.rows().empty()) {
    lang::core::ArrayType const empty(lang::core::type::Id::Double, {0, 0});
    return plain_constant(ctx_.env, lang::core::make_constant(empty));
  }
  auto rows = brf::transformed(matrix.rows(), [&](Exprs const& row) {
    Expressions<TypedExpression> elements;
    for (Expr const& element : row) elements.append(translateToList(element).exprs());
    return concatenate(ctx_.env, side_by_side, std::move(elements));
  });
  return make_translated_expr(concatenate(ctx_.env, stacked, std::move(rows)));
}

TranslatedExpr TranslateVisitor::operator()(FieldValueArrayExpr const& record) const {
  FieldValueArray fields;
  for (auto const& pair : record.pairs()) fields.add(pair.ident().id(), translateOperand(pair.value()));
  return fields;
}

TranslatedExpr TranslateVisitor::operator()(OpExpr const& op) const {
  PerOperand<TypedExpression> values;
  for (Expr const& operand : op.operands()) values.push_back(translateOperand(operand));
  std::span const operands(values.data(), values.size());

  if (op.opType() == OpExprType::Derivative) {
    static auto const& der = brf::immortal<IdPath>("der");
    return ctx_.env.translateFunctionCall(der, operands);
  }
  auto const id = to_data_op(op.opType());
  if (operands.empty()) throw lang::core::InvalidExpressions1();
  auto const warnings =
      foldRequiredConstants(operands, data2::kel::OpRequiredConstants()(id, operands.size()), op.location());
  TypedExpression result = ctx_.env.translator().opTranslator()(id, operands);
  warnings.keepIn(result);
  return make_translated_expr(std::move(result));
}

TranslatedExpr TranslateVisitor::operator()(TransitionExpr const& transition) const {
  auto const both = translateOperand(
      OpExpr(OpExprType::And, transition.expr(), transition.preCondition(), expr_range(transition.expr())));
  return make_translated_expr({both.type(), kel::core::Tag(both.expr(), kel::core::ChartTransition())});
}

TranslatedExpr TranslateVisitor::operator()(LetExpr const& let) const {
  return translate_let_expr(ctx_, service_, let);
}

TranslatedExpr TranslateVisitor::operator()(ModechartEqnExpr const& equation) const {
  throw make_exe<msg::InvalidModechartEqnExpr>(equation.location());
}

}  // namespace korvane::compiler::core
