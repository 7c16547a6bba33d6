/*
 * Translates an assertion by typing its predicate, resolving its message and evaluating its action
 * to a constant at translation time. The action decides whether the result is a warning, an error
 * or nothing at all. Warnings raised while the action is evaluated are held and then wrapped
 * around the condition, so that they travel with the assertion.
 */
#include "expr/translate_eqn_assertion.hpp"

#include "expr/constants.hpp"
#include "expr/predicate.hpp"
#include "korvane/assert_message.hpp"
#include "messages/messages.hpp"
#include "platform/brf/host.hpp"
#include "platform/brf/stack_headroom.hpp"
#include "platform/frontend/to_string.hpp"
#include "translator/context.hpp"

namespace korvane::compiler::core {
namespace {

using ActionType = EqnAssertion::ActionType;

lang::core::Constant evaluate_action(ExprEnvironment const& env, Expr const& action,
                                     TypedExpression const& translated, HeldWarnings& warnings) {
  try {
    return make_evaluator(env, warnings).evalWithError(translated.expr(), expr_location(action));
  } catch (brf::NestingTooDeep const&) {
    // Handlers are tried in order, so this one has to stand first to let excessive nesting through
    // as it is, without being reported as an action that fails to evaluate.
    throw;
  } catch (brf::Exception const& cause) {
    throw with_cause(make_exe<msg::FailToEvalAssertAction>(expr_location(action), action), cause);
  }
}

ActionType translate_action(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                            boost::optional<Expr> const& action, HeldWarnings& warnings) {
  // An assertion without an action acts as an error.
  if (!action) return ActionType::Error;
  auto const translated = translate_to_value(ctx, service.operandService(), *action);
  // Evaluation yields a bare constant, so the unit is taken from the translated type and joined to
  // it again before the value is read as an action.
  data2::core::Value const value(evaluate_action(ctx.env, *action, translated, warnings),
                                 translated.type().unit());
  return EqnAssertion::toActionType(value, expr_location(*action));
}

}  // namespace

MaybeAssert translate_eqn_assertion(ExprTranslatorContext const& ctx, ExprTranslatorService const& service,
                                    EqnAssertion const& assertion) {
  // The predicate and the message are handled before the action is known, so an invalid predicate
  // is reported even where the action turns out to be none.
  auto const predicate = translate_predicate(ctx, service, assertion.predicate());
  AssertMessage const message =
      resolve_assert_message(assertion, ctx.assertServices, VariableStringMode::Path);
  HeldWarnings warnings;
  auto const action = translate_action(ctx, service, assertion.action(), warnings);
  auto const make = [&](lang::core::AssertType type, kel::core::Expression const& condition) {
    // The warnings go innermost and the range tags enclose them.
    return kel::core::Assert(
        ctx.env.tagRange(warnings.around(condition), ctx.rangesWithin(assertion.range())), type,
        message.first, lang::core::QuotedString(message.second), {});
  };
  switch (action) {
    case ActionType::None:  // what the action warned of is still heard
      if (warnings.empty()) return boost::none;
      // The condition is constant true, so the assertion cannot fail; it exists only to carry the
      // held warnings.
      return make(lang::core::AssertType::Warning, lang::core::Constant(true));
    case ActionType::Warning: return make(lang::core::AssertType::Warning, predicate);
    case ActionType::Error: return make(lang::core::AssertType::Error, predicate);
  }
  foundation::core::diag::terminate("invalid assertion type", "expr/translate_eqn_assertion", __LINE__,
                                    __PRETTY_FUNCTION__);
}

}  // namespace korvane::compiler::core
