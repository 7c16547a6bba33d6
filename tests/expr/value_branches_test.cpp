#include "value_fixture.hpp"

namespace test {
namespace {

class ValueBranches : public ValueTranslation {
 protected:
  /// The outcome of each pair "a else b" is that with a taken, and that with b taken.
  void expect_merged(Cases const& cases) const {
    expect_cases(cases, [&](std::string const& branches) {
      auto const result = translator()(read("if on then " + branches + " end"), 1);
      return valuesOf(result, {{"on", "true"}}) + " or " + valuesOf(result, {{"on", "false"}});
    });
  }
};

TEST_F(ValueBranches, MeetInTheComputationalUnit) {
  expect_merged(
      {{"{2, 'km'} else {5, 'm'}", "{2000, 'm'} or {5, 'm'}"},
       {"{2, 'km'} else {3, 'km'}", "{2000, 'm'} or {3000, 'm'}"},
       {"{0, 'degC'} else {5, 'K'}", "InvalidAffineInUnits(degC) @1:1 <- IdentifierType(on, logical)"},
       {"{2, 'km'}; {1, 'min'} else {5, 'm'}; {1, 'hr'}",
        "{2000, 'm'}; {60, 's'} or {5, 'm'}; {3600, 's'}"}});

  compiler.units.add(unit_manager::UnitExpression("mm"));
  expect_merged({{"{2, 'm'} else {3, 'cm'}", "{2000, 'mm'} or {30, 'mm'}"}});
}

TEST_F(ValueBranches, APlainZeroTakesTheOtherUnit) {
  tagOrigins();
  define("zero", "0");
  expect_merged({{"0 else {5, 'km'}", "{0, 'm'} or {5000, 'm'}"},
                 {"{5, 'km'} else 0.0", "{5000, 'm'} or {0, 'm'}"},
                 {"zero else {5, 'm'}", "{0, 'm'} or {5, 'm'}"},
                 {"false else {5, 'm'}", "{0, 'm'} or {5, 'm'}"},
                 {"0 else {[1, 2], 'km'}", "{[0, 0], 'm'} or {[1000, 2000], 'm'}"},
                 {"0 else 0", "0 or 0"}});
}

TEST_F(ValueBranches, NothingElseChangesItsDimension) {
  define("zeros", "[0, 0]");
  expect_merged({{"1 else len", "InconsistentIfUnits(1, m) @1:1"},
                 {"len else NaN", "InconsistentIfUnits(m, 1) @1:1"},
                 {"{0, 'km'} else dur", "InconsistentIfUnits(km, s) @1:1"},
                 {"zeros else len", "InconsistentIfUnits(1, m) @1:1"},
                 {"1 - 1 else len", "InconsistentIfUnits(1, m) @1:1"},
                 {"x else len", "InconsistentIfUnits(1, m) @1:1"}});
}

TEST_F(ValueBranches, AScalarIsRepeatedAndOtherSizesMustAgree) {
  expect_merged({{"7 else [1; 2]", "[7; 7] or [1; 2]"},
                 {"[1, 2; 3, 4] else 7", "[1, 2; 3, 4] or [7, 7; 7, 7]"},
                 {"[1, 2] else [1; 2]", "InconsistentIfSizes(1x2, 2x1) @1:1"},
                 {"{[1, 2], 'm'} else [1; 2]", "InconsistentIfUnits(m, 1) @1:1"}});
}

TEST_F(ValueBranches, MeetInTheCommonDataType) {
  compiler.symbols.define("count", data2::core::Value(3));
  expect_merged({{"true else 2.5", "1 or 2.5"},
                 {"count else 2.5", "3 or 2.5"},
                 {"count else true", "3 or 1"},
                 {"true else false", "true or false"},
                 {"{true, 'W'} else {false, 'W'}", "{true, 'W'} or {false, 'W'}"},
                 {"{true, 'kW'} else {false, 'W'}", "{1000, 'W'} or {0, 'W'}"},
                 {"{count, 'm'} else {count, 'mm'}", "{3, 'm'} or {0.003, 'm'}"}});
}

}  // namespace
}  // namespace test
