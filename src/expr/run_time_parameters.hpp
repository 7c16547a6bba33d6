// Run-time parameters: model values that are not constants at translation time.
#pragma once

#include "translator/context.hpp"

namespace korvane::compiler::core {

/// Whether `expr`, as `ctx` has just translated it, names a full path whose value is no bare constant, or a
/// local name bound to such a reference. A branch that translation drops is not looked into. Raises
/// InvalidVariable for a name with subscripts in its leading path.
bool reference_rtp(ExprTranslatorContext const& ctx, ExprTranslatorService const& service, Expr const& expr);

}  // namespace korvane::compiler::core
