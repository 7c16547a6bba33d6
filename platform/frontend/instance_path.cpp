/*
 * Writes an instance path as dotted text and puts two paths in order. Both treat base class levels
 * apart from named ones: the text skips them, and the order weighs them only when the named levels
 * are equal in number.
 */
#include "platform/frontend/instance_path.hpp"

namespace korvane::compiler::core {
namespace {

/// The number of named levels, and that of base classes.
std::pair<std::size_t, std::size_t> depth_of(InstancePath const& path) {
  auto const bases =
      static_cast<std::size_t>(std::count_if(path.begin(), path.end(), [](UniquePathElement const& level) {
        return level.is<BaseClassPathElement>();
      }));
  return {path.size() - bases, bases};
}

}  // namespace

std::u16string dotted_name(brf::HcId const& root, InstancePath const& path) {
  std::string name = root.string();
  for (auto const& level : path) {
    level.visit([](BaseClassPathElement) {},
                [&](MemberPathElement const& member) { name += '.' + member.name.string(); },
                [&](ArrayMemberPathElement const& member) {
                  // Paths number members from 0, so member 1 of "pipes" is written "pipes(2)".
                  name += '.' + member.name.string() + '(' + std::to_string(member.number + 1) + ')';
                });
  }
  return qx::i18n::to_ustring(name);
}

int shallowest_first_minimize_base_cmp(InstancePath const& a, InstancePath const& b) {
  // Pairs compare their first halves first, so (2, 1) comes before (3, 0).
  auto order = brf::compare(depth_of(a), depth_of(b));
  if (order == brf::Ordering::Equal) order = brf::compare(a, b);
  return order == brf::Ordering::Equal ? 0 : order == brf::Ordering::Less ? -1 : 1;
}

}  // namespace korvane::compiler::core
