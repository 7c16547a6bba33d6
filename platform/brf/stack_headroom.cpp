#include "platform/brf/stack_headroom.hpp"

#include <pthread.h>

#include "platform/brf/messages.hpp"

namespace brf {
namespace {

constexpr std::uintptr_t not_yet_known = UINTPTR_MAX;

/// Room for what runs between two checks: a client's callback, formatting a message, unwinding.
constexpr std::size_t headroom = 128 * 1024;

#ifdef __SANITIZE_THREAD__
/// ThreadSanitizer crashes beyond 65536 frames, which a larger stack would hold.
constexpr std::size_t largest_stack = 2 * 1024 * 1024;
#else
/// An unlimited stack is trusted this far.
constexpr std::size_t largest_stack = 256 * 1024 * 1024;
#endif

constinit thread_local std::uintptr_t stack_bottom = 0;

void find_stack_limit() {
  detail::stack_limit = 0;
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
  void* lowest = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attributes, &lowest, &size);
  pthread_attr_destroy(&attributes);
  stack_bottom = reinterpret_cast<std::uintptr_t>(lowest) + size - std::min(size, largest_stack);
  detail::stack_limit = stack_bottom + std::min(headroom, size / 2);
}

}  // namespace

NestingTooDeep::NestingTooDeep() : MessageException(msg::NestingTooDeep::make()) {}

std::unique_ptr<Exception> NestingTooDeep::clone() const { return std::make_unique<NestingTooDeep>(*this); }

constinit thread_local std::uintptr_t detail::stack_limit = not_yet_known;

void detail::check_stack_limit(std::uintptr_t frame) {
  if (stack_limit == not_yet_known) find_stack_limit();
  // A frame below the bottom lies on a stack of the client's own making, whose end is unknown.
  if (frame >= stack_bottom && frame < stack_limit) throw NestingTooDeep();
}

}  // namespace brf
