// What the value and the equation translation both do around the translation of one expression.
#pragma once

#include "expr/conditional.hpp"
#include "expr/signal_error.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "translator/decoration.hpp"

namespace korvane::compiler::core {

/// Calls `visitor` with the alternative of `expr`. A failure that has no place yet leaves with that of
/// `expr`.
template <class Visitor>
TranslatedExpr guarded_visit(ExprTranslatorContext const& ctx, Expr const& expr, Visitor const& visitor) {
  brf::check_stack_headroom();
  try {
    return expr.visit([&](auto const& alternative) { return visitor(alternative); });
  } catch (InvalidSignalEquation const& failure) {
    throw make_signal_connection_error(failure, expr, ctx);
  } catch (brf::AttributedException& failure) {
    decorate_exception(failure, expr, ctx, condition_decider(ctx, value_translate_service()));
    throw;
  }
}

}  // namespace korvane::compiler::core
