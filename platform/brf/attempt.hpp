// The one place where every kind of failure is swallowed.
#pragma once

#include <new>

#include <boost/optional/optional.hpp>

#include "platform/brf/stack_headroom.hpp"

namespace brf {

namespace detail {

/// Whether the exception being handled is a `Failure`.
template <class Failure>
bool handling() {
  try {
    throw;
  } catch (Failure const&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace detail

/// The result of `step`; if it fails, none, after a call of `onFailure` while the failure is being handled.
/// Want of memory or of stack is never swallowed: it says nothing about the input, and must not change an
/// outcome. Nor is a failure of the kinds `Kept`, which the caller must hear of.
template <class... Kept, class Step>
auto attempt(Step step, void (*onFailure)() = nullptr) -> boost::optional<decltype(step())> {
  try {
    return step();
  } catch (std::bad_alloc const&) {
    throw;
  } catch (NestingTooDeep const&) {
    throw;
  } catch (...) {
    if ((detail::handling<Kept>() || ...)) throw;
    if (onFailure) onFailure();
    return boost::none;
  }
}

}  // namespace brf
