// The write access of handles whose copies share their data.
#pragma once

#include <memory>

namespace brf {

/// The data behind `handle`, which first gets a copy of its own if it shares them.
template <class Data>
Data& for_writing(std::shared_ptr<Data>& handle) {
  if (handle.use_count() != 1) handle = std::make_shared<Data>(*handle);
  return *handle;
}

}  // namespace brf
