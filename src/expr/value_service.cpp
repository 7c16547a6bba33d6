#include "expr/value_service.hpp"

#include "expr/guarded_visit.hpp"
#include "expr/value_visitor.hpp"
#include "platform/brf/immortal.hpp"

namespace korvane::compiler::core {
namespace {

/// Records, assertions and the outputs of host calls get no tag.
void tag_translated_expr(ExprEnvironment const& env, brf::Range const& range, TranslatedExpr& result) {
  std::span<TypedExpression> values;
  if (auto* items = result.getIf<TranslatedEqnItems>()) {
    if (auto* list = items->getIf<TypedExpressionList>()) values = list->edit();
  } else if (auto* outputs = result.getIf<Outputs>()) {
    values = outputs->edit();
  }
  RangeTaggingArgument const ranges(range);
  for (TypedExpression& value : values) value.expr(env.tagRange(value.expr(), ranges));
}

}  // namespace

TranslatedExpr ValueTranslateService::baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                                                    unsigned long nOut) const {
  TranslatedExpr result = guarded_visit(ctx, expr, TranslateVisitor(ctx, *this, nOut));
  if (!expr.is<IfExpr>() && !expr.is<LetExpr>()) tag_translated_expr(ctx.env, expr_range(expr), result);
  return result;
}

ExprTranslatorService const& value_translate_service() {
  static auto const& service = brf::immortal<ValueTranslateService>();
  return service;
}

}  // namespace korvane::compiler::core
