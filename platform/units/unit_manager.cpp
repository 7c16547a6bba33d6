/*
 * Offers unit expressions as a thin layer over units2::core, which does the arithmetic and the
 * conversions. Each operation here unwraps the units, calls the core and wraps the result. The
 * single Context holds no units itself: suggestions come from a list of coherent units, built once
 * from the named ones.
 */
#include "platform/units/unit_manager.hpp"

#include "platform/brf/immortal.hpp"
#include "platform/units/memo.hpp"

namespace unit_manager {
namespace {

std::vector<UnitExpression> coherent_units() {
  std::vector<UnitExpression> units;
  for (Unit const& named : Unit::all()) {
    if (named.coherent) units.emplace_back(named);
  }
  return units;
}

}  // namespace

Context const& Context::standard() {
  static constexpr Context instance;
  return instance;
}

UnitExpression Context::getOne() const { return UnitExpression(*this); }

void Context::suggestUnits(UnitExpression const& unit, std::vector<UnitExpression>& suggestions) const {
  static auto const& coherent = brf::immortal<std::vector<UnitExpression>>(coherent_units());
  // Matches are appended after what the vector already holds. A pressure such as psi gets Pa; a
  // dimensionless unit gets nothing, as no coherent unit is dimensionless.
  std::copy_if(coherent.begin(), coherent.end(), std::back_inserter(suggestions),
               [unit](UnitExpression const& candidate) { return candidate.commensurate(unit); });
}

Context const& Unit::getContext() const { return Context::standard(); }

UnitExpression::UnitExpression(Unit const& unit) : unit_(units2::core::Factors{{&unit, 1}}) {}

UnitConversion UnitExpression::getFundamentalConversion() const {
  return getConversion(getFundamentalExpression(), true);
}

UnitConversion UnitExpression::getConversion(UnitExpression const& target, bool withOffset) const {
  auto const [factor, offset] = units2::core::conversion(unit_, target.unit_);
  // Without the offset the conversion suits differences: degC to K is then 1 and 0, not 1 and
  // 273.15.
  return UnitConversion({factor, withOffset ? offset : 0});
}

UnitExpression UnitExpression::pow(double exponent) const {
  return UnitExpression(units2::core::pow(unit_, exponent));
}

UnitExpression& UnitExpression::operator*=(UnitExpression const& other) {
  unit_ = unit_ * other.unit_;
  return *this;
}

UnitExpression to_unit_expression(Context const&, brf::BasicTableString<char> const& text) {
  // Each distinct text is parsed once. Text that raises is not kept, so it raises again the next
  // time.
  static constinit units2::core::Memo<brf::BasicTableString<char>, UnitExpression> read;
  return read.get(text, [&] { return UnitExpression(text.view()); });
}

}  // namespace unit_manager
