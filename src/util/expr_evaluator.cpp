#include "korvane/expr_evaluator.hpp"

#include "util/value_evaluator.hpp"

namespace korvane::compiler::core {
namespace {

/// A value whose evaluation tests the assertions.
TypedExpression true_provided(Asserts const& asserts) {
  TypedExpression const truth(data2::core::Value(true));
  return {truth.type(), kel::core::Assertion(truth.expr(), asserts)};
}

}  // namespace

EvaluatedExpr ExprEvaluator::operator()(Expr const& expr) const {
  ExprTranslator const translator = translator_;  // a callback may drop this evaluator
  TranslatedExpr const translated = translator(expr, 1);
  ValueEvaluator const evaluate(translator, expr_location(expr));
  if (auto const* record = translated.getIf<FieldValueArray>()) return evaluate(*record);
  if (auto const* items = translated.getIf<TranslatedEqnItems>(); items && items->is<Asserts>()) {
    evaluate(true_provided(items->get<Asserts>()));
    return NullValue();
  }
  return evaluate(to_typed_expression(translated, expr_location(expr)));
}

}  // namespace korvane::compiler::core
