// The conditions of branches, when-clauses and assertions.
#pragma once

#include "korvane/translate_service.hpp"

namespace korvane::compiler::core {

/// Types a condition, with the operand service: one scalar that converts to logical, tagged with its
/// source range. Raises InvalidPredicate otherwise.
kel::core::Expression translate_predicate(ExprTranslatorContext const& ctx,
                                          ExprTranslatorService const& service, Expr const& condition);

}  // namespace korvane::compiler::core
