// Process-wide values.
#pragma once

#include <utility>

namespace brf {

/// A new `T` that is never destroyed, for a static reference to hold. Every process-wide value that has a
/// destructor is made so, since a client's own statics may still call us while they are being destroyed.
template <class T, class... Arguments>
T& immortal(Arguments&&... arguments) {
  return *new T(std::forward<Arguments>(arguments)...);
}

}  // namespace brf
