/*
 * Joins equation items, which are either a list of typed expressions or a group of assertions. cat
 * extends like with like and leaves a mixed pair to merge, while append first brings a translation
 * result into one of the two forms.
 */
#include "korvane/translated_eqn_items.hpp"

#include "korvane/translated_expr.hpp"

namespace korvane::compiler::core {

TranslatedEqnItems merge(TypedExpressionList const& list, Asserts const& asserts) {
  if (asserts.empty()) return list;
  if (list.exprs().empty()) return asserts;
  // Every expression is wrapped in the whole group and keeps its type: {a, b} with assertion p
  // gives a under p and b under p.
  kel::core::AssertGroup const group(asserts);
  return TypedExpressionList(brf::transformed(list.exprs(), [&](TypedExpression const& residual) {
    return TypedExpression(residual.type(), kel::core::Assertion(residual.expr(), group));
  }));
}

TranslatedEqnItems cat(TranslatedEqnItems a, TranslatedEqnItems const& b) {
  return a.visit(
      [&](TypedExpressionList& list) {
        if (auto const* asserts = b.getIf<Asserts>()) return merge(list, *asserts);
        list += b.get<TypedExpressionList>();
        return TranslatedEqnItems(std::move(list));
      },
      [&](Asserts& asserts) {
        if (auto const* list = b.getIf<TypedExpressionList>()) return merge(*list, asserts);
        asserts.append(b.get<Asserts>());
        return TranslatedEqnItems(std::move(asserts));
      });
}

TranslatedEqnItems append(TranslatedEqnItems items, TranslatedExpr const& value,
                          brf::Location const& location) {
  if (auto const* more = value.getIf<TranslatedEqnItems>()) return cat(std::move(items), *more);
  // Here the outputs of a call add only their first value, and a record raises.
  return cat(std::move(items), to_typed_expression_list(value, location));
}

}  // namespace korvane::compiler::core
