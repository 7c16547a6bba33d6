// What the kernel's own walks share.
#pragma once

#include "platform/kel/expression.hpp"

namespace kel::core::detail {

/// A kind that can have operands. The others are values in themselves.
template <class K>
concept Composite = requires(K const& kind) {
  kind.operands();
};

template <Composite K>
struct Attributes {
  K const& kind;

  static auto fields(auto& self) { return self.kind.attributes(); }
};

/// All of a kind but its operands, as a value of the protocol.
template <class K>
decltype(auto) attributes_of(K const& kind) {
  if constexpr (Composite<K>) {
    return Attributes<K>{kind};
  } else {
    return kind;
  }
}

inline constexpr TagSet all_tags = std::numeric_limits<TagSet>::max();

/// What lies under the outermost tags of some kinds.
struct Untagged {
  Untagged(Expression const& tagged, TagSet kinds) : expression(&tagged), shared(tagged.isShared()) {
    for (Tag const* tag; (tag = expression->getIf<Tag>()) && (tag->data().kind() & kinds);) {
      expression = &tag->in();
      shared = shared || expression->isShared();
    }
  }

  Expression const* expression;
  bool shared;  // a walk may come here again, by way of the node or of one of the tags
};

}  // namespace kel::core::detail
