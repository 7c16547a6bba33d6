// Shared ownership for handles whose data is hidden and may hold further handles, to any depth.
#pragma once

#include <memory>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "platform/brf/ref_count.hpp"

namespace brf {

/// Like std::make_shared, but a chain of any length is released in bounded stack.
template <class T>
std::shared_ptr<T const> share(T value) {
  struct Node : RefCounted<Node> {
    T content;
  };
  boost::intrusive_ptr<Node> const node = new Node{{}, std::move(value)};
  return {std::make_shared<boost::intrusive_ptr<Node>>(node), &node->content};
}

}  // namespace brf
