// Constants: scalars, arrays and tuples.
#pragma once

#include <iosfwd>

#include "platform/lang/type.hpp"

namespace lang::core {

/// A column-major array of bool, int, unsigned long or double. Copies share the elements, and hashing
/// takes constant time.
template <class T>
class Array {
 public:
  /// A 1-by-1 array.
  explicit Array(T element) : elements_(std::in_place, element), elementsHash_(brf::hash_value(elements_)) {}

  /// Raises ElementCountMismatch unless there are as many elements as the size says.
  Array(ArraySize const& size, brf::SharedVector<T> elements);

  ArraySize const& size() const { return size_; }
  brf::SharedVector<T> const& elements() const { return elements_; }

  /// The shortest text that reads back exactly: "0.1", "1e+21", "Inf", "true", "[1, 2; 3, 4]", "[]".
  /// The pages of an array of more than two dimensions stand side by side.
  std::string toUserString() const;

  static auto fields(auto& self) { return std::tie(self.size_, self.elements_); }
  std::uint64_t hash() const {
    return brf::hash_combine(brf::hash_combine(0, brf::hash_value(size_)), elementsHash_);
  }

 private:
  ArraySize size_;
  brf::SharedVector<T> elements_;
  std::uint64_t elementsHash_;
};

extern template class Array<bool>;
extern template class Array<int>;
extern template class Array<unsigned long>;
extern template class Array<double>;

class Constant;
using Constants = tmpl::Expressions<Constant>;

class Tuple {
 public:
  explicit Tuple(Constants constants);

  Constants const& constants() const { return constants_; }

  static auto fields(auto& self) { return std::tie(self.constants_); }

 private:
  Constants constants_;
};

/// The failure of a typed access to a constant.
struct UnexpectedIndex : std::bad_variant_access {
  char const* what() const noexcept override { return "Unexpected index"; }
};

/// A scalar and a 1-by-1 array are different constants.
class Constant : public brf::TaggedUnion<bool, int, unsigned long, double, Array<bool>, Array<int>,
                                         Array<unsigned long>, Array<double>, Tuple> {
 public:
  using TaggedUnion::TaggedUnion;

  /// Raises UnexpectedIndex for another alternative.
  template <class A>
  A const& get() const {
    if (!is<A>()) throw UnexpectedIndex();
    return *getIf<A>();
  }
};

/// The type of a scalar is that of a 1-by-1 array.
Type value_type(Constant const& constant);

/// The zeros of a type: an array for an array type, a tuple for a tuple type.
Constant make_constant(Type const& type);

/// The constant in another data type; a scalar stays a scalar and an array an array. Raises a message for
/// a tuple, and for a value that the type cannot hold, such as a NaN as a logical or 2.5 as an int.
Constant convert(type::Id id, Constant const& constant);

/// A scalar as a 1-by-1 array; any other constant as it is.
Constant to_array(Constant const& constant);

/// Writes the text of Array::toUserString; a tuple as "(a, b)".
std::ostream& operator<<(std::ostream& stream, Constant const& constant);

}  // namespace lang::core
