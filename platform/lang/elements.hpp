// Reading and making constants element by element, whatever their data type.
#pragma once

#include <cmath>

#include "platform/lang/constant.hpp"

namespace lang::core {

/// Holds every value of every data type exactly. An integer result that it has to round lies outside the
/// range of the integer types and stays there, so integer arithmetic needs no check but the final one.
using Exact = long double;
static_assert(std::numeric_limits<Exact>::digits >= std::numeric_limits<unsigned long>::digits);

/// The size of a constant; null for a scalar, which is not a 1-by-1 array.
using Shape = ArraySize const*;

/// A view of the numbers of a scalar or an array. The constant must outlive it.
class Elements {
 public:
  /// Raises UnexpectedTuple.
  explicit Elements(Constant const& constant);

  type::Id dataType() const { return static_cast<type::Id>(first_.index()); }
  Shape shape() const { return shape_; }
  ArraySize size() const { return shape_ ? *shape_ : ArraySize(); }
  bool isSingle() const { return single_; }

  /// As a double or an Exact. A single element is found at every index.
  template <std::floating_point Number>
  Number at(std::size_t index) const {
    return std::visit([&](auto const* first) { return static_cast<Number>(first[single_ ? 0 : index]); },
                      first_);
  }

 private:
  std::variant<bool const*, int const*, unsigned long const*, double const*> first_;
  Shape shape_ = nullptr;
  bool single_ = true;
};

namespace detail {

[[noreturn]] void raise_unrepresentable(Exact number, type::Id id);

template <class Integer>
Integer to_integer(Exact number, type::Id id) {
  using Limits = std::numeric_limits<Integer>;
  bool const fits = number >= Limits::min() && number <= Limits::max();
  if (!fits || static_cast<Integer>(number) != number) raise_unrepresentable(number, id);
  return static_cast<Integer>(number);
}

template <class Element>
Constant tabulate(Shape shape, Element element) {
  if (!shape) return element(0);
  using T = decltype(element(0));
  std::size_t const count = shape->numElements();
  brf::SharedVector<T> elements;
  elements.reserve(count);
  for (std::size_t i = 0; i < count; ++i) elements.push_back(element(i));
  return Array<T>(*shape, std::move(elements));
}

}  // namespace detail

/// Raises NanAsLogical.
bool to_logical(std::floating_point auto number) {
  if (std::isnan(number)) detail::raise_unrepresentable(number, type::Id::Logical);
  return number != 0;
}

/// The constant whose elements are `number(0)`, `number(1)` and so on. Raises NanAsLogical, NotAnInteger or
/// IntegerOverflow for a number that the data type cannot hold.
template <class Number>
Constant generate(type::Id id, Shape shape, Number number) {
  using detail::tabulate, detail::to_integer;
  switch (id) {
    case type::Id::Logical: return tabulate(shape, [&](std::size_t i) { return to_logical(number(i)); });
    case type::Id::Int: return tabulate(shape, [&](std::size_t i) { return to_integer<int>(number(i), id); });
    case type::Id::UnsignedLong:
      return tabulate(shape, [&](std::size_t i) { return to_integer<unsigned long>(number(i), id); });
    case type::Id::Double:
      return tabulate(shape, [&](std::size_t i) { return static_cast<double>(number(i)); });
  }
  throw std::out_of_range("no such data type");
}

}  // namespace lang::core
