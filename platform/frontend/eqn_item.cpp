/*
 * Finds the action that a value stands for by comparing it with each enumerator in turn, and
 * raises an error when none matches.
 */
#include "platform/frontend/eqn_item.hpp"

#include "platform/frontend/errors.hpp"
#include "platform/frontend/messages.hpp"

namespace korvane::compiler::core {

EqnAssertion::ActionType EqnAssertion::toActionType(data2::core::Value const& value,
                                                    brf::Location const& location) {
  // Booleans match nothing, so true is not taken for 1. Other numbers are compared in their own
  // type: 2.0 gives Error, 1.5 gives no action.
  auto const is = [&](ActionType action) {
    return value.data().visit([](lang::core::Array<bool> const&) { return false; },
                              [&]<class T>(lang::core::Array<T> const& numbers) {
                                // The size is tested first, so front() is read only when there is
                                // exactly one element.
                                return numbers.size().isScalar() &&
                                       numbers.elements().front() == static_cast<T>(action);
                              });
  };
  for (ActionType const action : {ActionType::None, ActionType::Warning, ActionType::Error}) {
    if (value.unit().isOne() && is(action)) return action;
  }
  throw make_msg_exe(frontend_msg::InvalidAssertAction::make(data2::core::to_user_string(value)), location);
}

}  // namespace korvane::compiler::core
