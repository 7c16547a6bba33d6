/*
 * Checks the conversion of values and expressions between their own unit and the computational
 * unit of the same dimension. convert_unit works in both directions, folding constants and
 * building a scaled and shifted expression for variables. An affine conversion applies the offset
 * of a unit such as degC, while a linear one applies only the scale, as temperature differences
 * need. apply_or_op and convert_affine_unit are checked by themselves.
 */
#include "korvane/unit_conversion.hpp"

#include "support/samples.hpp"

namespace test {
namespace {

using kel::core::Expression;
using lang::core::Constant;
using unit_manager::UnitExpression;
using OpId = lang::core::op::Id;

constexpr auto affine = ConversionType::Affine, linear = ConversionType::Linear;

// Only time and length are registered, so force and temperature come out in N and K.
ComputationalUnits with_kilometres() {
  ComputationalUnits units(UnitExpression("s"));
  units.add(UnitExpression("km"));
  return units;
}

TEST(ConvertUnit, AConstantIsFoldedThereAndBack) {
  struct Case {
    double given;
    char const* unit;
    ConversionType::Type type;
    double computational;
    char const* target;
  };
  // For degF the linear case uses the scale alone, 9 * 5/9 = 5, while the affine case also shifts:
  // 212 becomes 373.15. In degC/min no offset applies even though affine is asked for: 120 / 60 =
  // 2 K/s.
  for (Case const& row : std::vector<Case>{
           {10, "mi", affine, 16.09344, "km"},
           {2, "kN", affine, 2000, "N"},
           {20, "degC", affine, 293.15, "K"},
           {20, "degC", linear, 20, "K"},
           {212, "degF", affine, 373.15, "K"},
           {9, "degF", linear, 5, "K"},
           {120, "degC/min", affine, 2, "K/s"},
       }) {
    SCOPED_TRACE(row.unit);
    // On the way back the input and the expected number swap places, but the returned unit is
    // still the computational one.
    for (bool const there : {true, false}) {
      auto const [result, target] =
          convert_unit(Constant(there ? row.given : row.computational), UnitExpression(row.unit), row.type,
                       with_kilometres(), there);
      EXPECT_NEAR(result.get<Constant>().get<double>(), there ? row.computational : row.given, 1e-12);
      EXPECT_EQ(target.convertToString(), row.target);
    }
  }
}

TEST(ConvertUnit, AVariableIsScaledAndThenShifted) {
  auto const converted = [](char const* unit, ConversionType::Type type, bool there) {
    return printed(convert_unit(var("x").expr(), UnitExpression(unit), type, with_kilometres(), there).first);
  };
  // A factor of 1 disappears for a plain unit, whereas degC keeps its "1 * x" even in a linear
  // conversion. Mm gives 1000 because the target is km, not m.
  EXPECT_EQ(converted("km", affine, true), "x");
  EXPECT_EQ(converted("Mm", affine, true), "1000 * x");
  EXPECT_EQ(converted("Mm", affine, false), "0.001 * x");
  EXPECT_EQ(converted("degC", affine, true), "273.15 + 1 * x");
  EXPECT_EQ(converted("degC", affine, false), "-273.15 + 1 * x");
  EXPECT_EQ(converted("degC", linear, true), "1 * x");
}

TEST(ApplyOrOp, TheConstantIsTheFirstOfTwoOperands) {
  // With two constants the operation is computed at once: 5 - 2 = 3, not -3. With a variable the
  // same order is kept in an operator expression.
  EXPECT_EQ(apply_or_op(OpId::Subtract, 5.0, Constant(2.0)), Expression(Constant(3.0)));
  EXPECT_EQ(printed(apply_or_op(OpId::Subtract, 5.0, var("x").expr())), "5 - x");
  EXPECT_THROW(apply_or_op(OpId::Negate, 5.0, var("x").expr()), lang::core::InvalidOpArity);
}

TEST(ConvertAffineUnit, OnlyAnAffineUnitBecomesFundamental) {
  auto const converted = [](char const* unit, ConversionType::Type type) {
    return outcome(
        [&] { return printed(convert_affine_unit(data2::core::Value(20, units2::core::Expr(unit)), type)); });
  };
  EXPECT_EQ(converted("degC", affine), "{293.15, 'K'}");
  // The number stays 20 because a difference of one degC equals one K; only the unit changes.
  EXPECT_EQ(converted("degC", linear), "{20, 'K'}");
  EXPECT_EQ(converted("mK", affine), "{20, 'mK'}");
  // The number 2 is neither of the two conversion types and must raise an error instead of being
  // treated as one of them.
  EXPECT_EQ(converted("degC", static_cast<ConversionType::Type>(2)),
            "std::invalid_argument: convert_affine_unit: unknown conversion type");
}

}  // namespace
}  // namespace test
