// When-clauses.
#pragma once

#include "korvane/expr_translator.hpp"

namespace korvane::compiler::core {

/// The event of the when-branch, with the else-when branches as its chain of else-events. The last branch
/// is translated first. An assignment x = e becomes the equation x - last(e).
kel::core::Event translate_when_clause(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                       WhenClause const& clause);

}  // namespace korvane::compiler::core
