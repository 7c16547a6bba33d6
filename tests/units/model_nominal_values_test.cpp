/*
 * Checks how ModelNominalValues answers for a unit from the values entered so far. A dimension
 * with its own entry is answered by converting that entry; any other is composed from the entries
 * of the fundamental dimensions, with 1 standing in where none was entered. Answers are rounded to
 * fifteen digits and must stay positive. Refused entries leave the object unchanged, and copies
 * are independent.
 */
#include "korvane/model_nominal_values.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/brf/positive.hpp"
#include "support/raised.hpp"

namespace korvane::compiler::core {
namespace {

using unit_manager::UnitExpression;
using Kind = ModelNominalValues::Kind;
using Underflow = brf::Positive<double>::NonPositiveValueFound;

// Entries are added in the order given, and a second entry for the same dimension would throw.
ModelNominalValues nominals(std::vector<std::pair<double, char const*>> const& entries) {
  ModelNominalValues values;
  for (auto const& [value, unit] : entries) values.add(UnitExpression(unit), value);
  return values;
}

double value_in(ModelNominalValues const& values, char const* unit) {
  return values.nominalValue(UnitExpression(unit)).value;
}

TEST(NominalValues, ComeFromTheOwnDimensionOrAreComposedOfTheFundamentalOnes) {
  auto const values = nominals({{2, "km"}, {4, "ms"}, {3, "bar"}});
  struct Case {
    char const* asked;
    double value, userValue;
    char const* unit;
    Kind kind;
  };
  // value is in the unit asked for, userValue in the unit reported beside it. For m/s, 2 km over 4
  // ms is 0.5 km/ms, or 500,000 m/s. For kN, mass has no entry and counts as 1 kg, so 1 * 2 / 4^2
  // = 0.125 kg*km/ms^2, which is 125,000 kN.
  for (Case const& row : std::vector<Case>{
           {"m", 2000, 2, "km", Kind::Entered},
           {"cm", 200'000, 2, "km", Kind::Entered},
           {"kN/m^2", 300, 3, "bar", Kind::Entered},
           {"m/s", 500'000, 0.5, "km/ms", Kind::Composed},
           {"km/hr", 1'800'000, 0.5, "km/ms", Kind::Composed},
           {"kN", 125'000, 0.125, "kg*km/ms^2", Kind::Composed},
           {"mA", 1000, 1, "A", Kind::Composed},
           {"1", 1, 1, "1", Kind::Composed},
       }) {
    SCOPED_TRACE(row.asked);
    auto const result = values.nominalValue(UnitExpression(row.asked));
    EXPECT_DOUBLE_EQ(result.value, row.value);
    EXPECT_DOUBLE_EQ(result.userValue, row.userValue);
    EXPECT_EQ(result.unit.base(), UnitExpression(row.unit).base());
    EXPECT_EQ(result.kind, row.kind);
  }
}

TEST(NominalValues, KeepFifteenDigitsUnlessTheyAreWhole) {
  // The product 3 * 0.1 is slightly above 0.3 in binary, and rounding to fifteen digits removes
  // the excess.
  EXPECT_EQ(value_in(nominals({{3 * 0.1, "m"}}), "m"), 0.3);
  EXPECT_EQ(value_in(nominals({{1.0 / 3, "m"}}), "m"), 0.333333333333333);
  EXPECT_EQ(value_in(nominals({{2.0 / 3, "km"}}), "m"), 666.666666666667);
  // This whole number has sixteen digits and would be altered by rounding, so it is kept exactly.
  // The next value has a fraction and is rounded to fifteen digits.
  EXPECT_EQ(value_in(nominals({{1234567890123456, "m"}}), "m"), 1234567890123456);
  EXPECT_EQ(value_in(nominals({{123456789012344.5, "m"}}), "m"), 123456789012345);
  // The smallest positive double must survive the rounding and not collapse to zero.
  EXPECT_EQ(value_in(nominals({{5e-324, "m"}}), "m"), 5e-324);
  // Only value is rounded; userValue returns the entered number exactly.
  EXPECT_EQ(nominals({{1.0 / 3, "m"}}).nominalValue(UnitExpression("m")).userValue, 1.0 / 3);
}

TEST(NominalValues, AnEntryReplacesEarlierAnswersOfItsOwnCopyAlone) {
  auto const original = nominals({{2, "m"}});
  ModelNominalValues copy = original;
  // Time has no entry yet, so the answer is 2 / 1. The entry of 4 s must displace this composed
  // answer and give 2 / 4 = 0.5.
  EXPECT_EQ(value_in(copy, "m/s"), 2);
  copy.add(UnitExpression("s"), 4);
  EXPECT_EQ(value_in(copy, "m/s"), 0.5);
  EXPECT_EQ(value_in(original, "m/s"), 2);
}

TEST(NominalValues, ARefusedEntryChangesNothing) {
  auto values = nominals({{2, "km"}});
  auto const adding = [&](double value, char const* unit) {
    return test::raised([&] { values.add(UnitExpression(unit), value); });
  };
  // NaN is neither below nor equal to zero, yet it must be refused like the other two.
  for (double const value : {0.0, -1.0, std::nan("")})
    EXPECT_EQ(adding(value, "kg"), "NegativeNominalValue(kg)");
  // Both the number and the unit are unacceptable here; the affine unit is what gets reported.
  EXPECT_EQ(adding(-1, "degC"), "InvalidAffineInNominalValues(degC)");
  EXPECT_EQ(adding(5, "mi"), "DuplicateUnitInModelNominalValues(mi, km)");
  // The entry is positive as given, but 1e-320 ps is 1e-332 s, which underflows to zero.
  EXPECT_THROW(values.add(UnitExpression("ps"), 1e-320), Underflow);

  // Mass, time and temperature still count as 1 and length as 2000 m, so none of the refused
  // entries was kept.
  EXPECT_EQ(value_in(values, "kg*m*K/s"), 2000);
  EXPECT_EQ(test::raised([&] { value_in(values, "degF"); }), "InvalidAffineInNominalValues(degF)");
}

TEST(NominalValues, AnAnswerIsNeverZero) {
  auto const values = nominals({{1e-200, "m"}, {1e-200, "kg"}, {1e-320, "s"}});
  // The first two products would be 1e-400, and 1e-320 s is 1e-329 Gs. All lie below the smallest
  // double, so an exception replaces the zero.
  for (char const* unit : {"m^2", "kg*m", "Gs"}) EXPECT_THROW(value_in(values, unit), Underflow) << unit;
}

}  // namespace
}  // namespace korvane::compiler::core
