/*
 * Checks subscripts and concatenation on typed expressions by building each one, evaluating it and
 * comparing the text of the value or the failure. Subscripts go through an Indexer, and
 * concatenation goes through the fixture's translator, which decides how units combine. The last
 * test separates building an expression from evaluating it.
 */
#include "fixture.hpp"
#include "platform/kel/assert.hpp"

namespace data2::kel::testing {
namespace {

using Arrays = Typing;

// Each subscript is wrapped in a tag, so these cases also show that the indexer sees through tags.
TypedExpression at(TypedExpression const& array, auto const&... subscripts) {
  return Indexer()(array, TypedExpressions1({tagged(subscripts)...}));
}

// Keeps the type and wraps the expression in an assertion on the constant false, so evaluating it
// fails or warns according to the type given.
TypedExpression with_failing_assertion(TypedExpression const& typed, lang::core::AssertType type) {
  ::kel::core::Assert const never(lang::core::Constant(false), type, brf::MessageId("test:Never"),
                                  lang::core::QuotedString(u"never"), {});
  return {typed.type(),
          ::kel::core::Assertion(typed.expr(), ::kel::core::Vector<::kel::core::Assert>{never})};
}

TEST_F(Arrays, SubscriptsCountFromOneInColumnMajorOrder) {
  // Stored by columns, the rows are 1 3 5 and 2 4 6, so subscripts 2 and 3 give 6, and 3 alone
  // gives 3.
  auto const a = matrix({2, 3}, {1, 2, 3, 4, 5, 6}, "m");
  auto const row = matrix<int>({1, 3}, {7, 8, 9});
  // With two subscripts, the second covers the remaining dimensions folded together, 2 x 2 = 4
  // positions, so end is 4.
  auto const cube = matrix(ArraySize({1, 2, 2, 1, 1}), {1, 2, 3, 4});
  // i is the zero-based position of the subscript that contains end, and count is how many
  // subscripts there are.
  auto const end = [](TypedExpression const& x, std::size_t i, std::size_t count) {
    return ExprEndState(x.type().size(), i, count).end({});
  };
  // A vector subscript on a vector keeps the direction of the indexed array, whereas on a matrix,
  // or with a matrix as subscript, the result takes the shape of the subscript. The ratio 0.002
  // km/m is 2 once its units cancel.
  expect_values({
      CASE(at(a, q(3.0)), "{3, 'm'}"),
      CASE(at(a, q(2), q(3UL), q(1.0)), "{6, 'm'}"),
      CASE(at(a, variable("k"), matrix({2, 1}, {3, 1})), "{[6, 2], 'm'}"),
      CASE(at(a, ExprEndState(a.type().size(), 0, 2).colon({}), end(a, 1, 2)), "{[5; 6], 'm'}"),
      CASE(at(a, op(Id::Subtract, end(a, 0, 1), q(1.0))), "{5, 'm'}"),
      CASE(at(cube, q(1.0), end(cube, 1, 2)), "4"),
      CASE(at(a, matrix({2, 1}, {6, 1})), "{[6; 1], 'm'}"),
      CASE(at(row, matrix({2, 1}, {3, 1})), "[9, 7]"),
      CASE(at(Indexer()(row), matrix({1, 2}, {3, 1})), "[9; 7]"),
      CASE(at(row, op(Id::Subtract, matrix({2, 1}, {5, 3}), variable("k"))), "[9, 7]"),
      CASE(at(row, matrix({2, 2}, {1, 2, 3, 1})), "[7, 9; 8, 7]"),
      CASE(at(row, matrix({0, 0}, {})), "[]"),
      CASE(at(row, q(0.002, "km/m")), "8"),
      CASE(Indexer()(row), "[7; 8; 9]"),
  });
}

TEST_F(Arrays, BadSubscriptsAreRefused) {
  auto const a = variable("a", "1", {2, 3});
  auto const one = q(1.0);
  // The second number of InvalidSubscript is the count of positions available there: 6 for a sole
  // subscript, 2 for the first of two, and 1 for a third one beyond the 2x3 size.
  expect_values({
      CASE(at(a, q(0.0)), "InvalidSubscript(0, 6)"),
      CASE(at(a, q(1.5)), "InvalidSubscript(1.5, 6)"),
      CASE(at(a, op(Id::Divide, q(0.0), q(0.0))), "InvalidSubscript(NaN, 6)"),
      CASE(at(a, op(Id::Add, one, q(2.0)), one), "InvalidSubscript(3, 2)"),
      CASE(at(a, one, one, q(2.0)), "InvalidSubscript(2, 1)"),
      CASE(at(variable("e", "1", {0, 0}), one),
           "InvalidSubscript \"The subscript 1 is not a whole number from 1 to the number of positions it "
           "selects from, which is 0.\""),
      CASE(at(a, q(true)), "InvalidSubscriptType(logical)"),
      CASE(at(a, q(1.0, "m")), "InvalidSubscriptType({double, 'm'})"),
      CASE(at(a, one, one, one, one, one, one), "TooManySubscripts(5, 6)"),
      CASE(ExprEndState().end({}), "EndOutsideSubscript"),
  });
}

TEST_F(Arrays, ConcatenationBringsItsPartsToOneType) {
  // The dimension counts from zero: 0 stacks the parts as rows, and 1 sets them side by side.
  auto const cat = [&](std::size_t dimension, auto const&... parts) {
    return translator().concatenator()(dimension, TypedExpressions1({parts...}));
  };
  auto const none = matrix({0, 0}, {});
  // A literal zero takes the unit of its neighbours, but 1.0 beside 2 m is refused. Empty parts
  // add no elements, yet an assertion attached to one is still raised.
  expect_values({
      CASE(cat(1, q(1, "mm"), q(2, "m")), "{[0.001, 2], 'm'}"),
      CASE(cat(0, none, q(true), q(2), none), "[1; 2]"),
      CASE(cat(1, tagged(q(0.0)), q(2.0, "km"), none), "{[0, 2], 'km'}"),
      CASE(cat(0, matrix({1, 2}, {1, 2}), matrix({0, 2}, {}), matrix({1, 2}, {3, 4})), "[1, 2; 3, 4]"),
      CASE(cat(1, matrix<int>({0, 0}, {}), none), "[]"),
      CASE(cat(1, q(1.0), q(2.0, "m")), "ConcatenationUnits(1, m)"),
      CASE(cat(0, q(1.0), matrix({1, 2}, {1, 2})), "ConcatenationSizes(1x1, 1x2)"),
      CASE(cat(1, q(1.0), with_failing_assertion(none, lang::core::AssertType::Error)), "Never \"never\""),
  });
}

TEST_F(Arrays, AnAssertionInASubscriptIsLeftToTheEvaluation) {
  for (auto const type : {lang::core::AssertType::Error, lang::core::AssertType::Warning}) {
    auto const element = at(q(5.0), with_failing_assertion(q(1.0), type));
    int warnings = 0;
    ::kel::core::ExpressionEvaluator evaluator;
    evaluator.warningFcn([&](auto const&, auto const&) { ++warnings; });
    bool const failed = test::raised_key([&] { evaluator.evaluate(element.expr()); }) == "Never";
    EXPECT_EQ(failed, type == lang::core::AssertType::Error);
    // A warning is reported once and evaluation goes on; an error throws and reports no warning.
    EXPECT_EQ(warnings, !failed);
  }
}

}  // namespace
}  // namespace data2::kel::testing
