// The typed functions under "internal.specialEquation", as calls of which equations are typed.
//
// Paths and functions are made on first use, safely on any thread, and live as long as the process.
#pragma once

#include "korvane/special_equations.hpp"

namespace korvane::compiler::core {

IdPath const& special_equation_namespace();

bool has_id_path_prefix(IdPath const& prefix, IdPath const& path);

inline bool is_special_equation(IdPath const& path) {
  return has_id_path_prefix(special_equation_namespace(), path);
}

IdPath const& general_function_id();
IdPath const& update_function_id();
IdPath const& signal_function_id();
IdPath const& strict_signal_function_id();

/// general(a, b) is a - b. Sides that do not fit raise EquationTypeMismatch.
data2::kel::Function general_function();

/// update(x, e) is x - last(e), in the type of x, but double for a logical x. A value that does not fit
/// raises InvalidUpdate; one that must be rescaled fits only a double.
data2::kel::Function update_function();

/// What "signal" and "strict_signal" raise for sides that do not fit. The translation of the call turns it
/// into a message.
struct InvalidSignalEquation {
  data2::core::Type type0;
  data2::core::Type type1;
};

/// `lhs == rhs` as the call `path(lhs, rhs)` with the same range; any other expression as it is.
Expr equation_to_function_call(Expr const& expr, IdPath const& path);

}  // namespace korvane::compiler::core
