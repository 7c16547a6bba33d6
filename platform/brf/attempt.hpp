// The one place where every kind of failure is swallowed.
#pragma once

#include <new>

#include <boost/optional/optional.hpp>

#include "platform/brf/exception.hpp"
#include "platform/brf/stack_headroom.hpp"

namespace brf {

/// Whether `failure` is a `Failure`, or has one among its causes, however deep.
template <class Failure>
bool is_or_caused_by(Exception const& failure) {
  if (dynamic_cast<Failure const*>(&failure)) return true;
  auto const* attributed = dynamic_cast<AttributedException const*>(&failure);
  if (!attributed) return false;
  for (std::size_t i = 0; i < attributed->numCauses(); ++i) {
    if (is_or_caused_by<Failure>(attributed->cause(i))) return true;
  }
  return false;
}

namespace detail {

/// Whether the exception being handled is a `Failure`, or was caused by one.
template <class Failure>
bool handling() {
  try {
    throw;
  } catch (Failure const&) {
    return true;
  } catch (Exception const& failure) {
    return is_or_caused_by<Failure>(failure);
  } catch (...) {
    return false;
  }
}

}  // namespace detail

/// The result of `step`; if it fails, none, after a call of `onFailure` while the failure is being handled.
/// Want of memory or of stack is never swallowed: it says nothing about the input, and must not change an
/// outcome. Nor is a failure of the kinds `Kept`, which the caller must hear of, even where another
/// failure wraps it as its cause.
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
