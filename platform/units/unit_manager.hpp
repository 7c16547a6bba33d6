// Units as a model's set-up sees them: expressions in a context, with conversions and suggestions.
#pragma once

#include "platform/units/expr.hpp"

namespace unit_manager {

BRF_USING_VALUE_PROTOCOL;

class UnitExpression;

/// The named units. There is one context, which lives as long as the process.
class Context {
 public:
  static Context const& standard();

  UnitExpression getOne() const;

  /// Appends the named SI units of the same dimension as `unit`.
  void suggestUnits(UnitExpression const& unit, std::vector<UnitExpression>& suggestions) const;

 private:
  Context() = default;
};

class UnitConversion {
 public:
  explicit UnitConversion(units2::core::Conversion conversion) : conversion_(conversion) {}

  double linear() const { return conversion_.factor; }
  double offset() const { return conversion_.offset; }
  bool identity() const { return linear() == 1 && offset() == 0; }

 private:
  units2::core::Conversion conversion_;
};

class UnitExpression {
 public:
  /// The unit 1, in both forms.
  explicit UnitExpression(std::same_as<bool> auto) {}
  explicit UnitExpression(Context const&) {}

  UnitExpression(Context const&, units2::core::Expr const& unit) : unit_(unit) {}
  explicit UnitExpression(Unit const& unit);

  /// Reads "kg*m/s^2" in the standard context. Raises a message for broken text or an unknown unit.
  explicit UnitExpression(std::string_view text) : unit_(text) {}

  units2::core::Expr const& base() const { return unit_; }
  Context const& getContext() const { return Context::standard(); }
  std::string const& convertToString() const { return unit_.info().text; }
  units2::core::Factors const& introspect() const { return unit_.info().factors; }
  bool isAffineUnitInExpression() const { return unit_.info().affine; }
  bool commensurate(UnitExpression const& other) const {
    return units2::core::commensurate(unit_, other.unit_);
  }

  UnitExpression getFundamentalExpression() const {
    return UnitExpression(units2::core::Expr(unit_.info().fundamental));
  }
  UnitConversion getFundamentalConversion() const;

  /// The offset is 0 unless `withOffset`. Raises a message for different dimensions.
  UnitConversion getConversion(UnitExpression const& target, bool withOffset) const;

  UnitExpression pow(double exponent) const;
  UnitExpression& operator*=(UnitExpression const& other);

  static auto fields(auto& self) { return std::tie(self.unit_); }

 private:
  explicit UnitExpression(units2::core::Expr const& unit) : unit_(unit) {}

  units2::core::Expr unit_;
};

/// Reads unit text, as the constructor does; text that was read before costs a lookup.
UnitExpression to_unit_expression(Context const& context, brf::BasicTableString<char> const& text);

/// Raises what `makeError` gives if the unit is affine.
void enforce_affine_unit(UnitExpression const& unit, std::invocable auto const& makeError) {
  if (unit.isAffineUnitInExpression()) throw makeError();
}

}  // namespace unit_manager
