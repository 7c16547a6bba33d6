// Expressions from text.
//
//     1.5e3  Inf  NaN  true  'it''s'  time  x  a.b(2).c  x(1, :, end)  f(x, name = 2)  der(x)
//     {x, 'm/s'}  value(x, 'km')  value(x, 'K', 'linear')  [1, 2; 3, 4]  []  {value = 1, priority = 2}
//     if c then a elseif d then b else e end        let a = 1; [p, ~] = f(a) in a + p end
//
// The items of a branch or a let are separated by ";". Each is an expression, "assert(p)" or
// "assert(p, 'text')"; an assertion may have a last argument "action = e". Operators bind as `Binding`
// says, and group to the left. A call is read as a Variable: what a name means is for the client to say.
// An item that begins with the index "end" needs parentheses around it.
#pragma once

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// Reads one expression from UTF-8 text that begins in column 1 of line `firstLine`. Columns count
/// characters. Raises a located SyntaxError or InvalidUtf8, or NestingTooDeep.
Expr str_to_astexpr(std::string_view text, brf::FileName const& file = {}, std::uint32_t firstLine = 1);

/// Reads the items of an equation section, of which there may be none, in the same way.
EqnItems str_to_eqn_items(std::string_view text, brf::FileName const& file = {}, std::uint32_t firstLine = 1);

}  // namespace korvane::compiler::core
