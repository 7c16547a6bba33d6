// Telling the user where a failure happened, and what the names there stand for.
#pragma once

#include "platform/frontend/children.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {

/// Gives a failure that has no frame yet the location of `expr`, and one cause for each distinct name in
/// it, outside the branches that `decide` rules out: its type or value. What a lookup raises meanwhile takes
/// the failure's place.
void decorate_exception(brf::AttributedException& failure, Expr const& expr, ExprTranslatorContext const& ctx,
                        DecideFcn const& decide);

}  // namespace korvane::compiler::core
