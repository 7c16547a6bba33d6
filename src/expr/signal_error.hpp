// The message for signals that cannot be connected.
#pragma once

#include "expr/special_functions.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {

/// InvalidSignalConnection if `expr` is a call whose second argument is a plain name, otherwise
/// InvalidGenericSignalConnection; either at `expr`.
brf::MessageException make_signal_connection_error(InvalidSignalEquation const& failure, Expr const& expr,
                                                   ExprTranslatorContext const& ctx);

}  // namespace korvane::compiler::core
