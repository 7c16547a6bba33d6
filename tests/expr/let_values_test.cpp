/*
 * Checks let-expressions as values: the scope of the names, binding by position, transforms and
 * assertions. Most cases are a text and the value or error it must give, so a change in which
 * error is found first shows up here as well.
 */
#include "value_fixture.hpp"

namespace test {
namespace {

class LetValues : public ValueTranslation {};

// Inner names hide outer ones, so (let two = 5 in two end) * two is 5 * 2. A branch ruled out by a
// constant condition does not count for cycles, but with x > 0 both branches do. Cycles and
// duplicates are reported ahead of a bad condition or an undefined name, and a declaration nobody
// uses is still translated.
TEST_F(LetValues, DeclarationsAreVisibleInAnyOrderAndOnlyInside) {
  expect_outcomes(
      {{"let b = a + 1; a = 2 in a; b end", "2; 3"},
       {"let in two end", "2"},
       {"(let two = 5 in two end) * two", "10"},
       {"let y = two; two = 5 in y end", "5"},
       {"let a = 1 in (let a = 2 in a end) + a end", "3"},
       {"let a = let a = 4 in a end in a end", "4"},
       {"let r = row in r(end) end", "30"},
       {"let z = if 2 < 1 then y else 1 end; y = z in y end", "1"},
       {"let a = if true then 1 else a end in a end", "1"},
       {"let a = if x > 0 then 1 else a end in a end", "CyclicDependencyInLetDeclarations(a) @1:5"},
       {"let a = if 'x' then a else 2 end in a end", "CyclicDependencyInLetDeclarations(a) @1:5"},
       {"let a = if 'x' then 1 else 2 end; a = 3 in a end", "DuplicateIdentifiersInLet(a) @1:35"},
       {"(let a = 1 in a end) + a", "InvalidFunctionOrValue(a) @1:24"},
       {"let unused = nope in 1 end", "InvalidFunctionOrValue(nope) @1:14"},
       {"let a = nope; a = 2 in a end", "DuplicateIdentifiersInLet(a) @1:15"}});
}

// A function call may give more values than there are names, and the rest is dropped. Other
// expressions must match the count exactly, so a single name for both fails. A ~ counts as a name:
// three places ask divide for three values.
TEST_F(LetValues, AListOfNamesTakesTheValuesByPosition) {
  expect_outcomes(
      {{"let [q, r] = divide(7, 2) in 10 * q + r end", "31"},
       {"let [~, r] = divide(7, 2) in r end", "1"},
       {"let q = divide(7, 2) in q end", "3"},
       {"let [a, b] = both in b end", "2"},
       {"let [a, b] = if two > 1 then 5; 6 else 7; 8 end in b end", "6"},
       {"let [a, ~, ~] = divide(7, 2) in a end",
        "InsufficientNumberOfReturnValues \"The number of values requested is 3, but the expression "
        "yields only 2.\" @1:5"},
       {"let a = none in 1 end", "InsufficientNumberOfReturnValues(1, 0) @1:5"},
       {"let a = both in a end", "IncorrectNumberOfExpressionsInList(1, 2) @1:5"},
       {"let [a, b] = let in 1; 2; 3 end in b end",
        "IncorrectNumberOfExpressionsInList \"The number of expressions must be 2, but it is 3.\" @1:5"},
       {"let a = {b = 1} in 1 end", "InvalidFieldValueArray @1:5"}});

  // The let is built by hand with an empty list of names, and the count of names must be positive.
  LetExpr const nameless({IdListValuePair({}, read("1"), {})}, {}, {});
  EXPECT_THROW(translator()(Expr(nameless), 1), brf::Positive<unsigned long>::NonPositiveValueFound);
}

// The numbers show the order and the count: b is t1(2), c is t2, and using c twice does not
// transform it again. The value skipped by ~ takes no number.
TEST_F(LetValues, EachBoundValueIsTransformedOnce) {
  int count = 0;
  compiler.transform = [&](auto const& value) {
    return kel::core::PathCall(IdPath("t" + std::to_string(++count)), {value});
  };
  expect_built({{"let [~, b] = both; c = b + x in c + c end", "t2(t1(2) + x) + t2(t1(2) + x)"}});
}

TEST_F(LetValues, AssertionsGuardTheValue) {
  expect_outcomes({{"let a = x in a; assert(a > 0, 'low') end", "1"},
                   {"2 * let a = x in assert(a > 1, 'low'); a end", "UserMessage \"low\""}},
                  {{"x", "1"}});
}

// The == in the declaration is a comparison, which yields 1 for x at 1, so the residual is 1 - (5
// + 1).
TEST_F(LetValues, DeclarationsAmongEquationsAreStillValues) {
  expect_residuals({{"let same = x == 1 in x == 5 + same end", "-5"}}, {{"x", "1"}});
}

}  // namespace
}  // namespace test
