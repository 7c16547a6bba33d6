/*
 * Turns factors into shared Info records and computes with those. Units made from text or factors
 * go through intern, which finds the record by its printed text or fills it in the first time, so
 * equal units have the same address. Products, quotients, powers and conversions start from these
 * records and are remembered in tables of their own.
 */
#include "platform/units/expr.hpp"

#include <cmath>
#include <ostream>

#include "platform/units/factors.hpp"
#include "platform/units/memo.hpp"
#include "platform/units/messages.hpp"
#include "platform/units/unit_text.hpp"

namespace units2::core {
namespace {

using unit_manager::Scale;

// The tables are initialized at compile time, so a unit made while other statics are being set up
// finds them ready.
constinit Memo<std::string, std::unique_ptr<Info const>> records;
constinit Memo<std::pair<Expr, Expr>, Expr> products;
constinit Memo<std::pair<Expr, Expr>, Expr> quotients;
constinit Memo<std::pair<Expr, double>, Expr> powers;
constinit Memo<std::pair<Expr, Expr>, Conversion> conversions;

/// A multiple that overflowed or lost digits on the way is NaN.
Scale scale_of(Factors const& factors) {
  Scale scale;
  for (auto const& [unit, rounded] : factors) {
    auto const fraction = to_fraction(rounded);
    // An exponent of 1/3 is divided again as a long double, since the double nearest to it would
    // spoil the extra digits of the scale.
    long double const exponent = fraction ? fraction->value() : rounded;
    long double const multiple = scale.multiple * std::pow(unit->scale.multiple, exponent);
    // NaN survives the multiplications that follow, so the check in intern sees a failure at any
    // factor.
    scale.multiple = std::isnormal(multiple) ? multiple : std::nanl("");
    scale.decimalExponent += unit->scale.decimalExponent * exponent;
  }
  return scale;
}

long double ratio(Scale const& a, Scale const& b) {
  // The powers of ten are subtracted before one is computed: km to cm is 10^(3 + 2) = 100000.
  return a.multiple / b.multiple * std::pow(10.0L, a.decimalExponent - b.decimalExponent);
}

bool fits_double(long double factor) { return std::isnormal(static_cast<double>(factor)); }

Factors dimension_of(Factors const& factors) {
  Factors dimension;
  for (auto const& [unit, exponent] : factors) multiply(dimension, parse_factors(unit->dimension), exponent);
  return dimension;
}

/// The one record of canonical factors.
Info const* intern(Factors const& factors) {
  // The text is the key, so the factors must be canonical already, or one unit would get two
  // records.
  std::string const text = print_factors(factors);
  auto const describe = [&] {
    Scale const scale = scale_of(factors);
    if (!fits_double(ratio(scale, Scale()))) throw brf::error<msg::UnitOutOfRange>(text);
    bool const affine =
        std::ranges::any_of(factors, &unit_manager::Unit::isAffine, &Factors::value_type::first);
    auto info = std::make_unique<Info>(Info{factors, {}, affine, text, brf::hash_value(text), scale});
    Factors const dimension = dimension_of(factors);
    // A fundamental unit is its own dimension, which ends the recursion. The pointer to itself
    // stays good when the unique_ptr moves into the table, as the Info does not move.
    info->fundamental.info = dimension == factors ? info.get() : intern(dimension);
    return info;
  };
  return records.get(text, describe).get();
}

Expr combined(Expr const& a, Expr const& b, double exponentOfB) {
  Factors factors = a.info().factors;
  multiply(factors, b.info().factors, exponentOfB);
  return Expr(std::move(factors));
}

/// Where the unit's scale begins, in fundamental units. In a product or a power, degC is a difference.
long double zero_of(Info const& unit) {
  bool const alone = unit.factors.size() == 1 && unit.factors.front().second == 1;
  return alone ? unit.factors.front().first->zero : 0;
}

Conversion compute_conversion(Info const& from, Info const& to) {
  if (from.fundamental != to.fundamental) throw brf::error<msg::IncommensurateConversion>(from.text, to.text);
  long double const factor = ratio(from.scale, to.scale);
  // From degC to degF the zeros differ by 273.15 - 255.372 = 17.778 K, which times 9/5 is 32; with
  // the factor 1.8, 100 degC gives 212.
  auto const offset = static_cast<double>((zero_of(from) - zero_of(to)) * ratio(Scale(), to.scale));
  if (!fits_double(factor) || !std::isfinite(offset))
    throw brf::error<msg::ConversionOutOfRange>(from.text, to.text);
  return {static_cast<double>(factor), offset};
}

}  // namespace

Expr::Expr() {
  static Info const* const one = intern({});
  info_ = one;
}

Expr::Expr(std::string_view text) : info_(intern(parse_factors(text))) {}

// Raising to the power 1 changes no unit but sorts and merges the factors, as intern needs.
Expr::Expr(Factors factors) : info_(intern(power(factors, 1))) {}

Expr operator*(Expr const& a, Expr const& b) {
  return products.get({a, b}, [&] { return combined(a, b, 1); });
}

Expr operator/(Expr const& a, Expr const& b) {
  return quotients.get({a, b}, [&] { return combined(a, b, -1); });
}

Expr pow(Expr const& base, double exponent) {
  // An exponent that is not finite goes on to power, which raises even when there are no factors.
  if (base.isOne() && std::isfinite(exponent)) return base;
  return powers.get({base, exponent}, [&] { return Expr(power(base.info().factors, exponent)); });
}

Conversion conversion(Expr const& from, Expr const& to) {
  if (from == to) return {};
  return conversions.get({from, to}, [&] { return compute_conversion(from.info(), to.info()); });
}

std::ostream& operator<<(std::ostream& stream, Expr const& unit) { return stream << unit.info().text; }

}  // namespace units2::core
