/*
 * Turns a chain of cursors into paths, names and ranges by climbing outwards until outer_ is null,
 * which marks the root.
 */
#include "platform/frontend/cursor.hpp"

#include "platform/frontend/instance_path.hpp"

namespace korvane::compiler::core {
namespace {

// Climbing yields the innermost level first, while a path begins at the outermost one.
InstancePath reversed(InstancePath path) {
  auto const elements = path.edit();
  std::reverse(elements.begin(), elements.end());
  return path;
}

}  // namespace

// The root adds no element. A base class level adds its default element_, so there is one element
// for each cursor below the root.
InstancePath VisitCursor::path() const {
  InstancePath levels;
  for (auto const* at = this; at->outer_; at = at->outer_) levels.push_back(at->element_);
  return reversed(std::move(levels));
}

std::u16string VisitCursor::objectName() const {
  InstancePath subcomponents;
  auto const* at = this;
  for (; at->outer_; at = at->outer_) {
    if (at->isSubcomponent()) subcomponents.push_back(at->element_);
  }
  // The loop has left `at` on the root, whose model supplies the first part of the name.
  return dotted_name(at->model().name(), reversed(std::move(subcomponents)));
}

std::vector<brf::Range> VisitCursor::ranges() const {
  std::vector<brf::Range> ranges;
  for (auto const* at = this; at->outer_; at = at->outer_) {
    if (at->isSubcomponent()) ranges.push_back(at->entry_->range());
  }
  return ranges;
}

UniquePath LookupCursor::path() const {
  InstancePath path = owner_.path();
  path.push_back(MemberPathElement{entry_.name()});
  return UniquePath(std::move(path));
}

std::vector<brf::Range> LookupCursor::ranges() const {
  auto ranges = owner_.ranges();
  // An item that holds components is itself the innermost subcomponent, so its range goes in front
  // of the owner's.
  if (holds_components(entry_.item())) ranges.insert(ranges.begin(), entry_.range());
  return ranges;
}

}  // namespace korvane::compiler::core
