// Looking through the tags of an expression, and taking them off.
#pragma once

#include "platform/kel/expression.hpp"

namespace kel::core {

/// What lies under the outermost tags of these kinds; valid while the expression lives.
Expression const& skip_tags(Expression const& expression, TagSet kinds = origin_tags);

/// The expression without tags of these kinds at any depth. What holds none is shared with it.
Expression strip_tags(Expression const& expression, TagSet kinds);

/// Whether the two are equal once every tag of a single Origin is stripped. Builds nothing.
bool equal_ignoring_origin(Expression const& a, Expression const& b);

namespace detail {

/// Strips the tags that hold a `Data`.
template <class Data>
struct StripTagTypedVisitor;

template <>
struct StripTagTypedVisitor<Origin> {
  Expression operator()(Expression const& expression) const {
    return strip_tags(expression, single_origin_tags);
  }
};

}  // namespace detail
}  // namespace kel::core
