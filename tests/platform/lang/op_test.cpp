/*
 * Applies operators to constants and compares the results, or the failures, as text. Most tests
 * hand a table of cases to expect_outcomes, which runs `apply` inside `outcome`, so an expected
 * error is a row like the others. As the text names the type and, for arrays, the size, a row also
 * fixes which type the operator chooses. One test instead runs through the operator ids and checks
 * that op::result_type agrees with what `apply` returns.
 */
#include "platform/lang/op.hpp"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "constants.hpp"

namespace lang::core {
namespace {

using op::Id;

struct Case {
  Id id;
  // The length is free, so one table can hold unary, binary and longer calls, as well as calls
  // with a wrong number of operands.
  std::vector<Constant> operands;
  // In the form that `outcome` gives: type and value, or the text of the failure.
  std::string expected;
};

void expect_outcomes(std::vector<Case> const& cases) {
  for (Case const& row : cases) {
    EXPECT_EQ(outcome([&] { return apply(row.id, std::span(row.operands)); }), row.expected)
        << op::name(row.id);
  }
}

// Works for scalars and arrays alike, but not for tuples, whose type is no ArrayType.
type::Id data_type(Constant const& constant) { return value_type(constant).get<ArrayType>().base(); }

TEST(Operators, ComputeWhatTheyAreNamedFor) {
  Constant const a = matrix_of({{1, 2, 4}});
  Constant const halves = matrix_of({{-2.5, -1.25, 0.5, 1.75}});
  // By truth, p and q run through the four combinations: false false, false true, true false, true
  // true.
  Constant const p = matrix_of({{0, 0, 3, -1}}), q = matrix_of({{0, 2, 0, 2}});
  // Dividing ints gives a double, so 1 / 2 is 0.5. Mod takes the sign of the divisor: -5 by 3
  // gives 1 and 5 by -3 gives -1. Round takes halves away from zero, so -2.5 becomes -3 and 0.5
  // becomes 1. Max and Min pass over a NaN in favour of the number. Or looks at both operands, so
  // a NaN fails even after true.
  expect_outcomes({
      {Id::UnaryPlus, {true}, "double 1"},
      {Id::Negate, {0.0}, "double -0"},
      {Id::Add, {a, 2.0}, "1x3 double [3, 4, 6]"},
      {Id::Subtract, {2.0, a}, "1x3 double [1, 0, -2]"},
      {Id::Multiply, {a, a}, "1x3 double [1, 4, 16]"},
      {Id::Divide, {1, 2}, "double 0.5"},
      {Id::Divide, {-1, 0}, "double -Inf"},
      {Id::Power, {a, -2}, "1x3 double [1, 0.25, 0.0625]"},
      {Id::Mod,
       {matrix_of({{5, -5, 5, -5, -6, 1}}), matrix_of({{3, 3, -3, -3, 3, 0}})},
       "1x6 double [2, 1, -1, -2, 0, NaN]"},
      {Id::Less, {a, 2.0}, "1x3 logical [true, false, false]"},
      {Id::LessEqual, {a, 2.0}, "1x3 logical [true, true, false]"},
      {Id::Greater, {a, 2.0}, "1x3 logical [false, false, true]"},
      {Id::GreaterEqual, {a, 2.0}, "1x3 logical [false, true, true]"},
      {Id::Equal, {matrix_of({{nan, -0.0}}), matrix_of({{nan, 0}})}, "1x2 logical [false, true]"},
      {Id::NotEqual, {a, 2.0}, "1x3 logical [true, false, true]"},
      {Id::Not, {p}, "1x4 logical [true, true, false, false]"},
      {Id::And, {p, q}, "1x4 logical [false, false, false, true]"},
      {Id::Or, {p, q}, "1x4 logical [false, true, true, true]"},
      {Id::Or, {true, nan}, "NanAsLogical"},
      {Id::Floor, {halves}, "1x4 double [-3, -2, 0, 1]"},
      {Id::Ceil, {halves}, "1x4 double [-2, -1, 1, 2]"},
      {Id::Round, {halves}, "1x4 double [-3, -1, 1, 2]"},
      {Id::Fix, {halves}, "1x4 double [-2, -1, 0, 1]"},
      {Id::Abs, {halves}, "1x4 double [2.5, 1.25, 0.5, 1.75]"},
      {Id::Sign, {matrix_of({{-2, -0.0, inf, nan}})}, "1x4 double [-1, 0, 1, NaN]"},
      {Id::Max, {matrix_of({{1, 3, nan}}), 2.0}, "1x3 double [2, 3, 2]"},
      {Id::Min, {matrix_of({{1, 3, nan}}), 2.0}, "1x3 double [1, 2, 2]"},
      {Id::Atan2, {0.0, -1.0}, "double 3.141592653589793"},
      {Id::Sqrt, {-1.0}, "double NaN"},
  });
}

TEST(Operators, ElementaryFunctionsAtOneHalf) {
  std::vector<std::pair<Id, double>> const cases = {
      {Id::Sqrt, 0.707107}, {Id::Exp, 1.648721},  {Id::Log, -0.693147}, {Id::Log10, -0.301030},
      {Id::Sin, 0.479426},  {Id::Cos, 0.877583},  {Id::Tan, 0.546302},  {Id::Asin, 0.523599},
      {Id::Acos, 1.047198}, {Id::Atan, 0.463648}, {Id::Sinh, 0.521095}, {Id::Cosh, 1.127626},
      {Id::Tanh, 0.462117}};
  for (auto const& [id, value] : cases)
    EXPECT_NEAR(apply(id, 0.5).get<double>(), value, 1e-6) << op::name(id);
}

TEST(Operators, ResultTypeForetellsEveryResult) {
  // One value of each type, with 1 chosen so that the binary operators succeed: 1UL - 1UL is 0 and
  // division by 1 is defined.
  std::vector<Constant> const operands = {true, 1, 1UL, 1.0};
  // The ids are taken as consecutive numbers from 0. An operator numbered after MatrixProduct
  // would not be tested until this bound is moved.
  for (int number = 0; number <= static_cast<int>(Id::MatrixProduct); ++number) {
    auto const id = static_cast<Id>(number);
    SCOPED_TRACE(op::name(id));
    for (Constant const& a : operands) {
      // Operators that can accumulate also accept a single operand, although their arity is not 1.
      if (op::arity(id) == 1 || accum::from_base(id)) {
        // Negating 1UL would overflow, as -1 is no unsigned long, so Negate gets the zero of the
        // same type.
        Constant const operand = id == Id::Negate ? convert(data_type(a), 0) : a;
        EXPECT_EQ(data_type(apply(id, operand)), op::result_type(id, data_type(a)));
      }
      // A second operand would make a unary operator throw for its arity.
      if (op::arity(id) == 1) continue;
      for (Constant const& b : operands) {
        EXPECT_EQ(data_type(apply(id, a, b)), op::result_type(id, data_type(a), data_type(b)));
      }
    }
  }
}

TEST(Operators, IntegersAreExactOrAnError) {
  // Two operands of one integer type keep it, while logical or mixed ones give a double. Several
  // rows fail if computed through double: ULONG_MAX would round to 2^64, which gives 6 instead of
  // 5 modulo 10 and would not be less than 0x1p64. (2^32 - 1) * (2^32 + 1) = 2^64 - 1 just fits.
  // INT_MIN modulo -1 has no defined result with the built-in %, and comparing -1 with 1UL by the
  // built-in < would turn -1 into a huge number.
  expect_outcomes({
      {Id::Add, {true, true}, "double 2"},
      {Id::Add, {1, 2UL}, "double 3"},
      {Id::Add, {INT_MAX, 1}, "IntegerOverflow(2147483648, int)"},
      {Id::Negate, {INT_MIN}, "IntegerOverflow(2147483648, int)"},
      {Id::Abs, {INT_MIN}, "IntegerOverflow(2147483648, int)"},
      {Id::Mod, {INT_MIN, -1}, "int 0"},
      {Id::Mod, {-7, 3}, "int 2"},
      {Id::Mod, {1, 0}, "NotAnInteger(NaN, int)"},
      {Id::Mod, {ULONG_MAX, 10UL}, "unsigned long 5"},
      {Id::Subtract, {1UL, 2UL}, "IntegerOverflow(-1, unsigned long)"},
      {Id::Add, {ULONG_MAX - 1, 1UL}, "unsigned long 18446744073709551615"},
      {Id::Add, {ULONG_MAX, 1UL}, "IntegerOverflow(18446744073709551616, unsigned long)"},
      {Id::Multiply, {0xffffffffUL, 0x100000001UL}, "unsigned long 18446744073709551615"},
      {Id::Multiply, {ULONG_MAX, ULONG_MAX}, "IntegerOverflow(3.402823669209385e+38, unsigned long)"},
      {Id::Min, {ULONG_MAX, ULONG_MAX - 1}, "unsigned long 18446744073709551614"},
      {Id::Less, {-1, 1UL}, "logical true"},
      {Id::Less, {ULONG_MAX, 0x1p64}, "logical true"},
  });
}

TEST(Operators, OperandsMustFitInSizeAndNumber) {
  // A scalar or a 1x1 array goes with an operand of another size, but 1x2 and 2x1 are not expanded
  // to 2x2. A scalar with a 1x1 array stays an array. Max folds a longer list, and And on one
  // operand just converts it to logical.
  expect_outcomes({
      {Id::Add, {1.0, Array<double>(2)}, "1x1 double 3"},
      {Id::Add, {Array<int>(1), matrix_of<int>({{1}, {2}})}, "2x1 int [2; 3]"},
      {Id::Less, {zeros(0, 3), 1}, "0x3 logical []"},
      {Id::Add, {zeros(1, 2), zeros(2, 1)}, "OperandSizeMismatch(+, 1x2, 2x1)"},
      {Id::Add, {1, Tuple({1})}, "UnexpectedTuple"},
      {Id::Max, {1, 7, 3}, "int 7"},
      {Id::And, {2.0}, "logical true"},
      {Id::Subtract, {1, 2, 3}, "lang::core::InvalidOpArity: operator '-' has arity 2, not 3"},
      {Id::Sin, {1, 2}, "lang::core::InvalidOpArity: operator 'sin' has arity 1, not 2"},
  });
  EXPECT_THROW(apply(Id::Add, std::span<Constant const>()), InvalidExpressions1);
  // A number that names no operator is refused instead of being applied.
  EXPECT_THROW(apply(static_cast<Id>(42), 1), std::out_of_range);
}

TEST(Matrix, Product) {
  Constant const wide = matrix_of<int>({{1, 2, 3}, {4, 5, 6}});
  // The first row is 1*1 + 3*2 = 7 and 4*1 + 6*2 = 16. With an inner size of 0 each element is an
  // empty sum, hence 0. A scalar multiplies elementwise, and arrays with several pages are
  // refused.
  expect_outcomes({
      {Id::MatrixProduct, {wide, matrix_of({{1}, {0}, {2}})}, "2x1 double [7; 16]"},
      {Id::MatrixProduct, {2, wide}, "2x3 double [2, 4, 6; 8, 10, 12]"},
      {Id::MatrixProduct, {zeros(2, 0), zeros(0, 1)}, "2x1 double [0; 0]"},
      {Id::MatrixProduct, {wide, wide}, "MatrixSizeMismatch(2x3, 2x3)"},
      {Id::MatrixProduct, {zeros(2, 2, 2), wide}, "MatrixSizeMismatch(2x2x2, 2x3)"},
  });
}

TEST(Matrix, InverseWhateverTheScale) {
  // Small numbers alone do not make a matrix singular. With entries of 1e-200 the determinant,
  // 1e-400, underflows to 0, yet the inverse exists. [1, 1; 1, 1 + 2^-40] is nearly singular, but
  // its inverse is exact: 2^40 = 1099511627776 and that plus 1. A zero in the first diagonal place
  // calls for another pivot, and a NaN spreads through the result instead of being reported as
  // singular.
  expect_outcomes({
      {Id::Inv, {4}, "double 0.25"},
      {Id::Inv, {matrix_of({{1, 2}, {3, 4}})}, "2x2 double [-2, 1; 1.5, -0.5]"},
      {Id::Inv, {matrix_of({{1e-12, 0}, {0, 1e9}})}, "2x2 double [1000000000000, 0; 0, 1e-09]"},
      {Id::Inv, {matrix_of({{0, 1e-200}, {-1e-200, 0}})}, "2x2 double [0, -1e+200; 1e+200, 0]"},
      {Id::Inv, {matrix_of({{2, 1e40}, {1, 1}})}, "2x2 double [-1e-40, 1; 1e-40, -2e-40]"},
      {Id::Inv,
       {matrix_of({{1, 1e20, 0}, {0, 1, 1e20}, {0, 0, 1}})},
       "3x3 double [1, -100000000000000000000, 1e+40; 0, 1, -100000000000000000000; 0, 0, 1]"},
      {Id::Inv,
       {matrix_of({{1, 1}, {1, 1 + 0x1p-40}})},
       "2x2 double [1099511627777, -1099511627776; -1099511627776, 1099511627776]"},
      {Id::Inv, {matrix_of({{1, 0}, {0, nan}})}, "2x2 double [NaN, NaN; NaN, NaN]"},
      {Id::Inv, {zeros(0, 0)}, "0x0 double []"},
      {Id::Inv, {zeros(2, 3)}, "NonSquareMatrix(2x3)"},
      {Id::Inv, {0.0}, "SingularMatrix"},
      {Id::Inv, {zeros(2, 2)}, "SingularMatrix"},
  });
  // The rows depend on each other, as twice the second minus the first is the third. Scaling
  // rounds the elements, so elimination may leave a small remainder instead of 0. That remainder
  // grows with the scale, so a fixed threshold could not serve both 1e-200 and 1e200.
  for (double const scale : {1e-200, 0.1, 1.0, 1e200}) {
    Constant const singular = apply(Id::Multiply, scale, matrix_of({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    expect_outcomes({{Id::Inv, {singular}, "SingularMatrix"}});
  }
}

TEST(Matrix, Power) {
  Constant const shear = matrix_of({{1, 1}, {0, 1}});
  // Powers of [1, 1; 1, 0] hold Fibonacci numbers: 144, 89 and 55 are the 12th, 11th and 10th.
  // Power 1 must return the matrix untouched, since a further product with the identity would make
  // Inf * 0 = NaN. An exponent of 1e300 rules out multiplying once per unit. ULONG_MAX has to stay
  // odd: rounded to 2^64 it would turn the swap into the identity. The minus of INT_MIN does not
  // fit an int. A fraction is accepted for a 1x1 base but not for a larger matrix.
  expect_outcomes({
      {Id::MatrixPower, {matrix_of({{1, 1}, {1, 0}}), 11}, "2x2 double [144, 89; 89, 55]"},
      {Id::MatrixPower, {zeros(2, 2), 0}, "2x2 double [1, 0; 0, 1]"},
      {Id::MatrixPower, {matrix_of({{inf, 0}, {0, 1}}), 1}, "2x2 double [Inf, 0; 0, 1]"},
      {Id::MatrixPower, {shear, INT_MIN}, "2x2 double [1, -2147483648; 0, 1]"},
      {Id::MatrixPower, {shear, 1e300}, "2x2 double [1, 1e+300; 0, 1]"},
      {Id::MatrixPower, {matrix_of({{0, 1}, {1, 0}}), ULONG_MAX}, "2x2 double [0, 1; 1, 0]"},
      {Id::MatrixPower, {Array<double>(9), 0.5}, "1x1 double 3"},
      {Id::MatrixPower, {shear, 0.5}, "InvalidMatrixExponent(0.5)"},
      {Id::MatrixPower, {shear, inf}, "InvalidMatrixExponent(Inf)"},
      {Id::MatrixPower, {2, shear}, "InvalidMatrixExponent([1, 1; 0, 1])"},
      {Id::MatrixPower, {zeros(1, 2), 1}, "NonSquareMatrix(1x2)"},
      {Id::MatrixPower, {zeros(2, 2), -1}, "SingularMatrix"},
  });
}

}  // namespace
}  // namespace lang::core
