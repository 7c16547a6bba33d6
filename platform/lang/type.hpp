// The types of constants: a data type with an array size, or a tuple of types.
#pragma once

#include <array>
#include <string>

#include "platform/brf/shared_optional.hpp"
#include "platform/brf/tagged_union.hpp"
#include "platform/lang/expressions.hpp"

namespace lang::core {

BRF_USING_VALUE_PROTOCOL;

namespace type {

enum class Id : std::int32_t { Logical = 0, Int = 1, UnsignedLong = 2, Double = 3 };

}  // namespace type

/// The five dimensions of a column-major array, in one pointer; by default those of a scalar.
class ArraySize {
 public:
  static constexpr std::size_t num_dimensions = 5;
  using Dimensions = std::array<std::size_t, num_dimensions>;

  ArraySize() = default;

  /// Both raise ArrayTooLarge when the element count overflows.
  explicit ArraySize(Dimensions const& dimensions);
  ArraySize(std::size_t rows, std::size_t columns);

  Dimensions const& dimensions() const { return isScalar() ? ones : *dimensions_; }
  std::size_t operator[](std::size_t dimension) const { return dimensions()[dimension]; }
  std::size_t numElements() const {
    Dimensions const& d = dimensions();
    return d[0] * d[1] * d[2] * d[3] * d[4];
  }
  bool isScalar() const { return !dimensions_; }
  bool isMatrix() const { return (*this)[2] == 1 && (*this)[3] == 1 && (*this)[4] == 1; }

  /// The number of values that subscript `position` of `count` can take. The last runs through all the
  /// dimensions that are left.
  std::size_t extent(std::size_t position, std::size_t count) const;

  static auto fields(auto& self) { return std::tie(self.dimensions()); }
  bool equals(ArraySize const& other) const { return dimensions_ == other.dimensions_; }
  void incorporate(brf::Sink& sink) const {
    brf::incorporate_data(sink, num_dimensions);
    brf::incorporate_data(sink, dimensions());
  }

 private:
  static constexpr Dimensions ones = {1, 1, 1, 1, 1};

  brf::SharedOptional<Dimensions> dimensions_;  // none for a scalar
};

class ArrayType {
 public:
  ArrayType(type::Id base, ArraySize const& size) : base_(base), size_(size) {}

  type::Id base() const { return base_; }
  ArraySize const& size() const { return size_; }

  static auto fields(auto& self) { return std::tie(self.base_, self.size_); }

 private:
  type::Id base_;
  ArraySize size_;
};

class Type;
using Types = tmpl::Expressions<Type>;

class TupleType {
 public:
  explicit TupleType(Types types);

  Types const& types() const { return types_; }

  static auto fields(auto& self) { return std::tie(self.types_); }

 private:
  Types types_;
};

class Type : public brf::TaggedUnion<ArrayType, TupleType> {
 public:
  using TaggedUnion::TaggedUnion;
};

/// "logical", "int", "unsigned long" or "double".
std::u16string to_user_string(type::Id id);

/// "1x1", "2x3", "2x1x4": dimensions of 1 after the second are left off the end.
std::u16string to_user_string(ArraySize const& size);

/// "double" for a scalar, otherwise "2x3 double".
std::u16string to_user_string(ArrayType const& type);

}  // namespace lang::core
