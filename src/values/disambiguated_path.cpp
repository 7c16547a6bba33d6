#include "korvane/disambiguated_path.hpp"

#include <stdexcept>

#include "platform/brf/host.hpp"

namespace korvane::compiler::core {
namespace {

using lang::core::ContainerPath;
using lang::core::ContainerPathElement;
using lang::core::PathElementName;
using lang::core::ValuePath;
using lang::core::ValueTail;

void require(bool condition, char const* missing) {
  if (!condition) throw std::invalid_argument(std::string("disambiguate_path: missing ") + missing);
}

lang::core::PathElementIndex index_of(UniquePathElement const& element, DerivationElement const& derivation) {
  auto const* member = element.getIf<ArrayMemberPathElement>();
  if (!member) return {};
  require(derivation.arraySize.has_value(), "array size");
  return {member->number, *derivation.arraySize};
}

DisambiguatedPath user_path(InstancePath const& path, Expressions<DerivationElement> const& derivations,
                            std::span<brf::HcId const> names, bool privateLevels) {
  require(derivations.size() >= path.size(), "derivation element");
  ContainerPath container;
  std::size_t unnamed_levels = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i].is<BaseClassPathElement>()) {
      ++unnamed_levels;
      continue;
    }
    if (privateLevels && derivations[i].kind == DerivationKind::Private) {
      container.append({unnamed_levels, ContainerPathElement(PathElementName(brf::HcId("private")))});
    }
    require(!names.empty(), "name");
    PathElementName const name(names.front());
    if (i + 1 == path.size() && path[i].is<MemberPathElement>()) return ValuePath(container, ValueTail(name));
    container.push_back(ContainerPathElement(name, index_of(path[i], derivations[i])));
    names = names.subspan(1);
    unnamed_levels = 0;
  }
  return container;
}

ContainerPath plain_container(std::span<brf::HcId const> ids) {
  ContainerPath container;
  for (brf::HcId const& id : ids) container.push_back(ContainerPathElement(PathElementName(id)));
  return container;
}

DisambiguatedPath encoded(DisambiguatedPath const& path) {
  return path.visit(
      [](ValuePath const& value) -> DisambiguatedPath {
        auto const ids = lang::core::make_encoded_id_path(value, /*indexScalars=*/false);
        return ValuePath(plain_container({ids.data(), ids.size() - 1}),
                         ValueTail(PathElementName(ids.back())));
      },
      [](ContainerPath const& container) -> DisambiguatedPath {
        return plain_container(lang::core::make_encoded_id_path(container, /*indexScalars=*/false));
      });
}

}  // namespace

std::u16string to_string(DisambiguatedPath const& path) {
  return qx::i18n::to_ustring(path.visit([](auto const& held) { return held.string(); }));
}

DisambiguatedPath operator+(ContainerPath const& prefix, DisambiguatedPath const& path) {
  return path.visit([&](auto const& held) { return DisambiguatedPath(lang::core::operator+(prefix, held)); });
}

DisambiguatedPath disambiguate_path(InstancePath const& path,
                                    Expressions<DerivationElement> const& derivations,
                                    brf::BasicHcIdPath<0> const& names, bool privateLevels) {
  DisambiguatedPath const result = user_path(path, derivations, names, privateLevels);
  return logging2::core::derived_data_logging() ? result : encoded(result);
}

DisambiguatedPath DisambiguatePath::operator()(InstancePath const& path,
                                               Expressions<DerivationElement> const& derivations,
                                               brf::BasicHcIdPath<0> const& names, bool privateLevels) const {
  if (auto const known = cache_.find(path); known != cache_.end()) return known->second;
  return cache_.emplace(path, disambiguate_path(path, derivations, names, privateLevels)).first->second;
}

}  // namespace korvane::compiler::core
