// The shared, copy-on-write arrays in which operands and results travel.
#pragma once

#include <stdexcept>

#include "platform/brf/shared_vector.hpp"

namespace lang::core {

struct InvalidExpressions1 : std::logic_error {
  InvalidExpressions1() : std::logic_error("a list of at least one element was expected") {}
};

namespace tmpl {

template <class T>
using Expressions = brf::SharedVector<T>;

/// An array that is never empty.
template <class T>
class Expressions1 : public Expressions<T> {
 public:
  explicit Expressions1(T element) : Expressions<T>(std::in_place, std::move(element)) {}

  /// Raises InvalidExpressions1 for no elements.
  explicit Expressions1(Expressions<T> elements) : Expressions<T>(std::move(elements)) {
    if (this->empty()) throw InvalidExpressions1();
  }
};

}  // namespace tmpl
}  // namespace lang::core
