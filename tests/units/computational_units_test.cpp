/*
 * Checks which unit ComputationalUnits picks for a given unit, and how ExprCommonUnit uses that
 * choice to bring two different units together. The object is built from a time unit and takes
 * further units through add; each registration then answers for its whole dimension, while other
 * dimensions fall back to a short SI unit. Picks and exceptions are both compared as printed text.
 * Copies answer independently, and a refused registration leaves the object as it was.
 */
#include "korvane/common_unit.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

using unit_manager::UnitExpression;

// A refusal comes back from outcome as text, so tables can list refused units such as degC beside
// ordinary answers.
std::string chosen(ComputationalUnits const& units, std::string const& unit) {
  return outcome([&] { return units.computationalUnit(UnitExpression(unit)).convertToString(); });
}

TEST(ComputationalUnits, ADimensionHasItsRegisteredUnitOrElseTheShortestOfTheSI) {
  ComputationalUnits units(UnitExpression("ms"));
  for (char const* unit : {"km", "N*m", "kN/m^2"}) units.add(UnitExpression(unit));
  EXPECT_EQ(units.timeUnit(), UnitExpression("ms"));

  // N*m is registered, yet kW*hr gives J, since one factor beats two for the same unit. Affine
  // units are refused even inside a product or quotient such as degC/s.
  for (auto const& [unit, expected] : Cases{
           {"hr", "ms"},
           {"mi", "km"},
           {"lbf", "N"},
           {"kg*m/s^2", "N"},
           {"km/hr", "m/s"},  // a registration speaks for its own dimension alone
           {"kW*hr", "J"},    // the same as the registered unit, in fewer factors
           {"bar", "kN/m^2"},
           {"kHz", "1/s"},  // a name must be shorter to win
           {"deg", "1"},
           {"degC", "InvalidAffineInUnits(degC)"},
           {"degC/s", "InvalidAffineInUnits(degC/s)"},
       }) {
    EXPECT_EQ(chosen(units, unit), expected) << unit;
  }
}

TEST(ComputationalUnits, ARegistrationReplacesEarlierAnswersOfItsOwnCopyAlone) {
  ComputationalUnits const original(UnitExpression("s"));
  ComputationalUnits copy = original;
  // Asking before the add matters: an answer remembered here must be dropped when km is
  // registered, or the next query would still say m.
  EXPECT_EQ(chosen(copy, "mi"), "m");
  copy.add(UnitExpression("km"));
  EXPECT_EQ(chosen(copy, "mi"), "km");
  EXPECT_EQ(chosen(original, "mi"), "m");
}

TEST(ComputationalUnits, ARefusedUnitChangesNothing) {
  EXPECT_EQ(raised([] { ComputationalUnits{UnitExpression("degC")}; }), "InvalidAffineInUnits(degC)");

  ComputationalUnits units(UnitExpression("ms"));
  // The start unit ms already holds the time dimension, so hr is a duplicate; the message names
  // the refused unit first and the holder second.
  EXPECT_EQ(raised([&] { units.add(UnitExpression("hr")); }), "DuplicateUnitInComputationalUnits(hr, ms)");
  EXPECT_EQ(raised([&] { units.add(UnitExpression("degF")); }), "InvalidAffineInUnits(degF)");
  EXPECT_EQ(chosen(units, "hr"), "ms");
  EXPECT_EQ(chosen(units, "mK"), "K");
}

TEST(ComputationalUnits, TimeMayHaveNoDimension) {
  EXPECT_EQ(chosen(ComputationalUnits(UnitExpression("1")), "kN"), "N");
}

TEST(ExprCommonUnit, DifferentUnitsMeetInTheComputationalUnitOfTheFirst) {
  ComputationalUnits units(UnitExpression("s"));
  units.add(UnitExpression("km"));
  std::string heard;
  // The listener is optional; the instance without one has to give the same results.
  ExprCommonUnit const silent(units);
  ExprCommonUnit const common(units,
                              [&](auto const&... unit) { ((heard += unit.convertToString() + " "), ...); });

  struct Case {
    char const *first, *second, *expected, *heard;
  };
  // Equal units pass through untouched, even affine ones. Otherwise the first unit decides: hr
  // with mi gives s, so differing dimensions are not refused here. The listener hears both units
  // and the result, and nothing when either unit is affine.
  for (Case const& row : std::vector<Case>{
           {"mi", "mi", "mi", ""},
           {"degC", "degC", "degC", ""},
           {"mi", "m", "km", "mi m km "},
           {"hr", "mi", "s", "hr mi s "},
           {"degF", "degC", "InvalidAffineInUnits(degF)", ""},
           {"K", "degC", "InvalidAffineInUnits(degC)", ""},
       }) {
    units2::core::Expr const first(row.first), second(row.second);
    EXPECT_EQ(outcome([&] { return printed(common(first, second)); }), row.expected);
    EXPECT_EQ(outcome([&] { return printed(silent(first, second)); }), row.expected);
    EXPECT_EQ(std::exchange(heard, ""), row.heard);
  }
}

}  // namespace
}  // namespace test
