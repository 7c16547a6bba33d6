// Equations that connect signals.
#pragma once

#include "korvane/vocabulary.hpp"
#include "platform/data2/function_environment.hpp"
#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// For the two signal tags, turns `lhs == rhs` into a call of "signal" or "strict_signal". Any other tag
/// or expression gives the expression as it is.
KORVANE_API Expr apply_special_equation(Expr const& eqn, EqnTag::Type tag);

/// The functions "strict_signal", for sides of one dimension, and "signal", where one side may also have
/// no unit. Add them to the core's function environment; sides that do not fit then raise
/// InvalidSignalConnection or InvalidGenericSignalConnection. Any thread may call this.
KORVANE_API data2::kel::FunctionEnvironment special_equation_environment();

}  // namespace korvane::compiler::core
