// The pieces of a predicate that the placeholders of a friendly pattern catch.
#pragma once

#include <iosfwd>

#include "korvane/vocabulary.hpp"
#include "platform/frontend/expr.hpp"

namespace korvane::compiler::core {

/// Nothing was caught.
struct EmptyHole {
  static auto fields(auto&) { return std::tie(); }
};

struct SignedNumber {
  std::int32_t sign;  // +1 or -1
  brf::NumberString number;

  static auto fields(auto& self) { return std::tie(self.number, self.sign); }
};

struct NumberWithUnit {
  brf::BasicTableString<char> unit;
  SignedNumber number;

  static auto fields(auto& self) { return std::tie(self.number, self.unit); }
};

/// Follows the value protocol. Numbers and units count as they were written: 1.0 is not 1.
class HoleValue
    : public brf::TaggedUnion<EmptyHole, IdPath, ValueRef, SignedNumber, NumberWithUnit, std::u16string> {
 public:
  using TaggedUnion::TaggedUnion;

  std::uint64_t which() const { return id(); }
  bool isLiteral() const { return is<SignedNumber>() || is<NumberWithUnit>() || is<std::u16string>(); }
};

/// Empty for an expression that is no literal, plain path or value reference.
HoleValue to_hole_value(Expr const& expr);

/// A number, with or without unit, times the sign of `sign`. Anything else gives the empty value.
HoleValue apply_sign(int sign, HoleValue const& value);

/// Writes "<empty>", or the piece as source text.
std::ostream& operator<<(std::ostream& stream, HoleValue const& value);

/// Reads one line of at most 1023 characters. A line that is no expression gives the empty value.
std::istream& operator>>(std::istream& stream, HoleValue& value);

}  // namespace korvane::compiler::core
