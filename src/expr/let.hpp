// Let-expressions, in value and in equation position.
#pragma once

#include "korvane/translate_service.hpp"
#include "platform/frontend/children.hpp"

namespace korvane::compiler::core {

/// What `sort_xform_LetExpr` gives, where a declaration uses only what `decide` leaves of it.
std::pair<LetExpr, std::vector<std::size_t>> sort_xform_LetExpr(LetExpr const& let, DecideFcn const& decide);

/// Binds the declarations, which the operand service translates in dependency order, and then translates
/// the items with `service`.
TranslatedEqnItems translate_let_expr(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                      LetExpr const& let);

}  // namespace korvane::compiler::core
