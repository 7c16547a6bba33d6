// Runs of equation items: an equation section, a branch, or the body of a let.
#pragma once

#include "korvane/expr_translator.hpp"

namespace korvane::compiler::core {

/// Translates the equations with `service`, in order, and attaches the assertions to all their residuals.
TranslatedEqnItems translate_eqn_items(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                       EqnItemGetter const& item, unsigned long n);

inline TranslatedEqnItems translate_eqn_items(ExprTranslatorContext const& ctx,
                                              ExprTranslatorService const& service, EqnItems const& items) {
  return translate_eqn_items(
      ctx, service, [&](unsigned long i) -> EqnItem const& { return items[i]; }, items.size());
}

}  // namespace korvane::compiler::core
