/*
 * Checks the factors and offsets between units, and the refusals. Most tests are tables of Case
 * rows that go through expect_exactly, which asks between for the conversion of two unit texts.
 * The others look at failures, which test::raised turns into a line of text, and at the units that
 * a Context suggests.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "platform/brf/text.hpp"
#include "platform/units/unit_manager.hpp"
#include "support/raised.hpp"

namespace unit_manager {
namespace {

using std::numbers::pi;
using test::raised;

// A value v in `from` is factor * v + offset in `to`: 100 degC is 1.8 * 100 + 32 = 212 degF.
struct Case {
  char const* from;
  char const* to;
  double factor;
  double offset = 0;
};

UnitConversion between(char const* from, char const* to, bool withOffset = true) {
  return UnitExpression(from).getConversion(UnitExpression(to), withOffset);
}

void expect_exactly(std::vector<Case> const& cases) {
  for (auto const& [from, to, factor, offset] : cases) {
    // There is no tolerance here, so a factor that is off in its last bit fails the row.
    EXPECT_EQ(between(from, to).linear(), factor) << from << " to " << to;
    EXPECT_EQ(between(from, to).offset(), offset) << from << " to " << to;
  }
}

TEST(Conversion, PrefixesAreExact) {
  // Powers and roots apply to the prefix too: km^(1/3) is 1000^(1/3) = 10 times m^(1/3), and pm^5
  // in Gm^5 is (1e-12 / 1e9)^5 = 1e-105.
  expect_exactly({{"km", "m", 1000},
                  {"mm", "km", 1e-6},
                  {"cm^3", "l", 1e-3},
                  {"l", "m^3", 1e-3},
                  {"kOhm*mA", "V", 1},
                  {"ug", "kg", 1e-9},
                  {"GHz", "1/ns", 1},
                  {"pF", "F", 1e-12},
                  {"MPa", "bar", 10},
                  {"km^(1/3)", "m^(1/3)", 10},
                  {"km*psi", "m*psi", 1000},
                  {"pm^5", "Gm^5", 1e-105}});
}

TEST(Conversion, DerivedUnitsAreCoherent) {
  expect_exactly({{"N", "kg*m/s^2", 1},
                  {"Pa", "N/m^2", 1},
                  {"J", "N*m", 1},
                  {"W", "J/s", 1},
                  {"C", "A*s", 1},
                  {"V", "W/A", 1},
                  {"F", "C/V", 1},
                  {"Ohm", "V/A", 1},
                  {"S", "1/Ohm", 1},
                  {"Wb", "V*s", 1},
                  {"T", "Wb/m^2", 1},
                  {"H", "Wb/A", 1},
                  {"Hz", "1/s", 1},
                  {"rad", "1", 1}});
}

TEST(Conversion, OtherUnitsFollowTheirLegalDefinitions) {
  expect_exactly({{"in", "m", 0.0254},
                  {"ft", "in", 12},
                  {"mi", "ft", 5280},
                  {"mi", "m", 1609.344},
                  {"mi/hr", "m/s", 0.44704},
                  {"hr", "min", 60},
                  {"day", "s", 86400},
                  {"lbm", "kg", 0.45359237},
                  {"lbf", "N", 4.4482216152605},
                  {"psi", "Pa", 6894.7572931683613367},
                  {"psi", "lbf/in^2", 1},
                  {"atm", "bar", 1.01325},
                  {"kW*hr", "MJ", 3.6},
                  {"rev", "rad", 2 * pi},
                  {"rev", "deg", 360},
                  {"rpm", "rev/min", 1},
                  {"rpm", "deg/s", 6}});
}

TEST(Conversion, TheOffsetBelongsToATemperatureAlone) {
  // The offset is counted in the target unit, after the factor: 0 degF is -32 * 5 / 9 = -160 / 9
  // degC. In a quotient or a power degC counts as a difference, so those rows keep the default
  // offset of 0.
  expect_exactly({{"degC", "K", 1, 273.15},
                  {"mK", "degC", 1e-3, -273.15},
                  {"degC", "degF", 1.8, 32},
                  {"degF", "degC", 5.0 / 9, -160.0 / 9},
                  {"degC/s", "K/s", 1},
                  {"degC^2", "K^2", 1},
                  {"1/degF", "1/K", 1.8}});
  // This sum is rounded, so a few last bits may differ: (212 + 459.67) * 5 / 9 = 373.15.
  EXPECT_DOUBLE_EQ(212 * between("degF", "K").linear() + between("degF", "K").offset(), 373.15);
  EXPECT_FALSE(between("degC", "K").identity());
  EXPECT_TRUE(between("degC", "K", false).identity());
}

TEST(Conversion, NeedsOneDimensionAndAFactorInRange) {
  EXPECT_EQ(raised([] { between("m/s", "m"); }), "IncommensurateConversion(m/s, m)");
  // Each unit alone fits a double, as 1e300 or 1e-300, but the factor between them is 1e600 one
  // way and 1e-600 the other, which a double cannot hold.
  EXPECT_EQ(raised([] { between("km^100", "mm^100"); }), "ConversionOutOfRange(km^100, mm^100)");
  EXPECT_EQ(raised([] { between("mm^100", "km^100"); }), "ConversionOutOfRange(mm^100, km^100)");
}

TEST(UnitExpression, AnAffineFactorIsRefused) {
  auto const enforce = [](char const* text) {
    auto const refusal = [] { return brf::MessageException({brf::MessageId("test:Affine"), {}}); };
    return raised([&] { enforce_affine_unit(UnitExpression(text), refusal); });
  };
  EXPECT_EQ(enforce("degC"), "Affine");
  EXPECT_EQ(enforce("W/degF"), "Affine");
  // The two degC cancel, which leaves K.
  EXPECT_EQ(enforce("K*degC/degC"), "nothing");
}

TEST(UnitExpression, AFailedProductChangesNothing) {
  UnitExpression unit("km^100");
  // The operand is the object itself, and km^200 would be 1e600. The refusal must leave both the
  // text and the factor as they were, or the two would no longer agree.
  EXPECT_EQ(raised([&] { unit *= unit; }), "UnitOutOfRange(km^200)");
  EXPECT_EQ(unit.convertToString(), "km^100");
  EXPECT_EQ(unit.getFundamentalConversion().linear(), 1e300);
}

TEST(Context, SuggestsTheNamedSIUnit) {
  std::vector<std::pair<char const*, char const*>> const cases = {
      {"lbf", "N"}, {"W/A", "V"},  {"N*m", "J"},  {"J/hr", "W"}, {"bar", "Pa"}, {"V/A", "Ohm"}, {"C/V", "F"},
      {"g", "kg"},  {"degF", "K"}, {"rpm", "Hz"}, {"cd", "cd"},  {"m^3", ""},   {"m/s", ""},    {"deg", ""}};
  for (auto const& [text, expected] : cases) {
    std::vector<UnitExpression> suggestions;
    Context::standard().suggestUnits(
        to_unit_expression(Context::standard(), brf::BasicTableString<char>(text)), suggestions);
    // An empty expectation means that no unit is suggested; a second suggestion would show up
    // after a space.
    EXPECT_EQ(brf::join(suggestions, " ", &UnitExpression::convertToString), expected);
  }
}

}  // namespace
}  // namespace unit_manager
