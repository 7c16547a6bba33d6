/*
 * Walks the items in order, appends what each equation translates to and sets the assertions
 * aside, joining them on only after the loop so that an assertion also reaches the equations
 * written after it.
 */
#include "expr/eqn_items.hpp"

#include "expr/translate_eqn_assertion.hpp"

namespace korvane::compiler::core {

TranslatedEqnItems translate_eqn_items(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                       EqnItemGetter const& item, unsigned long n) {
  TranslatedEqnItems items;
  Asserts asserts;
  for (unsigned long i = 0; i < n; ++i) {
    item(i).visit(
        [&](Expr const& equation) {
          items = append(std::move(items), service.baseTranslate(ctx, equation, 1), expr_location(equation));
        },
        [&](EqnAssertion const& assertion) {
          if (auto translated = translate_eqn_assertion(ctx, service, assertion)) {
            asserts.push_back(*std::move(translated));
          }
        });
  }
  return cat(std::move(items), asserts);
}

}  // namespace korvane::compiler::core
