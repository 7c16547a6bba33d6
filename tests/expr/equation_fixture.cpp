/*
 * Turns equation sections into text that a test can compare, either as numbers at a point or as
 * formulas. For numbers, a translated residual loses its derivatives and last values, is evaluated
 * at the point, rounded and printed. The formulas are printed without evaluation. Everything is
 * translated with the unknowns that the constructor declares, so these must be in place before a
 * section is read.
 */
#include "equation_fixture.hpp"

#include <cmath>

#include "platform/kel/output.hpp"
#include "platform/kel/tags.hpp"

namespace test {
namespace {

using kel::core::Expression;
using lang::core::ValuePath;

// Recurses through the operands. A derivative becomes an ordinary name that a point can bind, so
// der(x) is read from "der_x". Its operand must be a bare path once the tags are skipped, since
// get asks for exactly that.
Expression without_dynamics(Expression const& expression) {
  if (auto const* der = expression.getIf<kel::core::Der>()) {
    return ValuePath("der_" + kel::core::skip_tags(der->in()).get<ValuePath>().string());
  }
  if (auto const* last = expression.getIf<kel::core::Last>()) return without_dynamics(last->in());
  return map_operands(expression, without_dynamics);
}

data2::core::Value rounded(data2::core::Value const& value) {
  using Doubles = lang::core::Array<double>;
  auto const* numbers = value.data().getIf<Doubles>();
  if (!numbers) return value;
  // Adding 0.0 turns a negative zero into a plain one: -1e-12 rounds to -0.0 and would otherwise
  // keep its sign.
  auto const round = [](double number) { return std::round(number * 1e9) / 1e9 + 0.0; };
  return data2::core::Value(Doubles(numbers->size(), brf::transformed(numbers->elements(), round)),
                            value.unit());
}

std::string form_of(kel::core::Assert const& assertion) {
  std::ostringstream stream;
  output(stream, assertion, 0);
  return stream.str();
}

}  // namespace

Equations::Equations() {
  using DataType = lang::core::type::Id;
  for (char const* name : {"x", "y", "z"}) compiler.symbols.declare(name);
  for (char const* name : {"u3", "w3"}) compiler.symbols.declare(name, "m", {3, 1});
  for (char const* name : {"c", "d", "p", "q"}) compiler.symbols.declare(name, "1", {}, DataType::Logical);
  compiler.symbols.declare("v", "V");
  compiler.symbols.declare("i", "mA");
  compiler.symbols.declare("n", "1", {}, DataType::Int);
}

std::string Equations::valueAt(TypedExpression const& value, Point const& point) const {
  return printed(rounded(evaluate({value.type(), without_dynamics(value.expr())}, point)));
}

std::string Equations::valuesAt(TranslatedEqnItems const& items, Point const& point) const {
  return brf::join(items.get<TypedExpressionList>().exprs(), "; ",
                   [&](TypedExpression const& residual) { return valueAt(residual, point); });
}

// Translation runs inside outcome and anew for each row, so a row can also expect the text of a
// translation error.
void Equations::expect_at(std::string const& section,
                          std::vector<std::pair<Point, std::string>> const& rows) const {
  for (auto const& row : rows) {
    SCOPED_TRACE(section + " at " + testing::PrintToString(row.first));
    EXPECT_EQ(outcome([&] { return valuesAt(translateEquations(section), row.first); }), row.second);
  }
}

// A section holding assertions alone is marked by the prefix "only ", which keeps it apart from a
// list of residuals.
void Equations::expect_forms(Cases const& cases) const {
  expect_cases(cases, [&](std::string const& section) {
    return translateEquations(section).visit(
        [](TypedExpressionList const& list) {
          return brf::join(list.exprs(), "; ", [](auto const& residual) { return printed(residual.expr()); });
        },
        [](Asserts const& asserts) { return "only " + brf::join(asserts, "; ", form_of); });
  });
}

void Equations::tagRanges() {
  compiler.rangeServices.rangeTaggingFcn = [this](Expression const& expression,
                                                  RangeTaggingArgument const& ranges) {
    return tagger.tag({}, expression, ranges);
  };
}

// The counter belongs to the fixture and is not reset here, so a test that translates twice sees
// the sum.
void Equations::showTransform() {
  compiler.transform = [this](Expression const& expression) -> Expression {
    ++transformCalls;
    return kel::core::PathCall(IdPath("shared"), kel::core::Expressions{expression});
  };
}

}  // namespace test
