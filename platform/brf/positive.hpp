// A number that is known to be greater than zero.
#pragma once

#include <stdexcept>

namespace brf {

template <class T>
class Positive {
 public:
  struct NonPositiveValueFound : std::logic_error {
    NonPositiveValueFound()
        : std::logic_error("non-positive value found where a positive value was expected.") {}
  };

  /// Raises NonPositiveValueFound, also for a NaN.
  explicit Positive(T value) : value_(value) {
    if (!(value > 0)) throw NonPositiveValueFound();
  }

  operator T() const { return value_; }

 private:
  T value_;
};

}  // namespace brf
