/*
 * Evaluates expressions to constants in two ways: one raises errors that carry a source location,
 * the other turns failure into an empty result.
 */
#include "korvane/simple_evaluate.hpp"

#include "messages/messages.hpp"
#include "platform/brf/attempt.hpp"
#include "platform/brf/host.hpp"

namespace korvane::compiler::core {

void SimpleEvaluate::resolver(lang::core::ExternalFunctionResolver const& resolver) {
  functionFcn(lang::core::ResolverEvalFcn(resolver));
}

lang::core::Constant SimpleEvaluate::evalWithError(kel::core::Expression const& expression,
                                                   brf::Location const& location) const {
  if (!isEvaluable(expression)) throw make_exe<msg::NonEvaluableExpr>(location);
  try {
    return evaluate(expression);
  } catch (brf::Exception& failure) {
    // The frame is added first because the next line takes the front of the stack, which must not
    // be empty. The exception is caught by reference, so the bare rethrow carries both changes.
    if (failure.stack().empty()) failure.stack().push_back(line_frame(location));
    failure.stack().front().function.clear();
    throw;
  }
}

boost::optional<lang::core::Constant> SimpleEvaluate::evalWithoutError(
    kel::core::Expression const& expression) const {
  // The attempt wraps an optional that may itself be empty; value_or flattens the two, so callers
  // see one kind of none.
  return brf::attempt([&] { return tryEvaluate(expression); }, brf::discard_through_host)
      .value_or(boost::none);
}

}  // namespace korvane::compiler::core
