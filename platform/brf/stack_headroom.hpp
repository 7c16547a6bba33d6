// The guard that turns a stack overflow into an error. Every recursive walk calls it once per level.
#pragma once

#include <cstdint>

#include "platform/brf/exception.hpp"

namespace brf {

/// The message NestingTooDeep. It says nothing of the input but its depth, so handlers that reword,
/// enrich or swallow failures let it pass.
class NestingTooDeep : public MessageException {
 public:
  NestingTooDeep();

  std::unique_ptr<Exception> clone() const override;
};

namespace detail {

/// Frames below this address are too deep. The highest address until the thread's first check.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local std::uintptr_t stack_limit;

void check_stack_limit(std::uintptr_t frame);

}  // namespace detail

/// Raises NestingTooDeep when little of this thread's stack is left.
inline void check_stack_headroom() {
  auto const frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (frame < detail::stack_limit) [[unlikely]] {
    detail::check_stack_limit(frame);
  }
}

}  // namespace brf
