/*
 * Takes tags of chosen kinds off an expression, either the outermost ones alone or those at every
 * depth. For the latter a Stripper rebuilds the nodes above a removed tag and returns the rest as
 * it stands.
 */
#include "platform/kel/tags.hpp"

#include <unordered_map>

#include "platform/brf/stack_headroom.hpp"
#include "platform/kel/walk.hpp"

namespace kel::core {
namespace {

/// Strips one graph. What was shared before is shared afterwards.
class Stripper {
 public:
  explicit Stripper(TagSet kinds) : kinds_(kinds) {}

  Expression operator()(Expression const& tagged) {
    auto const [expression, shared] = detail::Untagged(tagged, kinds_);
    if (!(expression->tags() & kinds_)) return *expression;
    brf::check_stack_headroom();
    // Only a shared node can be reached again, so only its result is worth remembering.
    if (!shared) return map_operands(*expression, *this);
    auto known = stripped_.find(expression->identity());
    if (known == stripped_.end()) {
      // The recursion may add entries and so invalidate iterators; the one from find is therefore
      // replaced, not reused.
      known = stripped_.emplace(expression->identity(), map_operands(*expression, *this)).first;
    }
    return known->second;
  }

 private:
  TagSet kinds_;
  std::unordered_map<void const*, Expression> stripped_;
};

}  // namespace

Expression const& skip_tags(Expression const& expression, TagSet kinds) {
  return *detail::Untagged(expression, kinds).expression;
}

Expression strip_tags(Expression const& expression, TagSet kinds) { return Stripper(kinds)(expression); }

void Expression::stripAnnotation() { *this = strip_tags(*this, origin_tags); }

}  // namespace kel::core
