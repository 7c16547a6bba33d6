#include "platform/units/factors.hpp"

#include <cmath>

#include "platform/lang/number_text.hpp"
#include "platform/units/messages.hpp"

namespace units2::core {
namespace {

constexpr double min_exponent = 1.0 / Fraction::max_denominator;

/// Up to here, two fractions lie further apart than rounding can move either.
constexpr double max_exponent = 1000;

/// The most that one operation on two rounded numbers is off, relative to their magnitude.
constexpr double rounding = 2 * std::numeric_limits<double>::epsilon();

[[noreturn]] void raise_invalid(double exponent) {
  throw brf::error<msg::InvalidUnitExponent>(lang::core::number_text(exponent));
}

/// The first convergent of the continued fraction of `number` that is within `tolerance` of it.
std::optional<Fraction> fraction_near(double number, double tolerance) {
  Fraction previous{1, 0};
  Fraction current{std::lround(std::floor(number)), 1};
  for (long double rest = number; std::abs(current.value() - number) > tolerance;) {
    rest = 1 / (rest - std::floor(rest));
    if (rest * current.denominator > 2 * Fraction::max_denominator) return std::nullopt;
    auto const term = static_cast<long>(rest);
    previous = std::exchange(current, {term * current.numerator + previous.numerator,
                                       term * current.denominator + previous.denominator});
  }
  return current.denominator <= Fraction::max_denominator ? std::optional(current) : std::nullopt;
}

/// An exponent that was computed from numbers of the given magnitude, rid of its rounding error.
double settled(double exponent, double magnitude) {
  if (!(std::abs(exponent) <= max_exponent)) raise_invalid(exponent);
  if (auto const fraction = fraction_near(exponent, rounding * magnitude)) {
    return static_cast<double>(fraction->numerator) / static_cast<double>(fraction->denominator);
  }
  if (std::abs(exponent) < min_exponent) raise_invalid(exponent);
  return exponent;
}

double sum(double a, double b) { return settled(a + b, std::abs(a) + std::abs(b)); }

double times(double a, double b) { return settled(a * b, std::abs(a * b)); }

}  // namespace

std::optional<Fraction> to_fraction(double exponent) {
  return fraction_near(exponent, rounding * std::abs(exponent));
}

void multiply(Factors& product, Factors const& factors, double exponent) {
  if (!std::isfinite(exponent)) raise_invalid(exponent);
  for (auto const& [unit, own] : factors) {
    auto place = std::ranges::lower_bound(product, unit, {}, &Factors::value_type::first);
    if (place == product.end() || place->first != unit) place = product.emplace(place, unit, 0);
    place->second = sum(place->second, times(own, exponent));
    if (place->second == 0) product.erase(place);
  }
}

Factors power(Factors const& factors, double exponent) {
  Factors result;
  multiply(result, factors, exponent);
  return result;
}

}  // namespace units2::core
