/*
 * Gives a subscript its expression's range, and makes positional arguments from subscripts.
 */
#include "platform/frontend/subscripts.hpp"

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

// The base is initialised first, so the range is read before `expr` is moved.
Subscript::Subscript(Expr expr) : Located(expr_range(expr)), expr_(std::move(expr)) {}

Arguments parensubs_to_arguments(ParenSubs const& subs) { return Arguments(subs.subs(), {}, subs.range()); }

}  // namespace korvane::compiler::core
