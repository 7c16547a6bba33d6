// Let-expressions, in value and in equation position.
#pragma once

#include "korvane/translate_service.hpp"

namespace korvane::compiler::core {

/// Binds the declarations, which the operand service translates in dependency order, and then translates
/// the items with `service`.
TranslatedEqnItems translate_let_expr(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                      LetExpr const& let);

}  // namespace korvane::compiler::core
