/*
 * Checks how typed expressions with units are matched to operators and functions, and what they
 * evaluate to. Calls built with op or call go into tables that pair them with expected text, which
 * is either the value or the error with its arguments. The Operators cases share the function
 * environment and the counter of combined units that come with the fixture. The last case adds the
 * operators to that environment, so that one loop can run functions and operators by name over a
 * grid of sample operands.
 */
#include <limits>
#include <set>

#include "fixture.hpp"

namespace data2::kel::testing {
namespace {

using Operators = Typing;

// Operands are brought to one unit before the numbers meet: 2 km less 5 m is 2000 - 5 = 1995 m.
// Offsets count as well, so 1 degC becomes 274.15 K and the difference from 274.15 K is 0 K. The
// modulus takes the sign of the divisor: -1000 m plus four times 300 m gives 200 m.
TEST_F(Operators, SumsAndComparisonsMeetInOneUnit) {
  expect_values({
      CASE(op(static_cast<Id>(14), q(2.0, "km"), q(5.0, "m")), "{1995, 'm'}"),
      CASE(op(Id::Add, q(1, "mm"), q(1, "m")), "{1.001, 'm'}"),
      CASE(op(Id::Add, q(true), matrix<bool>({1, 2}, {true, false})), "[2, 1]"),
      CASE(op(Id::Add, q(1.0, "m"), q(1.0, "km"), q(2.0, "m")), "{1003, 'm'}"),
      CASE(op(Id::Subtract, q(1.0, "degC"), q(274.15, "K")), "{0, 'K'}"),
      CASE(op(Id::Greater, q(1.0, "km"), matrix({2, 1}, {999, 1000}, "m")), "[true; false]"),
      CASE(op(Id::LessEqual, q(1.0, "km"), matrix({1, 3}, {999, 1000, 1001}, "m")), "[false, true, true]"),
      CASE(op(Id::GreaterEqual, q(1.0, "km"), matrix({1, 3}, {999, 1000, 1001}, "m")), "[true, true, false]"),
      CASE(op(Id::Equal, q(1.0, "km/m"), q(1000.0)), "true"),
      CASE(call("max", {q(1.0, "km"), q(5.0, "m")}), "{1000, 'm'}"),
      CASE(call("min", {q(-1.0, "km"), q(0.0)}), "{-1, 'km'}"),
      CASE(call("mod", {q(-1.0, "km"), q(300.0, "m")}), "{200, 'm'}"),
      CASE(call("atan2", {q(1.0, "km"), q(1000.0, "m")}), "0.7853981633974483"),
      CASE(op(Id::Add, q(1.0, "m"), q(1)), "IncommensurateUnits(+, {double, 'm'} and int)"),
      CASE(op(Id::Less, variable("a", "1", {1, 2}), variable("b", "1", {2, 1})),
           "IncompatibleSizes(<, 1x2 double and 2x1 double)"),
  });
}

// A bare constant 0 adopts the unit of the other side, even inside nested tags. In the degC case
// it means 0 degC, so -5 > 0 is false; read as 0 K, the comparison would be 268.15 > 0 and true.
// Another number, a zero that has its own unit, or an array containing a zero gets no such
// treatment.
TEST_F(Operators, OnlyAConstantZeroWithoutUnitTakesTheOtherUnit) {
  expect_values({
      CASE(op(Id::Subtract, tagged(tagged(q(0.0))), q(2.0, "km")), "{-2, 'km'}"),
      CASE(op(Id::Greater, q(-5.0, "degC"), q(0)), "false"),
      CASE(op(Id::Add, q(1.0, "m"), q(-3.0)), "IncommensurateUnits(+, {double, 'm'} and double)"),
      CASE(op(Id::Add, q(0.0, "s"), q(1.0, "m")), "IncommensurateUnits(+, {double, 's'} and {double, 'm'})"),
      CASE(op(Id::Add, matrix({1, 2}, {0, 1}), q(1.0, "m")),
           "IncommensurateUnits(+, 1x2 double and {double, 'm'})"),
  });
}

TEST_F(Operators, ProductsAndPowersCombineUnits) {
  // Elements are given column by column, so this is [1, 2; 0, 4]. Its product with the column [1;
  // 2] is [1*1 + 2*2; 4*2] = [5; 8], and its square has 1*2 + 2*4 = 10 at the top right.
  auto const a = matrix({2, 2}, {1, 0, 2, 4}, "m");
  auto const column = matrix({2, 1}, {1, 2}, "m");
  // The exponent decides the unit of a power, so a base in m needs one whose value is known and
  // the same for all elements: {2, 2} passes, {1, 2} does not. A base in km/m turns into a plain
  // number first, 3 to 3000, and may then have a variable exponent. The exponent is converted too:
  // 0.002 km/m is 2.
  expect_values({
      CASE(op(Id::Multiply, a, column), "{[5; 8], 'm^2'}"),
      CASE(op(Id::ElementMultiply, column, column), "{[1; 4], 'm^2'}"),
      CASE(op(Id::Divide, q(1, "m"), q(2, "s")), "{0.5, 'm/s'}"),
      CASE(op(Id::ElementDivide, q(1.0, "m"), column), "[1; 0.5]"),
      CASE(op(Id::Power, a, q(2.0)), "{[1, 10; 0, 16], 'm^2'}"),
      CASE(op(Id::Power, q(2.0, "m"), q(-2.0)), "{0.25, '1/m^2'}"),
      CASE(op(Id::Power, q(2.0, "m"), tagged(op(Id::Add, q(1.0), q(2.0)))), "{8, 'm^3'}"),
      CASE(op(Id::Power, q(3.0, "m"), q(0.002, "km/m")), "{9, 'm^2'}"),
      CASE(op(Id::Power, q(3.0, "km/m"), variable("k")), "9000000"),
      CASE(op(Id::ElementPower, column, matrix({2, 1}, {2, 2})), "{[1; 4], 'm^2'}"),
      CASE(call("sqrt", {q(4.0, "m^2")}), "{2, 'm'}"),
      CASE(call("inv", {a}), "{[1, -0.5; 0, 0.25], '1/m'}"),
      CASE(op(Id::Multiply, column, a), "IncompatibleSizes(*, {2x1 double, 'm'} and {2x2 double, 'm'})"),
      CASE(op(Id::Divide, q(1.0), column), "ScalarRequired(/, double and {2x1 double, 'm'})"),
      CASE(op(Id::Multiply, q(2.0), q(1.0, "degC")), "AffineOperand(*, double and {double, 'degC'})"),
      CASE(op(Id::Power, q(1.0, "degC"), q(2.0)), "AffineOperand(^, {double, 'degC'} and double)"),
      CASE(call("sqrt", {q(1.0, "degF")}), "AffineOperand(sqrt, {double, 'degF'})"),
      CASE(call("inv", {column}), "SquareMatrixRequired(inv, {2x1 double, 'm'})"),
      CASE(op(Id::Power, q(2.0, "m"), variable("k")), "InvalidExponent(^, {double, 'm'} and double)"),
      CASE(op(Id::Power, q(2.0), q(2.0, "s")), "InvalidExponent(^, double and {double, 's'})"),
      CASE(op(Id::ElementPower, q(2.0, "m"), matrix({1, 2}, {1, 2})),
           "InvalidExponent(.^, {double, 'm'} and 1x2 double)"),
  });
}

TEST_F(Operators, TheRestWorkOnPlainNumbers) {
  // With 0 on the left of && or 2 on the left of ||, the left operand settles the result, so a NaN
  // on the right must not disturb it.
  auto const nan = q(std::numeric_limits<double>::quiet_NaN());
  expect_values({
      CASE(call("sin", {q(90.0, "deg")}), "1"),
      CASE(call("floor", {q(0.0015, "km/m")}), "1"),
      CASE(call("abs", {q(-2, "m")}), "{2, 'm'}"),
      CASE(op(Id::UnaryPlus, q(-2.0, "km")), "{-2, 'km'}"),
      CASE(call("sign", {q(-2.0, "m")}), "-1"),
      CASE(op(Id::And, q(2.0, "deg"), matrix({1, 2}, {0, 3})), "[false, true]"),
      CASE(op(Id::LogicalAnd, q(0.0), nan), "false"),
      CASE(op(Id::LogicalOr, q(2.0), nan), "true"),
      CASE(op(Id::LogicalAnd, q(2.0), q(3, "deg")), "true"),
      CASE(op(Id::LogicalOr, q(false), q(0.0)), "false"),
      CASE(op(Id::LogicalOr, q(true), matrix({0, 0}, {})), "ScalarRequired(||, logical and 0x0 double)"),
      CASE(op(Id::Not, q(1.0, "m")), "DimensionlessRequired(~, {double, 'm'})"),
      CASE(call("exp", {q(1.0, "s")}), "DimensionlessRequired(exp, {double, 's'})"),
      CASE(call("sin", {q(1.0), q(2.0)}), "WrongArguments(sin, 1 argument, 2 arguments)"),
      CASE(op(Id::Subtract, q(1.0)), "WrongArguments(-, 2 arguments, 1 argument)"),
      CASE(op(static_cast<Id>(1), q(1.0)), "UnknownOperator(1)"),
      CASE(op(static_cast<Id>(-1), q(1.0)), "UnknownOperator(-1)"),
      CASE(call("a.b", {}), "UnknownFunction(a.b)"),
  });
}

// A derivative keeps the size of its operand and divides the unit by that of time, here ms.
TEST_F(Operators, TimeAndDerivativesUseTheTimeUnit) {
  EXPECT_EQ(text(call("time", {})), "time : {double, 'ms'}");
  EXPECT_EQ(text(call("der", {variable("x", "m", {2, 1})})), "der(x) : {2x1 double, 'm/ms'}");
}

// The product converts to V by the factor 0.001, since Ohm times mA is mV, while the difference of
// two voltages gets no factor. Each of the two subtractions asks for a common unit once, even
// where both units are equal already, and the product does not ask.
TEST_F(Operators, AnEquationHasNoNeedlessNodesAndAsksTheCombinerOncePerSum) {
  auto const left = op(Id::Subtract, variable("v1", "V"), variable("v2", "V"));
  auto const right = op(Id::Multiply, variable("R", "Ohm"), variable("i", "mA"));
  EXPECT_EQ(text(op(Id::Subtract, left, right).expr()), "v1 - v2 - 0.001 * (R .* i)");
  EXPECT_EQ(combinations, 2);
}

TEST_F(Operators, OnlyExponentsAreRequiredConstants) {
  // Argument indices start at 0, so this set stands for the exponent.
  core::ArgSpecSet const second = {core::ArgIndex(1)};
  EXPECT_TRUE(OpRequiredConstants()(Id::Power, 2) == second);
  EXPECT_TRUE(OpRequiredConstants()(Id::ElementPower, 2) == second);
  EXPECT_TRUE(OpRequiredConstants()(Id::Multiply, 2).empty());
}

/// Of every data type and of sizes that are scalar, square, oblong, empty and of three dimensions.
std::vector<TypedExpression> samples() {
  std::vector<TypedExpression> all;
  // Seven sizes times the six calls of add below give 42 samples.
  for (ArraySize const& size :
       {ArraySize(), {2, 2}, {1, 2}, {0, 0}, {2, 0}, {0, 2}, ArraySize({2, 2, 2, 1, 1})}) {
    // The unnamed first parameter serves only to select the element type from the literal, so 0UL
    // yields unsigned elements.
    auto const add = [&]<class T>(T, char const* unit) {
      brf::SharedVector<T> elements;
      // Each element is 1 except the second, which is 0. The 2x2 sample is therefore [1, 1; 0, 1],
      // which has an inverse, whereas a matrix of ones would be singular. The zero also supplies a
      // divisor of 0 for mod and a negative difference, 0 - 1.
      for (std::size_t i = 0; i < size.numElements(); ++i) elements.push_back(i != 1);
      all.push_back(matrix<T>(size, elements, unit));
    };
    add(false, "1"), add(0, "1"), add(0, "cm/mm"), add(0UL, "1"), add(0.0, "1"), add(0.0, "km");
  }
  return all;
}

// Tries each of 45 names, 24 functions and 21 operators, with 42 single operands and 42 * 42
// pairs, 81,270 calls in all. A call whose arguments do not match is passed over; the others must
// evaluate with no outcome beyond those expected at the end.
TEST_F(Operators, EvaluationDeliversTheDeclaredType) {
  std::vector<std::string> names = {"mod",  "inv",   "sqrt", "exp",   "log",  "log10", "sin",  "cos",
                                    "tan",  "asin",  "acos", "atan",  "sinh", "cosh",  "tanh", "floor",
                                    "ceil", "round", "fix",  "atan2", "sign", "abs",   "max",  "min"};
  auto const operators = op_function_environment({});
  for (int const id : {0, 2, 4, 5, 6, 7, 8, 9, 10, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) {
    Path const path(core::op::hc_name(static_cast<Id>(id)));
    // Registers the operator under its own path among the functions, so that check can look up
    // both kinds by name.
    functions.add(path, operators.get(path));
    names.push_back(path.string());
  }

  // The combiner simply picks the left unit, which is enough here because the results are not
  // compared with expected numbers.
  Conventions const conventions{common_data_id, [](Unit const& a, Unit const&) { return a; }, {}};
  std::set<std::string> accepting;
  std::set<std::string> failures;
  auto const check = [&](std::string const& name, TypedExpressions const& arguments) {
    auto const outcome = functions.get(Path(name)).match({arguments, {}, conventions, {}});
    if (outcome.is<Mismatch>()) return;
    accepting.insert(name);
    // Keeps just the kind of outcome, so thousands of calls shrink to a few entries. A call that
    // raises no error counts as "nothing".
    failures.insert(test::raised_key([&] { evaluate(outcome.get<TypedExpression>()); }));
  };
  auto const operands = samples();
  for (std::string const& name : names) {
    for (auto const& a : operands) {
      check(name, {a});
      for (auto const& b : operands) check(name, {a, b});
    }
  }
  // Guards against an empty success: a name that refused all samples would never be evaluated and
  // would otherwise go unnoticed.
  EXPECT_EQ(accepting.size(), names.size());
  // An unsigned difference can be negative, and an integer modulo 0 is no integer.
  EXPECT_EQ(failures, (std::set<std::string>{"IntegerOverflow", "NotAnInteger", "nothing"}));
}

}  // namespace
}  // namespace data2::kel::testing
