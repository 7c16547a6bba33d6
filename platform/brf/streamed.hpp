// The text of whatever can be written to a stream.
#pragma once

#include <sstream>

namespace brf {

/// What `stream << value` writes. Raises std::bad_alloc where a plain stream would give a cut text.
template <class T>
std::string streamed(T const& value) {
  std::ostringstream stream;
  stream.exceptions(std::ios::badbit);
  stream << value;
  return std::move(stream).str();
}

}  // namespace brf
