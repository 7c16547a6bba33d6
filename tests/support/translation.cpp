/*
 * Carries text through the stages of a test: read, translate, evaluate and print. The table
 * methods run each row through outcome, which gives the printed result or the failure, so a row
 * can expect either one. Evaluation takes its variables from a Point, which pairs names with the
 * texts of their values.
 */
#include "support/translation.hpp"

#include "korvane/simple_evaluate.hpp"

namespace test {

using data2::core::Value;

std::string outcome(std::function<std::string()> const& action, std::string_view like) {
  std::string text;
  std::string const failure = raised_like(like, [&] { text = action(); });
  return failure == "nothing" ? text : failure;
}

void Translation::define(std::string_view name, std::string const& value) {
  // The value is evaluated at once, so a failure in it arises here and not at the first use of the
  // name.
  compiler.symbols.define(name, evaluate(translate(value)));
}

TypedExpression Translation::translate(std::string const& text) const {
  Expr const expr = compiler.read(text);
  return to_typed_expression(compiler.translator()(expr, 1), expr_location(expr));
}

TranslatedEqnItems Translation::translateEquations(std::string const& text) const {
  return translate_equations(compiler.translator(), compiler.readEquations(text));
}

Value Translation::evaluate(TypedExpression const& value, Point const& point) const {
  auto const number_of = [&](lang::core::ValuePath const& path) -> boost::optional<lang::core::Constant> {
    // The text of a number is itself translated and evaluated, so it may carry a unit, as {1, 'm'}
    // does. Of two equal names the first counts.
    for (auto const& [name, number] : point) {
      if (name == path.string()) return to_constant(evaluate(translate(number)));
    }
    return boost::none;
  };
  SimpleEvaluate evaluator;
  evaluator.resolver(compiler.resolver);
  evaluator.symbolFcn(number_of, point.size());
  Value const result(evaluator.evaluate(value.expr()), value.type().unit());
  // Each evaluation thus also checks that the type found by the translation is the one the value
  // has.
  EXPECT_EQ(printed(result.type()), printed(value.type()));
  return result;
}

void Translation::expect_cases(Cases const& cases,
                               std::function<std::string(std::string const&)> const& run) {
  for (auto const& row : cases) {
    SCOPED_TRACE(row.first);
    // The expected text also sets the form of the failure: a row with a key and a quoted text is
    // compared with the sentence of the message.
    EXPECT_EQ(outcome([&] { return run(row.first); }, row.second), row.second);
  }
}

void Translation::expect_values(Cases const& cases, Point const& point) const {
  expect_cases(cases, [&](std::string const& text) { return printed(evaluate(translate(text), point)); });
}

void Translation::expect_residuals(Cases const& cases, Point const& point) const {
  expect_cases(cases, [&](std::string const& text) {
    auto const value_of = [&](TypedExpression const& residual) { return printed(evaluate(residual, point)); };
    return brf::join(translateEquations(text).get<TypedExpressionList>().exprs(), "; ", value_of);
  });
}

}  // namespace test
