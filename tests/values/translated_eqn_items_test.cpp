/*
 * Checks the lists that equation translation collects: typed expressions, and items that are
 * either residuals or assertions. Joining two sets of items can change their form, as assertions
 * move into the residuals they meet. Throughout, operands and earlier copies must keep their
 * content, although lists may share storage.
 */
#include "support/samples.hpp"

namespace test {
namespace {

TEST(TypedExpressionList, AppendingLeavesEveryOtherHolderAlone) {
  auto const elements = vars("x");
  TypedExpressionList const original(elements);
  TypedExpressionList list = original;
  // Equal data pointers show that construction and copying share one buffer, so appending has to
  // detach first.
  EXPECT_EQ(list.exprs().data(), elements.data());

  (list += var("y")) += TypedExpressionList();
  // Here the source is the list being grown, so its elements must survive the growth.
  list += list;
  EXPECT_EQ(list.exprs(), vars("x y x y"));
  EXPECT_EQ(original.exprs(), vars("x"));
  EXPECT_EQ(elements, vars("x"));
}

TEST(TranslatedEqnItems, Prints) {
  EXPECT_EQ(printed(TranslatedEqnItems()), "{}");
  EXPECT_EQ(printed(residuals("x y")), "{x : double; y : double}");
  EXPECT_EQ(printed(TranslatedEqnItems(Asserts())), "{}");
  EXPECT_EQ(printed(TranslatedEqnItems(checks("p q"))), "{\n  assert(p)\n  assert(q)\n}");
}

TEST(TranslatedEqnItems, EveryResidualCarriesAllAssertionsThatItMeets) {
  auto const carrying = [](char const* name) {
    // The assertions wrap the expression itself, and each residual gets the complete list p q, not
    // a share of it.
    return TypedExpression(var(name).type(), kel::core::Assertion(var(name).expr(), checks("p q")));
  };
  TranslatedEqnItems const both = TypedExpressionList({carrying("x"), carrying("y")});
  struct Case {
    TranslatedEqnItems a, b, expected;
  };
  // Mixed operands give the same result in either order. Empty operands decide the form:
  // assertions joined with no residuals stay assertions, while an empty assertion list joined with
  // empty residuals gives residuals.
  for (auto const& [a, b, expected] : std::vector<Case>{
           {residuals("x"), residuals("y z"), residuals("x y z")},
           {checks("p"), checks("q"), checks("p q")},
           {residuals("x y"), checks("p q"), both},
           {checks("p q"), residuals("x y"), both},
           {residuals("x"), Asserts(), residuals("x")},
           {residuals(""), checks("p"), checks("p")},
           {Asserts(), residuals(""), residuals("")},
       }) {
    // Printing both operands before and after reveals any change made through shared storage.
    std::string const before = printed(a) + printed(b);
    EXPECT_EQ(cat(a, b), expected);
    EXPECT_EQ(append(a, b, {}), expected);
    EXPECT_EQ(printed(a) + printed(b), before);
  }
}

TEST(TranslatedEqnItems, AppendTakesTheFirstOutputOfACall) {
  TranslatedEqnItems const items = residuals("x");
  auto const appended = [&](TranslatedExpr const& value) {
    return outcome([&] { return printed(append(items, value, place(3, 7))); });
  };
  EXPECT_EQ(appended(Outputs(vars("a b c"))), "{x : double; a : double}");
  EXPECT_EQ(appended(host_outputs("a ~")), "{x : double; a : double}");
  // A missing first output is an error; the present second one is not used in its place.
  EXPECT_EQ(appended(host_outputs("~ b")), "UnsupportedTypeFromHostcalc(1) @3:7");
  EXPECT_EQ(appended(record({{"a", "y"}})), "InvalidFieldValueArray @3:7");
  EXPECT_EQ(items, residuals("x"));
}

}  // namespace
}  // namespace test
