// The algebra of lists of factors. Exponents are doubles that stand for fractions: a result within rounding
// of a fraction becomes that fraction, so that three thirds are 1, and 0.1 and 0.2 make 0.3.
#pragma once

#include <optional>

#include "platform/units/expr.hpp"

namespace units2::core {

/// In lowest terms.
struct Fraction {
  static constexpr long max_denominator = 1'000'000;

  long numerator;
  long denominator;

  long double value() const { return static_cast<long double>(numerator) / denominator; }
};

/// The fraction that an exponent stands for; none for one such as pi.
std::optional<Fraction> to_fraction(double exponent);

/// Multiplies the canonical `product` by `factors` to the power `exponent`. These may come in any order and
/// repeat. Raises InvalidUnitExponent.
void multiply(Factors& product, Factors const& factors, double exponent = 1);

/// The canonical form of `factors` to the power `exponent`. Raises InvalidUnitExponent.
Factors power(Factors const& factors, double exponent);

}  // namespace units2::core
