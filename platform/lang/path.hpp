// The paths by which users and expressions name containers and values.
#pragma once

#include <iosfwd>

#include <boost/optional/optional.hpp>

#include "platform/brf/identifier.hpp"
#include "platform/lang/type.hpp"

namespace lang::core {

class PathElementName : public brf::BasicTableString<char16_t> {
 public:
  PathElementName() = default;
  explicit PathElementName(brf::HcId const& id);

  /// The name as 8-bit text.
  std::string string() const;
};

/// Element `number`, counted from 0 in column-major order, of an array of size `size`.
struct PathElementIndex {
  std::uint64_t number = 0;
  ArraySize size;

  static auto fields(auto& self) { return std::tie(self.number, self.size); }
};

class ContainerPathElement {
 public:
  explicit ContainerPathElement(PathElementName name, PathElementIndex const& index = {})
      : name_(name), index_(index) {}

  PathElementName const& name() const { return name_; }
  PathElementIndex const& index() const { return index_; }

  static auto fields(auto& self) { return std::tie(self.name_, self.index_); }

 private:
  PathElementName name_;
  PathElementIndex index_;
};

class ContainerPath : public tmpl::Expressions<ContainerPathElement> {
 public:
  using SharedVector::SharedVector;

  /// "a.b(2).c": an element of an array shows its number counted from 1.
  std::string string() const;
};

class ValueTail {
 public:
  ValueTail() = default;
  explicit ValueTail(PathElementName name, boost::optional<std::uint64_t> index = boost::none)
      : name_(name), index_(index) {}

  PathElementName const& name() const { return name_; }
  boost::optional<std::uint64_t> const& index() const { return index_; }

  static auto fields(auto& self) { return std::tie(self.name_, self.index_); }

 private:
  PathElementName name_;
  boost::optional<std::uint64_t> index_;
};

class ValuePath {
 public:
  ValuePath() = default;
  ValuePath(ContainerPath head, ValueTail tail) : head_(std::move(head)), tail_(tail) {}
  explicit ValuePath(brf::HcId const& name);

  /// The path of "a.b.c".
  explicit ValuePath(std::string_view dotted);

  ContainerPath const& head() const { return head_; }
  ValueTail const& tail() const { return tail_; }
  std::string string() const;

  static auto fields(auto& self) { return std::tie(self.head_, self.tail_); }

 private:
  ContainerPath head_;
  ValueTail tail_;
};

ContainerPath operator+(ContainerPath prefix, ContainerPath const& path);
ValuePath operator+(ContainerPath const& prefix, ValuePath const& path);

std::ostream& operator<<(std::ostream& stream, ValuePath const& path);

/// One identifier per element, with an array's index worked into the name: "a.b(2).c" gives a, b_2, c.
/// `indexScalars` does so for the sole element of a 1-by-1 array too.
brf::BasicHcIdPath<0> make_encoded_id_path(ContainerPath const& path, bool indexScalars);
brf::BasicHcIdPath<1> make_encoded_id_path(ValuePath const& path, bool indexScalars);

}  // namespace lang::core
