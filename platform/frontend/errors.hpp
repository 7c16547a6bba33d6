// Failures that point into a model's source.
#pragma once

#include "platform/brf/exception.hpp"

namespace korvane::compiler::core {

/// The exception for `message`, with a frame at `location` unless that is the default location.
/// A hint that is not empty becomes its cause.
[[nodiscard]] brf::MessageException make_msg_exe(brf::Message message, brf::Location const& location,
                                                 std::u16string_view hint = {});

/// Adds an outermost frame, even for the default location.
void attach_stack_frame(brf::Exception& exception, brf::Location const& location);

brf::StackFrame to_stack_frame(brf::Location const& location);

/// A frame at the begin of each range, in order. A default range gives none.
brf::Stack to_stack(std::vector<brf::Range> const& ranges);

/// The value of a hole as a user is to see it. Numbers and texts need no change.
inline long to_user_string(long number) { return number; }
inline std::string to_user_string(std::string text) { return text; }
inline std::u16string to_user_string(std::u16string text) { return text; }

}  // namespace korvane::compiler::core
