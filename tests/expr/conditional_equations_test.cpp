/*
 * Checks how an if in an equation section becomes residuals: one conditional residual for each
 * position in the branches, or only the branch taken where the condition is known. The cases
 * compare either the printed form of the translation, which also shows errors with their places,
 * or the values at given points. Mode charts are made from the same if syntax and then go through
 * the same translation. Tests that look at places or at shared conditions first switch on the
 * fixture's tagging or transforming, which must come before the translation.
 */
#include "equation_fixture.hpp"

namespace test {
namespace {

class ConditionalEquations : public Equations {
 protected:
  // yes and no are names for constants, so they test conditions that turn out constant in
  // translation, unlike a literal such as 1 < 2.
  ConditionalEquations() {
    define("yes", "true");
    define("no", "false");
    define("Ron", "{10, 'Ohm'}");
    define("Roff", "{1, 'MOhm'}");
  }

  /// The equation of a mode chart that begins at 7:3, with the branches of an if as its modes.
  TranslatedEqnItems translateModes(std::string const& text) const {
    brf::Location const begin({}, {7, 3});
    Expr const chart = ModechartEqnExpr(compiler.read(text).get<IfExpr>(), brf::Range(begin, begin));
    return translate_equations(compiler.translator(), {EqnItem(chart)});
  }
};

TEST_F(ConditionalEquations, TheFirstBranchThatHoldsGivesTheResidual) {
  expect_at(
      "if v > {700, 'mV'} then v - {0.7, 'V'} == Ron * i elseif v > 0 then v == Roff * i else v == 0 end",
      {{{{"v", "0.9"}, {"i", "20"}}, "{0, 'V'}"},
       {{{"v", "0.9"}, {"i", "50"}}, "{-0.3, 'V'}"},
       {{{"v", "0.5"}, {"i", "0.0005"}}, "{0, 'V'}"},
       {{{"v", "0.5"}, {"i", "0.002"}}, "{-1.5, 'V'}"},
       {{{"v", "-2"}, {"i", "0"}}, "{-2, 'V'}"}});
}

TEST_F(ConditionalEquations, ResidualsOfDifferentUnitsKeepTheirNumbersAndLoseTheUnit) {
  // The numbers are those of V and A: 5 - 1000 = -995 in one branch, and 5 mA gives 0.005 in the
  // other.
  expect_at("if c then v == {1, 'kV'} else i == 0 end",
            {{{{"c", "true"}, {"v", "5"}}, "-995"}, {{{"c", "false"}, {"i", "5"}}, "0.005"}});
}

TEST_F(ConditionalEquations, ResidualsOfDifferentShapesBecomeColumns) {
  // 7 minus the 2x3 matrix is [6, 5, 4; 3, 2, 1], which read column by column is 6, 3, 5, 2, 4, 1.
  // Both branches have six elements, so they fit as columns although their shapes differ. Equal
  // shapes, as in the next case, are kept.
  expect_at("if c then x == [1, 2, 3; 4, 5, 6] else x == [1, 2; 3, 4; 5, 6] end",
            {{{{"c", "true"}, {"x", "7"}}, "[6; 3; 5; 2; 4; 1]"},
             {{{"c", "false"}, {"x", "7"}}, "[6; 4; 2; 5; 3; 1]"}});
  expect_at("if c then x == [1, 2] else x == [3, 4] end", {{{{"c", "false"}, {"x", "7"}}, "[4, 3]"}});
}

TEST_F(ConditionalEquations, ConditionsKnownBeforehandSelectABranch) {
  expect_forms({
      // What the front end rules out is never translated.
      {"if 1 < 2 then x == 1 elseif bad then bad else bad end", "x - 1"},
      {"if false then bad elseif 2 then x == 2 elseif bad then bad else bad end", "x - 2"},
      {"if c then x == 1 elseif true then x == 2 else bad end", "if c[0] then x - 1 else x - 2 end"},
      {"if false then bad elseif 0 then bad end", ""},
      // A condition that only turns out constant has all its branches checked.
      {"if yes then x == 1 else x == 2 end", "x - 1"},
      {"if no then x == 1 elseif c then x == 2 else x == 3 end", "if c[0] then x - 2 else x - 3 end"},
      {"if yes then x == 1 else x == bad end", "InvalidFunctionOrValue(bad) @1:30"},
      {"if yes then x == 1 else u3 == w3 end", "InconsistentIfEquationSizes(1x1, 3x1) @1:1"},
  });
}

TEST_F(ConditionalEquations, BranchesMustMatch) {
  // Branches are compared from the last one backwards: with 1, 2 and 1 equations the error is (2,
  // 1), not (1, 2). A missing else counts as a branch without equations, and assertions are not
  // counted. Columns need equally many elements, so 2x1 against 3x1 is refused.
  expect_forms({
      {"x == y;  if c then x == 1; u3 == 0 else x == 1; y == 2; z == 3 end",
       "InconsistentIfExpressions \"The number of expressions is 2 in one branch, but 3 in the branches "
       "after it.\" @1:10"},
      {"if c then x == 1 end", "InconsistentIfExpressions(1, 0) @1:1"},
      {"if c then x == 1 elseif d then x == 1; y == 1 else x == 1 end",
       "InconsistentIfExpressions(2, 1) @1:1"},
      {"if c then assert(p) else x == 1 end", "InconsistentIfExpressions(0, 1) @1:1"},
      {"if c then x == 1 else assert(p) end", "InconsistentIfExpressions(1, 0) @1:1"},
      {"if c then x == [1; 2] else u3 == w3 end", "InconsistentIfEquationSizes(2x1, 3x1) @1:1"},
  });
}

TEST_F(ConditionalEquations, AConditionIsOneNumberWithoutDimension) {
  // Any nonzero number holds, even a negative one: y = -0.5 gives 5 - 1 = 4, and y = 0 gives 5 - 2
  // = 3.
  expect_at("if y then x == 1 else x == 2 end",
            {{{{"y", "-0.5"}, {"x", "5"}}, "4"}, {{{"y", "0"}, {"x", "5"}}, "3"}});
  // The place is that of the condition, not of the if around it. In the last case 2 > 1 selects
  // the inner branch, so q.r is not looked at and the unit of {1, 'm'} is the mistake.
  expect_forms({
      {"if v then x == 1 end", "InvalidPredicate({double, 'V'}) @1:4 <- IdentifierType(v, {double, 'V'})"},
      {"if c then elseif u3 > w3 then end",
       "InvalidPredicate(3x1 logical) @1:18"
       " <- IdentifierType(u3, {3x1 double, 'm'}) <- IdentifierType(w3, {3x1 double, 'm'})"},
      {"if [] then end", "InvalidPredicate(0x0 double) @1:4"},
      {"if (if c then p; q else q; p end) then end", "IncorrectNumberOfExpressionsInList(1, 2) @1:5"},
      {"if (if 2 > 1 then {1, 'm'} else q.r end) then x == 1 else x == 2 end",
       "InvalidPredicate({double, 'm'}) @1:5"},
  });
}

TEST_F(ConditionalEquations, EqualBranchesNeedNoConditionWhereverTheyWereWritten) {
  // Tagged with their places, the two texts y + 1 differ in column. They must still count as
  // equal, or the first residual would keep a needless condition.
  tagRanges();
  expect_forms({{"if c then x == y + 1; z == 1 else x == y + 1; z == 2 end",
                 "x - (y + 1); if c[0] then z - 1 else z - 2 end"}});
}

TEST_F(ConditionalEquations, AConditionUsedTwiceIsTransformedOnceInsideItsOrigin) {
  tagRanges();
  showTransform();
  expect_forms({{"if c then x == 1 else x == 2 end", "if c[0] then x - 1 else x - 2 end"},
                {"if yes then x == 1; y == 1 else x == 2; y == 2 end", "x - 1; y - 1"}});
  // In the first case one residual uses the condition, and in the second the condition is known,
  // so there is nothing to share.
  EXPECT_EQ(transformCalls, 0);

  auto const items = translateEquations("if c then x == 1; y == 1 else x == 2; y == 2 end");
  EXPECT_EQ(transformCalls, 1);
  for (auto const& residual : items.get<TypedExpressionList>().exprs()) {
    // Both residuals hold the same transformed condition. The tag with its origin lies outside the
    // shared part, so the place, column 4, can be read without looking into it.
    auto const& condition = residual.expr().get<kel::core::Conditional>().operands()[0];
    EXPECT_EQ(printed(condition), "shared(c[0])");
    EXPECT_EQ(condition.get<kel::core::Tag>().data().get<kel::core::Origin>().range().begin.column, 4U);
  }
}

TEST_F(ConditionalEquations, EachModeOfAChartGivesItsResiduals) {
  // In mode 1, 2 - 10 * 0.2 = 0. In the other mode, i = 0.005 mA gives 2 - 1e6 * 5e-6 = -3, and x
  // == 0 leaves the value of x itself.
  auto const modes = translateModes("if n == 1 then v == Ron * i; x == 1 else v == Roff * i; x == 0 end");
  EXPECT_EQ(valuesAt(modes, {{"n", "1"}, {"v", "2"}, {"i", "200"}, {"x", "1"}}), "{0, 'V'}; 0");
  EXPECT_EQ(valuesAt(modes, {{"n", "2"}, {"v", "2"}, {"i", "0.002"}, {"x", "0"}}), "{0, 'V'}; 0");
  EXPECT_EQ(valuesAt(modes, {{"n", "2"}, {"v", "2"}, {"i", "0.005"}, {"x", "1"}}), "{-3, 'V'}; 1");
}

TEST_F(ConditionalEquations, ModesThatDoNotMatchAreTheChartsMistake) {
  // What is wrong between modes is placed at the chart, a missing else included, but an unknown
  // name inside one mode keeps its own place.
  expect_cases({{"if c then x == 1 else u3 == w3 end", "InconsistentModechartEqn @7:3"},
                {"if c then x == 1 end", "InconsistentModechartEqn @7:3"},
                {"if c then x == bad end", "InvalidFunctionOrValue(bad) @1:16"}},
               [&](std::string const& text) { return printed(translateModes(text)); });
}

}  // namespace
}  // namespace test
