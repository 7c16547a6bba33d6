// Intrusive reference counts, and the release of long chains of counted nodes.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

#include <sys/single_threaded.h>

namespace brf {

/// An atomic count of owners. Like std::shared_ptr, it spares the bus lock while the process has one thread.
class RefCount {
 public:
  explicit RefCount(std::size_t owners) : owners_(owners) {}

  void add() const noexcept {
    if (__libc_single_threaded) {
      owners_.store(owners_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    } else {
      owners_.fetch_add(1, std::memory_order_relaxed);
    }
  }

  /// True when the last owner has let go.
  bool release() const noexcept {
    std::size_t const owners = owners_.load(std::memory_order_acquire);
    if (owners == 1) return true;
    if (!__libc_single_threaded) return owners_.fetch_sub(1, std::memory_order_acq_rel) == 1;
    owners_.store(owners - 1, std::memory_order_relaxed);
    return false;
  }

  bool unique() const noexcept { return owners_.load(std::memory_order_acquire) == 1; }

 private:
  mutable std::atomic<std::size_t> owners_;
};

/// The base of a node held by boost::intrusive_ptr. A chain of any length is released in bounded stack, and
/// without allocating.
template <class Node>
class RefCounted {
 public:
  bool unique() const noexcept { return count_.unique(); }

  friend void intrusive_ptr_add_ref(Node const* node) noexcept { node->count_.add(); }
  friend void intrusive_ptr_release(Node const* node) noexcept {
    if (node->count_.release()) destroy_in_loop(node);
  }

 private:
  /// The nodes that a destructor releases wait in a list until it has returned.
  [[gnu::noinline]] static void destroy_in_loop(Node const* node) noexcept {
    [[gnu::tls_model("initial-exec")]] static constinit thread_local struct {
      Node const* first = nullptr;
      bool underway = false;
    } waiting;

    node->next_ = std::exchange(waiting.first, node);
    if (std::exchange(waiting.underway, true)) return;
    while (waiting.first) delete std::exchange(waiting.first, waiting.first->next_);
    waiting.underway = false;
  }

  union {
    RefCount count_{0};
    mutable Node const* next_;  // once there are no owners to count
  };
};

}  // namespace brf
