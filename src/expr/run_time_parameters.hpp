// Run-time parameters: model values that are not constants at translation time.
#pragma once

#include "translator/lookup_scope.hpp"

namespace korvane::compiler::core {

/// Whether `expr` names a full path whose value is no bare constant, or a local name bound to such a
/// reference. A path that is not found does not count: it may stand in a branch that was dropped.
/// Raises InvalidVariable for a name with subscripts in its leading path.
bool reference_rtp(Expr const& expr, ExprLookupSymbol const& scope, LookupUniquePathFcn const& lookup);

}  // namespace korvane::compiler::core
