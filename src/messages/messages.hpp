// The factories that turn a line of the message table into a message or a located exception.
#pragma once

#include <functional>

#include "messages/table.hpp"
#include "platform/frontend/errors.hpp"

namespace korvane::compiler::core {

namespace msg = brennic::korvane::compiler::core::kel;

/// Each hole is given as a number, a text, or anything else that has a `to_user_string`.
template <class M, class... Holes>
brf::Message make_msg(Holes const&... holes) {
  return M::make(to_user_string(holes)...);
}

/// The exception for `M`, with a frame at `location` unless that is the default. The caller throws it.
template <class M, class... Holes>
[[nodiscard, gnu::cold, gnu::noinline]] brf::MessageException make_exe(brf::Location const& location,
                                                                       Holes const&... holes) {
  return make_msg_exe(make_msg<M>(holes...), location, u"");
}

[[nodiscard]] brf::MessageException with_cause(brf::MessageException failure, brf::Exception const& cause);

/// The failure with one more frame, outermost, even at the default location.
[[nodiscard]] brf::MessageException with_frame(brf::MessageException failure, brf::Location const& location);

/// A frame with the file and the line of `location`, but no column.
brf::StackFrame line_frame(brf::Location const& location);

/// An exception with the causes and frames of `failure`, but not its objects, and the message that
/// `remap` gives for its message.
brf::MessageException remap_message_exception(brf::MessageException const& failure,
                                              std::function<brf::Message(brf::Message const&)> const& remap);

}  // namespace korvane::compiler::core
