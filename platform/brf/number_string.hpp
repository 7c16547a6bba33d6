// The text of a number literal.
#pragma once

#include <string>

#include "platform/brf/protocol.hpp"

namespace brf {

namespace detail {

struct NumberStringCheck {
  /// Accepts a decimal number, Inf, NaN, true and false, each with an optional "-", and rectangular
  /// arrays of these such as "[1, 2; 3, 4]" and "[]". Raises InvalidNumberText.
  static void check(std::string_view text);
};

}  // namespace detail

/// A number as it was written: "1.0" and "1" are different values.
class NumberString {
 public:
  explicit NumberString(std::string text);

  std::string const& string() const { return text_; }
  bool isArray() const { return text_.starts_with('['); }

  /// The nearest double, which beyond its range is infinite or zero; true is 1 and false is 0.
  /// Raises InvalidNumberText for an array.
  double number() const;

  static auto fields(auto& self) { return std::tie(self.text_); }
  std::uint64_t hash() const { return hash_value(text_); }

 private:
  std::string text_;
};

}  // namespace brf
