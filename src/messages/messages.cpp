#include "messages/messages.hpp"

namespace korvane::compiler::core {

brf::MessageException with_cause(brf::MessageException failure, brf::Exception const& cause) {
  failure.addCause(cause);
  return failure;
}

brf::MessageException with_frame(brf::MessageException failure, brf::Location const& location) {
  attach_stack_frame(failure, location);
  return failure;
}

brf::StackFrame line_frame(brf::Location const& location) {
  return {.file = location.fileName(), .function = {}, .line = location.lineColumn().line};
}

brf::MessageException remap_message_exception(brf::MessageException const& failure,
                                              std::function<brf::Message(brf::Message const&)> const& remap) {
  brf::MessageException remapped(remap(failure.internal()));
  for (std::size_t i = 0; i < failure.numCauses(); ++i) remapped.addCause(failure.cause(i));
  remapped.stack() = failure.stack();
  return remapped;
}

}  // namespace korvane::compiler::core
