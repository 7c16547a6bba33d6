/*
 * Checks how expressions without free names are computed, which errors are raised for operands
 * that do not fit, and how assertions, functions and callbacks behave during an evaluation.
 * Expressions are built with the short forms of `build.hpp` and passed to an
 * `ExpressionEvaluator`, whose result is compared with a constant. `evaluate` raises an error if a
 * value cannot be known, whereas `tryEvaluate` then returns an empty result. Subscripts and
 * dimensions are stored counting from 0, but error messages count from 1.
 */
#include "platform/kel/evaluator.hpp"

#include <gtest/gtest.h>

#include "build.hpp"
#include "support/raised.hpp"

namespace kel::core::shorthand {
namespace {

using lang::core::tmpl::Extremum;
using Fold = lang::core::accum::Id;

Expression const matrix = array({2, 3}, {1, 4, 2, 5, 3, 6});  // [1, 2, 3; 4, 5, 6]
// Two pages of one column each, [1; 2] and [3; 4]. The trailing dimensions of size 1 test that
// they do not disturb subscripts and joins.
Expression const pages = array<int>(ArraySize({2, 1, 2, 1, 1}), {1, 2, 3, 4});
Expression const nothing = array({0, 0}, {});
double const nan = std::numeric_limits<double>::quiet_NaN();

Expression row(Vector<double> elements) { return array({1, elements.size()}, elements); }

// `BlockIndex` with one subscript counts down the columns, so 5 and 0 select 6 and 1 of `matrix`.
// With fewer subscripts than dimensions the last one runs over all that remain: row 1 of `pages`
// at 0 and 1 gives 2 and 4. `Extrema` gives the position of the first extremum and skips NaN, or 0
// if there is nothing else. `Conditional` evaluates only the chosen branch, so a `Time()` in the
// other is harmless. An empty 0x0 array is ignored when arrays are joined.
TEST(Evaluator, ComputesEveryStaticKind) {
  // The nested calls compute (9 - 1) - 3 = 5, so the parameters of the inner call must not mix
  // with those of the outer one.
  Function const difference({ValuePath("a"), ValuePath("b")}, var("a") - var("b"), {});
  // A double cannot hold this number exactly, so the case fails if the value passes through one on
  // its way.
  unsigned long const large = std::numeric_limits<unsigned long>::max();
  std::pair<Expression, Expression> const cases[] = {
      {Colon(num(5), num(-2), num(0)), row({5, 3, 1})},
      {Colon(num(3), num(1), num(0)), row({})},
      {Eye(2), array({2, 2}, {1, 0, 0, 1})},
      {UniformArray(num(true), {2, 1}), array<bool>({2, 1}, {true, true})},
      {at(1, num(7.0)) - num(2.0), num(5.0)},
      {Op(OpId::Add, {num(1.0), row({1, 2}), num(3.0)}), row({5, 6})},
      {Accum(pages, Fold::Product), num(24)},
      {Accum(matrix, Fold::Max), num(6.0)},
      {Accum(nothing, Fold::All), num(true)},
      {Accum(nothing, Fold::Sum), num(0.0)},
      {Extrema(row({nan, 7, 2, 7}), Extremum::Max), num(1ul)},
      {Extrema(row({nan, 7, 2, 7}), Extremum::Min), num(2ul)},
      {Extrema(row({nan, nan}), Extremum::Min), num(0ul)},
      {Conditional(row({2}), matrix, Time()), matrix},
      {Conditional(num(false), Time(), num(1)), num(1)},
      {ArrayConditional(row({1, 0, 1}), row({1, 2, 3}), num(9)), row({1, 9, 3})},
      {BlockIndex(matrix, {row({1, 0}), row({2, 0})}), array({2, 2}, {6, 3, 4, 1})},
      {BlockIndex(matrix, row({5, 0})), array({2, 1}, {6, 1})},
      {BlockIndex(matrix, {nothing, num(0)}), array({0, 1}, {})},
      {BlockIndex(pages, {num(1), row({0, 1})}), array<int>({1, 2}, {2, 4})},
      {BlockIndex(pages, {num(0), num(0), num(1), num(0), num(0), num(0)}), array<int>({}, {3})},
      {ArrayIndex(matrix, row({1, 2})), row({4, 2})},
      {ArrayIndex(matrix, num(1)), row({4})},
      {ScalarIndex(matrix, {num(1), num(2.0)}), num(6.0)},
      {ScalarIndex(num(large), num(0ul)), num(large)},
      {Extract(Join({num(1), matrix}), 1), matrix},
      {Concatenate(0, {matrix, nothing, row({7, 8, 9})}), array({3, 3}, {1, 4, 7, 2, 5, 8, 3, 6, 9})},
      {Concatenate(1, {num(true), row({2, 3})}), row({1, 2, 3})},
      {Concatenate(1, {pages, nothing, pages}),
       array<int>(ArraySize({2, 2, 2, 1, 1}), {1, 2, 1, 2, 3, 4, 3, 4})},
      {Concatenate(1, {}), nothing},
      {FunctionCall(difference, {FunctionCall(difference, {num(9), num(1)}), num(3)}), num(5)},
      {Reshape(matrix, {1, 6}), row({1, 4, 2, 5, 3, 6})},
      {Repmat(row({1, 2}), {2, 2}), array({2, 4}, {1, 1, 2, 2, 1, 1, 2, 2})},
      {Repmat(array({2, 1}, {1, 2}), {2, 1}), array({4, 1}, {1, 2, 1, 2})},
      {Repmat(num(1), {0, 2}), array<int>({0, 2}, {})},
      {Conversion(num(2), DataType::Logical), num(true)},
      {ToArray(num(2.0)), row({2})},
      {Assertion(Tag(num(1), ChartTransition()), {must(num(true))}), num(1)},
  };
  for (auto const& [expression, expected] : cases) {
    EXPECT_EQ(ExpressionEvaluator().evaluate(expression), expected.get<Constant>()) << expression;
  }
}

// Messages show the subscript as the user would write it: a stored 2 is reported as 3, -1 as 0,
// and 0.5 as 1.5. A third subscript into a matrix meets a dimension of size 1, so a stored 1 gives
// "(2, 1)". For `Repmat`, 2 times 2^63 does not fit into 64 bits; the size stops at the largest
// number and does not wrap to 0, which would pass for an empty array.
TEST(Evaluator, NamesWhatDoesNotFit) {
  std::pair<Expression, char const*> const cases[] = {
      {Colon(num(1), num(0), num(2)), "InvalidRange(1, 0, 2)"},
      {UniformArray(matrix, {2, 3}), "NotOneElement(2x3)"},
      {Accum(nothing, Fold::Min), "EmptyExtremum(0x0)"},
      {Conditional(nothing, num(1), num(2)), "NotOneElement(0x0)"},
      {Conditional(num(nan), num(1), num(2)), "NanAsLogical"},
      {ArrayConditional(row({1, 0}), num(1), matrix), "ChoiceSizeMismatch(1x2, 2x3)"},
      {BlockIndex(matrix, {row({0, 2}), num(0)}), "SubscriptOutOfRange(3, 2)"},
      {ArrayIndex(matrix, num(-1)), "SubscriptOutOfRange(0, 6)"},
      {ScalarIndex(matrix, {num(0), num(0), num(1)}), "SubscriptOutOfRange(2, 1)"},
      {ScalarIndex(nothing, num(0)),
       "SubscriptOutOfRange \"The subscript 1 is outside the range from 1 to the number of positions it "
       "selects from, which is 0.\""},
      {ScalarIndex(matrix, num(0.5)), "FractionalSubscript(1.5)"},
      {ScalarIndex(matrix, num(nan)), "FractionalSubscript(NaN)"},
      {ScalarIndex(Join({}), num(0)), "UnexpectedTuple"},
      {Extract(matrix, 0), "NotATuple(2x3)"},
      {Extract(Join({matrix}), 1), "NoSuchResult(2, 1)"},
      {Extract(Join({matrix, matrix}), 2),
       "NoSuchResult \"Result 3 is needed, but the number of results is 2.\""},
      {Concatenate(1, {matrix, row({1})}), "ConcatenationSizeMismatch(2x3, 1x1, 2)"},
      {Concatenate(5, {matrix}),
       "NoSuchDimension \"An array cannot extend along dimension 6, since the number of its dimensions "
       "is 5.\""},
      {FunctionCall(Function({}, num(1), {}), {num(1)}), "ArgumentCountMismatch(0, 1)"},
      {FunctionCall(Function({ValuePath("a"), ValuePath("b")}, var("a"), {}), {num(1), num(2), num(3)}),
       "ArgumentCountMismatch \"The number of parameters of the function is 2, but that of the arguments "
       "of its call is 3.\""},
      {Reshape(matrix, {2, 2}), "ReshapeSizeMismatch(2x3, 2x2)"},
      {Repmat(matrix, {1ul << 63, 1}), "ArrayTooLarge(18446744073709551615x3)"},
      {PathCall(brf::BasicHcIdPath<1>("pkg.f"), {}), "UnknownFunction(pkg.f)"},
  };
  for (auto const& [expression, expected] : cases) {
    EXPECT_EQ(test::raised_like(expected, [&] { ExpressionEvaluator().evaluate(expression); }), expected);
    // `tryEvaluate` raises these errors too; its empty result stands for a value that is not
    // known, not for operands that do not fit.
    EXPECT_EQ(test::raised_like(expected, [&] { ExpressionEvaluator().tryEvaluate(expression); }), expected);
  }
}

// A value must be known in full: a condition without one is an error even if both branches are
// equal, and `g || false` stays open because the false operand does not settle it. The derivative
// of a constant counts as dynamic as well. In the function, `p` is bound by the call but `q` is
// not.
TEST(Evaluator, ADynamicNodeHasNoValue) {
  std::pair<Expression, char const*> const cases[] = {
      {num(1) + at(1, var("a.b")), "NoConstantValue(a.b)"},
      {Der(num(1.0)), "NoConstantValue(der)"},
      {Conditional(Time(), num(1), num(1)), "NoConstantValue(time)"},
      {Assertion(num(1), {must(var("x"))}), "NoConstantValue(x)"},
      {Assertion(num(1), {must(Op(OpId::Or, var("g"), num(false)))}), "NoConstantValue(g)"},
      {FunctionCall(Function({ValuePath("p")}, var("p") + var("q"), {}), {num(1)}), "NoConstantValue(q)"},
  };
  for (auto const& each : cases) {
    EXPECT_EQ(test::raised([&] { ExpressionEvaluator().evaluate(each.first); }), each.second);
    // For the same expressions the empty result takes the place of the error.
    EXPECT_FALSE(ExpressionEvaluator().tryEvaluate(each.first));
  }
}

// The product holds the same node twice, but each callback is asked once. The arguments come
// before the call, hence "x f ", and `f` returns its last argument, so the result is 3 * 3.
TEST(Evaluator, AsksItsCallbacksOnceForASharedNode) {
  std::string asked;
  ExpressionEvaluator evaluator;
  evaluator.symbolFcn(
      [&](ValuePath const& path) {
        asked += path.string() + " ";
        return Constant(3.0);
      },
      0);
  evaluator.functionFcn([&](brf::BasicHcIdPath<1> const& path, lang::core::Constants const& arguments) {
    asked += path.string() + " ";
    return arguments.back();
  });
  Expression const call = at(1, PathCall(brf::BasicHcIdPath<1>("f"), {num(1.0), var("x")}));
  EXPECT_EQ(evaluator.evaluate(call * call), Constant(9.0));
  EXPECT_EQ(asked, "x f ");
}

// The node `doubled` is shared by both functions, so a value remembered for it in one call must
// not be used in the other. With `p` as 1 outside and 10 inside the sum is 2 + 20 + 2 = 24; the
// last term checks that the outer value is in force again after the inner call.
TEST(Evaluator, AParameterHasTheValueOfItsOwnCall) {
  Expression const p = var("p"), doubled = p + p;
  Function const inner({ValuePath("p")}, doubled, {});
  Function const outer({ValuePath("p")}, doubled + FunctionCall(inner, {num(10)}) + doubled, {});
  EXPECT_EQ(ExpressionEvaluator().evaluate(FunctionCall(outer, {num(1)})), Constant(24));
}

TEST(Evaluator, AFailedErrorAssertionRaisesWithTheFramesOfItsOrigins) {
  Notes notes;
  notes.add(0, lang::core::QuotedString(u"heater.kvn"));
  notes.add(1, lang::core::QuotedString(u"heater"));
  ExpressionEvaluator evaluator;
  auto const failure = [&](Vector<Assert> const& asserts) {
    // `Time()` has no value, so the expected failures also show that the assertions are checked
    // before the expression they guard.
    return test::raised([&] { evaluator.evaluate(Assertion(Time(), asserts)); });
  };
  Expression const no = num(false);
  // The assertions are checked in order and the first failing error ends the evaluation, so the
  // dynamic `must(Time())` is not reached. The failing predicate has an origin, but no position is
  // shown until a note mapper is set.
  EXPECT_EQ(failure({must(num(true)), must(at(4, no), u"too hot"), must(Time())}), "Failed \"too hot\"");
  // A failed warning does not stop the evaluation, so the error after it is the one raised.
  EXPECT_EQ(failure({must(no, u"warm", AssertType::Warning), must(no, u"too hot")}), "Failed \"too hot\"");

  // The mapper refers to `notes`, which therefore has to outlive the use of the evaluator.
  evaluator.noteMapper([&](NoteId id) { return notes.note(id); });
  EXPECT_EQ(failure({must(no)}), "Failed \"Assertion failed.\"");
  EXPECT_EQ(failure({must(at(4, no), u"hot")}), "Failed \"hot\" @4:3");
  EXPECT_EQ(failure({must(Op(OpId::Or, at(1, no), at(5, 8, at(4, no))), u"hot")}),
            "Failed \"hot\" @5:3 @8:3");
}

TEST(Evaluator, AFailedWarningAssertionWarnsOncePerEvaluation) {
  // Both assertions below share this one group, which is why its warning appears once, although
  // each of them is evaluated.
  AssertGroup const group({must(num(0.0), u"two\nlines", AssertType::Warning)});
  ::testing::internal::CaptureStderr();
  // The failed warnings leave the values alone, and the sum is still 1 + 2.
  EXPECT_EQ(ExpressionEvaluator().evaluate(Assertion(num(1), group) + Assertion(num(2), group)), Constant(3));
  // The line break in the text becomes a space, which keeps the warning on one line.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning (test:Failed): two lines\n");
}

}  // namespace
}  // namespace kel::core::shorthand
