/*
 * Rewrites a call's arguments in the form that follows a variable, with positional ones as
 * subscripts and named ones apart.
 */
#include "platform/frontend/calls.hpp"

#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

brf::SharedOptional<Arguments> FunctionCallBase::argumentsAsTail() const {
  if (arguments_.empty() && namedArguments_.empty()) return boost::none;
  auto const positional = [](Expr const& argument) { return Subscript(argument); };
  auto const named = [](auto const& argument) {
    // The stored name has no range, so it borrows that of its value.
    return NamedArgument(Ident(argument.first, expr_range(argument.second)), argument.second);
  };
  return Arguments(brf::transformed(arguments_, positional), brf::transformed(namedArguments_, named),
                   range());
}

}  // namespace korvane::compiler::core
