/*
 * Checks ExprEvaluator, which turns an expression into a value, keeping its unit, or fails with an
 * error placed in the source text. The fixture supplies one symbol with a value and one that is
 * only declared, and each table runs through a single evaluator. The tests cover which parts of
 * lists, calls and records are evaluated, in what order, and how long results of external
 * functions are remembered.
 */
#include "korvane/expr_evaluator.hpp"

#include "support/translation.hpp"

namespace test {
namespace {

using lang::core::Constant;
using lang::core::Tuple;

class ExprEvaluation : public Translation {
 protected:
  ExprEvaluation() {
    // The name x is known but has no value, so using it gives NonEvaluableExpr, whereas an unknown
    // name gives InvalidFunctionOrValue.
    compiler.symbols.declare("x");
    define("two", "2");
  }

  /// One evaluator serves all the cases, whether they fail or not.
  void expect_evaluated(Cases const& cases) const {
    // Sharing the evaluator shows that a failing row leaves nothing behind that would change the
    // rows after it.
    ExprEvaluator const evaluator(compiler.translator());
    expect_cases(cases, [&](std::string const& text) { return printed(evaluator(compiler.read(text))); });
  }
};

TEST_F(ExprEvaluation, AValueKeepsItsUnitAndFailsAtTheExpression) {
  // An unknown name is reported at the name itself, 1:5. A failure of evaluation is reported for
  // the whole expression: in "  1 + x" that is 1:3, where the text begins, not the place of x.
  expect_evaluated({{"{two, 'km'}", "{2, 'km'}"},
                    {"1 + nope", "InvalidFunctionOrValue(nope) @1:5"},
                    {"  1 + x", "NonEvaluableExpr @1:3"},
                    {"\n1 +\ninv(0)", "SingularMatrix @2:0"},
                    {"[1, 2] > 1", "[false, true]"}});
}

TEST_F(ExprEvaluation, AListMustHoldOneValue) {
  expect_evaluated({{" let in 1; 2 end", "IncorrectNumberOfExpressionsInList(1, 2) @1:2"},
                    {" let in end", "IncorrectNumberOfExpressionsInList(1, 0) @1:2"}});
}

TEST_F(ExprEvaluation, OfACallOnlyTheFirstOutputIsEvaluated) {
  // The second output is singular and the third depends on time, so evaluating either would fail;
  // the answer 1 shows that neither was touched.
  compiler.functions.define("three", {}, "let a = 1; b = inv(0); c = time in a; b; c end");
  compiler.functions.declareHost("first");
  // The written argument arrives at index 1, so first(5) returns 5. Without it the host returns an
  // empty tuple as its first output, which is refused as a value.
  compiler.host.evaluationFcn = [](auto const&, lang::core::Constants const& arguments) {
    return Constant(Tuple({arguments.size() > 1 ? arguments[1] : Tuple({})}));
  };
  expect_evaluated(
      {{"three()", "1"}, {"first(5)", "5"}, {" first()", "UnsupportedTypeFromHostcalc(1) @1:2"}});
}

TEST_F(ExprEvaluation, ARecordGivesItsFieldsInTheOrderWritten) {
  // Fields are evaluated as written and the first failure wins: with b = x ahead of c = inv(0) the
  // error is NonEvaluableExpr, and in the opposite order it is SingularMatrix.
  expect_evaluated({{"{b = {1, 'm'}, a = two + 1}", "{b={1, 'm'}, a=3}"},
                    {"{}", "{}"},
                    {"{a = 1, b = x, c = inv(0)}", "NonEvaluableExpr @1:1"},
                    {"{c = inv(0), b = x}", "SingularMatrix @1:0"}});
}

TEST_F(ExprEvaluation, AssertionsAloneAreCheckedAndGiveNull) {
  // An assertion in a branch not taken is skipped. In the last row the list also holds the value
  // 1, yet its failing assertion is still raised.
  expect_evaluated({{"let in assert(two > 1); assert(two < 3) end", "null"},
                    {"let in assert(two > 1); assert(two > 2, 'low') end", "UserMessage \"low\" @1:0"},
                    {"if two > 1 then assert(two > 2, 'low') end", "UserMessage \"low\" @1:0"},
                    {"if two > 5 then assert(two > 2, 'low') end", "null"},
                    {"let in assert(x > 0) end", "NonEvaluableExpr @1:1"},
                    {"let in 1; assert(two > 2, 'low') end", "UserMessage \"low\" @1:0"}});
}

TEST_F(ExprEvaluation, ExternalFunctionsAreRememberedForOneEvaluationOnly) {
  // The counter makes each real call visible. The second row gives 2 for both fields: one new
  // call, shared within that evaluation. Memory kept across evaluations would give 1, and no
  // memory at all would give 2 and 3.
  double calls = 0;
  compiler.resolver = [&](auto const&, auto const&) -> lang::core::ExternalFunctionInstance {
    return [&](auto const&) { return lang::core::to_array(++calls); };
  };
  compiler.symbols.define("next", {translate("1").type(), kel::core::PathCall(IdPath("lib.next"), {})});
  expect_evaluated({{"next", "1"}, {"{a = next, b = next}", "{a=2, b=2}"}});
}

}  // namespace
}  // namespace test
