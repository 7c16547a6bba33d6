/*
 * Builds exceptions and stack frames from source locations. The default location stands for no
 * position: make_msg_exe and to_stack leave it out, while the other two functions convert whatever
 * they are given.
 */
#include "platform/frontend/errors.hpp"

#include "platform/frontend/messages.hpp"

namespace korvane::compiler::core {

brf::MessageException make_msg_exe(brf::Message message, brf::Location const& location,
                                   std::u16string_view hint) {
  brf::MessageException exception(std::move(message));
  if (location != brf::Location()) attach_stack_frame(exception, location);
  // The hint travels as a separate cause, so the text of the main message stays as it is.
  if (!hint.empty()) exception.addCause(brf::error<frontend_msg::Hint>(std::u16string(hint)));
  return exception;
}

void attach_stack_frame(brf::Exception& exception, brf::Location const& location) {
  // Frames run from innermost to outermost, hence the append at the end.
  exception.stack().push_back(to_stack_frame(location));
}

brf::StackFrame to_stack_frame(brf::Location const& location) {
  return {location.fileName(), {}, location.lineColumn().line, location.lineColumn().column};
}

brf::Stack to_stack(std::vector<brf::Range> const& ranges) {
  brf::Stack stack;
  for (brf::Range const& range : ranges) {
    // Skipped ranges make the result shorter than the input, so a frame's index need not match
    // that of its range.
    if (range != brf::Range()) stack.push_back(to_stack_frame(range.begin()));
  }
  return stack;
}

}  // namespace korvane::compiler::core
