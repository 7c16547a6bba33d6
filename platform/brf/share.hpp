// Shared ownership for handles whose data is hidden and may hold further handles, to any depth.
#pragma once

#include <memory>

#include "platform/brf/ref_count.hpp"

namespace brf {

/// Like std::make_shared, but a chain of any length is released in bounded stack.
template <class T>
std::shared_ptr<T const> share(T value) {
  return {new T const(std::move(value)), [](T const* object) {
            destroy_in_loop(object, [](void const* erased) { delete static_cast<T const*>(erased); });
          }};
}

}  // namespace brf
