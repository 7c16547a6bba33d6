/*
 * Runs `destroy` directly up to 32 calls deep on each thread. The next call opens a list, and what
 * is released while it is open waits there for the loop, so the stack stops growing with the
 * chain.
 */
#include "platform/brf/ref_count.hpp"

#include <utility>
#include <vector>

namespace brf {
namespace {

constexpr int max_nested_destructions = 32;

using Postponed = std::vector<std::pair<void const*, void (*)(void const*)>>;

[[gnu::tls_model("initial-exec")]] constinit thread_local int depth = 0;
[[gnu::tls_model("initial-exec")]] constinit thread_local Postponed* postponed = nullptr;

}  // namespace

void destroy_in_loop(void const* object, void (*destroy)(void const*)) noexcept {
  if (postponed) {
    postponed->emplace_back(object, destroy);
  } else if (depth < max_nested_destructions) {
    ++depth;
    destroy(object);
    --depth;
  } else {
    Postponed waiting;
    postponed = &waiting;
    destroy(object);
    while (!waiting.empty()) {
      // Copied out and popped first, because destroy_next may append to the list and move its
      // elements.
      auto const [next, destroy_next] = waiting.back();
      waiting.pop_back();
      destroy_next(next);
    }
    postponed = nullptr;
  }
}

}  // namespace brf
