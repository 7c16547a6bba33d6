/*
 * Converts paths between dotted text, named elements with an index, and encoded ids. Indices are
 * held from 0 but written from 1, so index 1 of `a` is "a(2)" in text and "a_2" in an id. A
 * ValuePath consists of a head of containers, which may be empty, and a tail that names the value.
 */
#include "platform/lang/path.hpp"

#include <ostream>

namespace lang::core {
namespace {

using Index = boost::optional<std::uint64_t>;

// An element of scalar size has its number left out unless `indexScalars` is set; an array element
// shows it in either case.
Index index_of(ContainerPathElement const& element, bool indexScalars) {
  return boost::make_optional(indexScalars || !element.index().size.isScalar(), element.index().number);
}

std::string shown(PathElementName const& name, Index index) {
  return index ? name.string() + "(" + std::to_string(*index + 1) + ")" : name.string();
}

brf::HcId encoded(PathElementName const& name, Index index) {
  return brf::HcId(index ? name.string() + "_" + std::to_string(*index + 1) : name.string());
}

}  // namespace

PathElementName::PathElementName(brf::HcId const& id) : BasicTableString(qx::i18n::to_ustring(id.view())) {}

std::string PathElementName::string() const { return qx::i18n::to_string(view()); }

std::string ContainerPath::string() const {
  return brf::join(*this, ".",
                   [](auto const& element) { return shown(element.name(), index_of(element, false)); });
}

ValuePath::ValuePath(brf::HcId const& name) : tail_(PathElementName(name)) {}

ValuePath::ValuePath(std::string_view dotted) {
  brf::BasicHcIdPath<1> const ids(dotted);
  // The ids before the last name containers. There must be at least one id, or size() - 1 would
  // wrap around.
  for (brf::HcId const& id : std::span(ids.data(), ids.size() - 1)) {
    head_.push_back(ContainerPathElement(PathElementName(id)));
  }
  tail_ = ValueTail(PathElementName(ids.back()));
}

std::string ValuePath::string() const {
  return head_.string() + (head_.empty() ? "" : ".") + shown(tail_.name(), tail_.index());
}

ContainerPath operator+(ContainerPath prefix, ContainerPath const& path) {
  prefix.append(path);
  return prefix;
}

ValuePath operator+(ContainerPath const& prefix, ValuePath const& path) {
  return {prefix + path.head(), path.tail()};
}

std::ostream& operator<<(std::ostream& stream, ValuePath const& path) { return stream << path.string(); }

brf::BasicHcIdPath<0> make_encoded_id_path(ContainerPath const& path, bool indexScalars) {
  return brf::BasicHcIdPath<0>(brf::transformed(
      path, [&](auto const& element) { return encoded(element.name(), index_of(element, indexScalars)); }));
}

brf::BasicHcIdPath<1> make_encoded_id_path(ValuePath const& path, bool indexScalars) {
  brf::SharedVector<brf::HcId> ids = make_encoded_id_path(path.head(), indexScalars);
  // `indexScalars` governs the head alone; the tail is numbered exactly when it holds an index.
  ids.push_back(encoded(path.tail().name(), path.tail().index()));
  return brf::BasicHcIdPath<1>(std::move(ids));
}

}  // namespace lang::core
