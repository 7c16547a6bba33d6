/*
 * Checks ExpressionTranslator, which turns a translated expression back into the syntax tree of
 * the language. Results are compared as printed text, by their structure, or by translating them
 * again and comparing values. Whatever the language has no form for must raise UnsupportedKelExpr,
 * and excessive depth must end in an error.
 */
#include "korvane/expression_translator.hpp"

#include "platform/frontend/to_string.hpp"
#include "support/translation.hpp"

namespace test {
namespace {

using kel::core::Concatenate;
using kel::core::Expression;
using kel::core::Op;
using lang::core::Constant;
using lang::core::ValuePath;
using OpId = lang::core::op::Id;

class BackTranslation : public Translation {
 protected:
  // The outcome wrapper turns a refusal into text, so forms and refusals can be compared in the
  // same way.
  static std::string text_of(Expression const& expression) {
    return outcome([&] { return printed(ExpressionTranslator()(expression)); });
  }

  Expression const a = ValuePath("a"), b = ValuePath("b");
};

TEST_F(BackTranslation, EachOperatorHasItsForm) {
  std::vector<std::string> forms;
  // The expected text lists the forms in the numeric order of OpId, so an operator inserted up to
  // MatrixProduct needs its form at the matching place. Ids after MatrixProduct are not reached by
  // this loop.
  for (int number = 0; number <= static_cast<int>(OpId::MatrixProduct); ++number) {
    auto const id = static_cast<OpId>(number);
    // Each operator gets as many operands as its arity asks for, either one or two; a wrong arity
    // would change the printed form.
    forms.push_back(text_of(arity(id) == 1 ? Op(id, a) : Op(id, a, b)));
  }
  EXPECT_EQ(
      brf::join(forms, "  "),
      "+a  -a  ~a  a + b  a - b  a .* b  a ./ b  mod(a, b)  a .^ b  a < b  a <= b  a > b  a >= b  a == b  "
      "a ~= b  a & b  a | b  inv(a)  sqrt(a)  exp(a)  log(a)  log10(a)  sin(a)  cos(a)  tan(a)  asin(a)  "
      "acos(a)  atan(a)  sinh(a)  cosh(a)  tanh(a)  floor(a)  ceil(a)  round(a)  fix(a)  atan2(a, b)  "
      "sign(a)  abs(a)  max(a, b)  min(a, b)  a ^ b  a * b");
}

TEST_F(BackTranslation, ConstantsConcatenationsAndPaths) {
  using lang::core::PathElementName;
  // The path carries numbers on its container element and on its tail, and none of them appears in
  // the text "pipes.d".
  ValuePath const indexed(
      {lang::core::ContainerPathElement(PathElementName(brf::HcId("pipes")), {1, {1, 3}})},
      lang::core::ValueTail(PathElementName(brf::HcId("d")), 2));
  // Max with four operands stays one call with four arguments and is not nested into pairs.
  std::pair<Expression, std::string> const cases[] = {
      {Constant(0.1), "0.1"},
      {Constant(-3), "-3"},
      {Constant(true), "true"},
      {to_constant(evaluate(translate("[1, 2; 3, 4]"))), "[1, 2; 3, 4]"},
      {Concatenate(0, {a, b}), "[a; b]"},
      {Concatenate(1, {a, b}), "[a, b]"},
      {Op(OpId::Max, {a, b, a, b}), "max(a, b, a, b)"},
      {ValuePath("x.y.z"), "x.y.z"},
      {indexed, "pipes.d"},
  };
  for (auto const& [expression, text] : cases) EXPECT_EQ(text_of(expression), text);

  ExpressionTranslator const back;
  // Empty concatenations print nothing useful, so their shape is checked: along dimension 0 there
  // are no rows, along dimension 1 there is one row with nothing in it.
  EXPECT_EQ(back(Concatenate(0, {})).get<MatrixExpr>().rows().size(), 0U);
  EXPECT_EQ(back(Concatenate(1, {})).get<MatrixExpr>().rows().size(), 1U);
  // A sum of three operands stays a single OpExpr of three operands; a sum of four is refused by
  // the next test.
  EXPECT_EQ(back(Op(OpId::Add, {a, b, a})).get<OpExpr>().operands().size(), 3U);
}

TEST_F(BackTranslation, WhatTheLanguageCannotWriteIsRefused) {
  // One part without a form refuses the whole expression, as with the sine of a derivative.
  // Concatenation can be written only along dimensions 0 and 1, so dimension 2 is refused.
  Expression const cases[] = {
      kel::core::Der(a),
      kel::core::Conditional(a, a, b),
      kel::core::Tag(a, kel::core::ChartTransition()),
      Constant(lang::core::Tuple(lang::core::Constants{1.0})),
      Op(OpId::Add, {a, b, a, b}),
      Op(OpId::Sin, kel::core::Der(a)),
      Concatenate(2, {a, b}),
  };
  for (Expression const& expression : cases)
    EXPECT_EQ(text_of(expression), "UnsupportedKelExpr") << expression;
}

TEST_F(BackTranslation, TranslatingTheResultAgainGivesTheSameValue) {
  compiler.symbols.declare("x");
  compiler.symbols.declare("pipe.d");
  compiler.symbols.declare("M", "1", {2, 2});
  Point const point = {{"x", "3"}, {"pipe.d", "-2"}, {"M", "[1, 2; 3, 4]"}};
  // The rows depend on grouping that must survive the round trip. With x = 3 and pipe.d = -2 the
  // first is 3 - (-3) / 4 = 3.75. In the matrix row, M * [3; 1] = [5; 13] and M ^ 2 * [1; 0] = [7;
  // 15], together [12; 28].
  Cases const cases = {
      {"x - (pipe.d - 1) / 4", "3.75"},
      {"(-x) .^ 2 - -0.1", "9.1"},
      {"mod(pipe.d, x) + max(x, 5) * sign(pipe.d)", "-4"},
      {"~(x < 1) & x ~= 2 | x == 7", "true"},
      {"M * [x; 1] + M ^ 2 * [1; 0]", "[12; 28]"},
      {"[M .* M, [x; pipe.d]]", "[1, 4, 3; 9, 16, -2]"},
  };
  auto const back = [&](std::string const& text) { return ExpressionTranslator()(translate(text).expr()); };
  // The direct translation is checked first, so a failure in the second check points to the way
  // back and not to the expected values.
  expect_values(cases, point);
  expect_cases(cases, [&](std::string const& text) {
    // The tree goes back to the translator without being printed and read in between, so its
    // structure is tested apart from its text.
    Expr const resolved = compiler.functions.resolve(back(text), [](brf::HcId const&) { return false; });
    return printed(evaluate(to_typed_expression(compiler.translator()(resolved, 1), {}), point));
  });

  // The literal of an array has no value until it is read as text.
  define("A", "[1, 2; 3, 4]");
  // With x = 3 each element of A is tripled.
  EXPECT_EQ(printed(evaluate(translate(printed(back("x * A"))), point)), "[3, 6; 9, 12]");
}

TEST_F(BackTranslation, AnExpressionTooDeepForTheStackIsAnError) {
  Expression deep = a;
  // Walking 300,000 nested negations by plain recursion could exhaust the stack, so the translator
  // has to stop and raise an error.
  for (int i = 0; i < 300'000; ++i) deep = Op(OpId::Negate, deep);
  EXPECT_EQ(raised([&] { ExpressionTranslator()(deep); }), "NestingTooDeep");
}

}  // namespace
}  // namespace test
