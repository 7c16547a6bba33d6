// The order and the equalities of expressions.
#include <unordered_set>

#include <boost/container_hash/hash.hpp>

#include "platform/brf/stack_headroom.hpp"
#include "platform/kel/tags.hpp"
#include "platform/kel/walk.hpp"

namespace kel::core {
namespace {

using brf::Ordering;

/// Orders two nodes by their kinds and their attributes.
Ordering compare_heads(Expression const& a, Expression const& b) {
  if (a.id() != b.id()) return brf::compare(a.id(), b.id());
  return a.visit([&]<class K>(K const& kind) {
    return brf::compare(detail::attributes_of(kind), detail::attributes_of(*b.getIf<K>()));
  });
}

/// One comparison of two graphs. It ends at the first difference, so only equal pairs are met again.
class Comparison {
 public:
  /// Where only equality is wanted, hashes may decide the order.
  enum class Wants { Order, Equality };

  Comparison(Wants wants, TagSet ignored) : wants_(wants), ignored_(ignored) {}

  Ordering operator()(Expression const& left, Expression const& right) {
    if (wants_ == Wants::Equality && left.hash() != right.hash()) {
      return brf::compare(left.hash(), right.hash());
    }
    detail::Untagged const a(left, ignored_);
    detail::Untagged const b(right, ignored_);
    Pair const pair(a.expression->identity(), b.expression->identity());
    if (pair.first == pair.second) return Ordering::Equal;

    bool const remember = ++steps_ > steps_without_memory && (a.shared || b.shared);
    if (remember && !met_.insert(pair).second) return Ordering::Equal;
    return compareNodes(*a.expression, *b.expression);
  }

 private:
  using Pair = std::pair<void const*, void const*>;

  /// Most comparisons end within this many steps, and so allocate nothing.
  static constexpr std::size_t steps_without_memory = 64;

  Ordering compareNodes(Expression const& a, Expression const& b) {
    brf::check_stack_headroom();
    Ordering order = compare_heads(a, b);
    auto const left = operands(a);
    auto const right = operands(b);
    for (std::size_t i = 0; order == Ordering::Equal && i < std::min(left.size(), right.size()); ++i) {
      order = (*this)(left[i], right[i]);
    }
    return order == Ordering::Equal ? brf::compare(left.size(), right.size()) : order;
  }

  Wants wants_;
  TagSet ignored_;
  std::size_t steps_ = 0;
  std::unordered_set<Pair, boost::hash<Pair>> met_;
};

bool equal_ignoring(TagSet ignored, Expression const& a, Expression const& b) {
  return a.hash() == b.hash() && Comparison(Comparison::Wants::Equality, ignored)(a, b) == Ordering::Equal;
}

}  // namespace

Ordering Expression::compare(Expression const& other) const {
  return Comparison(Comparison::Wants::Order, no_tags)(*this, other);
}

bool Expression::equals(Expression const& other) const { return equal_ignoring(no_tags, *this, other); }

bool Expression::equalsIgnoringAnnotation(Expression const& other) const {
  return equal_ignoring(origin_tags, *this, other);
}

bool equal_ignoring_origin(Expression const& a, Expression const& b) {
  return equal_ignoring(single_origin_tags, a, b);
}

}  // namespace kel::core
