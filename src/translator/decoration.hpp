// Telling the user where a failure happened, and what the names there stand for.
#pragma once

#include "translator/context.hpp"

namespace korvane::compiler::core {

/// Gives a failure that has no frame yet the location of `expr`, and one cause for each distinct name in
/// it: its type or value. What a lookup raises meanwhile takes the failure's place.
void decorate_exception(brf::AttributedException& failure, Expr const& expr,
                        ExprTranslatorContext const& ctx);

}  // namespace korvane::compiler::core
