/*
 * Checks constants as values: the sizes they accept, their text, their conversion between types,
 * and the calls that produce them. Most tests are tables that pair a constant with its text, and
 * conversions go through `outcome`, so a result and a failure are compared alike as strings. The
 * text therefore has to be exact, which the round trip over random doubles checks on its own.
 */
#include <climits>
#include <random>

#include <gtest/gtest.h>

#include "constants.hpp"
#include "platform/brf/number_string.hpp"
#include "platform/lang/external_function.hpp"

namespace lang::core {
namespace {

using test::raised;
using test::said;
constexpr auto Logical = type::Id::Logical, Int = type::Id::Int, UnsignedLong = type::Id::UnsignedLong,
               Double = type::Id::Double;

TEST(Sizes, MustFit) {
  // 2^32 * 2^32 = 2^64, one more than the largest 64-bit count.
  EXPECT_EQ(raised([] { ArraySize(1UL << 32, 1UL << 32); }), "ArrayTooLarge(4294967296x4294967296)");
  // A dimension of 0 does not excuse the others: 2 * SIZE_MAX overflows although the array would
  // be empty.
  EXPECT_EQ(raised([] { ArraySize({0, 2, 1, 1, SIZE_MAX}); }), "ArrayTooLarge(0x2x1x1x18446744073709551615)");
  std::string const three_of_four =
      "ElementCountMismatch \"The number of elements, 3, does not fit an array of size 2x2.\"";
  EXPECT_EQ(said([] { Array<int>(ArraySize(2, 2), {1, 2, 3}); }), three_of_four);
  EXPECT_THROW(tmpl::Expressions1<int>(tmpl::Expressions<int>{}), InvalidExpressions1);
}

TEST(Constant, HasTheShortestText) {
  // Numbers take as few digits as read back exactly, so 0.1 + 0.2 needs 17. The exponent form
  // starts at 1e21 and below 1e-6. A NaN loses its sign but a zero keeps it. Pages are laid side
  // by side, so 2x1x2 prints as two rows of two.
  std::vector<std::pair<Constant, std::string>> const cases = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {100000.0, "100000"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1e-6, "0.000001"},
      {-1.5e-7, "-1.5e-07"},
      {-0.0, "-0"},
      {-inf, "-Inf"},
      {-nan, "NaN"},
      {true, "true"},
      {ULONG_MAX, "18446744073709551615"},
      {Array<int>(-3), "-3"},
      {matrix_of({{1, 2, 3}, {4, 5, 6}}), "[1, 2, 3; 4, 5, 6]"},
      {zeros(0, 3), "[]"},
      {zeros(2, 1, 2), "[0, 0; 0, 0]"},
      {Tuple({1, Tuple({false, 2.5})}), "(1, (false, 2.5))"}};
  for (auto const& [constant, text] : cases) EXPECT_EQ(text_of(constant), text);
}

TEST(Constant, TextReadsBackExactly) {
  // The generator has its default seed, so each run tests the same numbers.
  std::mt19937_64 random;
  for (int i = 0; i < 20'000; ++i) {
    // Arbitrary bits also give subnormals, infinities and NaNs.
    double const any = std::bit_cast<double>(random());
    // Scales from 2^-90 to 2^9 give sizes up to about 1e22 and down past 1e-7, so both changes
    // between plain and exponent form are crossed.
    double const plain = std::ldexp(-static_cast<double>(random()), i % 100 - 90);
    for (double const number : {any, plain}) {
      // A NaN is unequal to itself under ==, hence brf::equal.
      ASSERT_TRUE(brf::equal(brf::NumberString(text_of(number)).number(), number)) << text_of(number);
    }
  }
}

TEST(Constant, ConvertsOnlyWhatTheTypeHolds) {
  // The limits are tested from both sides: -2147483648 is the least int and 2147483648 is one too
  // many, while 2^63 fits an unsigned long and 2^64 does not. For Int an infinity counts as
  // overflow, but a NaN as no integer.
  std::vector<std::tuple<type::Id, Constant, std::string>> const cases = {
      {Double, true, "double 1"},
      {Double, Array<int>(3), "1x1 double 3"},
      {Logical, matrix_of({{-0.0, 0.5, inf}}), "1x3 logical [false, true, true]"},
      {Logical, nan, "NanAsLogical"},
      {Int, -2147483648.0, "int -2147483648"},
      {Int, 2147483648.0, "IntegerOverflow(2147483648, int)"},
      {Int, 2147483648UL, "IntegerOverflow(2147483648, int)"},
      {Int, -inf, "IntegerOverflow(-Inf, int)"},
      {Int, 2.5, "NotAnInteger(2.5, int)"},
      {Int, nan, "NotAnInteger(NaN, int)"},
      {UnsignedLong, -1, "IntegerOverflow(-1, unsigned long)"},
      {UnsignedLong, 0x1p63, "unsigned long 9223372036854775808"},
      {UnsignedLong, 0x1p64, "IntegerOverflow(18446744073709551616, unsigned long)"},
      {Int, zeros(0, 2), "0x2 int []"},
      {Double, Tuple({1.0}), "UnexpectedTuple"}};
  for (auto const& row : cases) {
    EXPECT_EQ(outcome([&] { return convert(std::get<0>(row), std::get<1>(row)); }), std::get<2>(row));
  }
}

TEST(Constant, ZerosHaveTheirType) {
  Type const type = TupleType({ArrayType(Logical, {1, 2}), TupleType({ArrayType(Int, {})})});
  Constant const zeros = make_constant(type);
  EXPECT_EQ(text_of(zeros), "([false, false], (0))");
  EXPECT_TRUE(value_type(zeros) == type);
  // The value is a tuple, so asking it for a double is refused.
  EXPECT_EQ(raised([&] { zeros.get<double>(); }), "lang::core::UnexpectedIndex: Unexpected index");
  EXPECT_EQ(to_user_string(ArrayType(Int, {})), u"int");
  // Trailing dimensions of 1 are dropped from the text, but the 1 between 2 and 4 stays.
  EXPECT_EQ(to_user_string(ArrayType(Double, ArraySize({2, 1, 4, 1, 1}))), u"2x1x4 double");
}

TEST(ResolverEvalFcn, EvaluatesEachDistinctCallOnce) {
  int calls = 0;
  ResolverEvalFcn evaluate(
      [&](brf::BasicHcIdPath<1> const& path, Types const& types) -> ExternalFunctionInstance {
        // An empty instance says that there is no such function for this path and these types.
        if (path.string() != "p.f" || types != Types{ArrayType(Double, {})}) return {};
        return [&](Constants const& arguments) { return ++calls, 1 / arguments[0].get<double>(); };
      });
  brf::BasicHcIdPath<1> const f("p.f");
  // 1 / 0.0 is Inf and 1 / -0.0 is -Inf, so the two zeros must not share a stored result. A NaN
  // has to match an earlier NaN, which == on doubles would deny. That leaves three distinct
  // arguments among five.
  for (double const x : {0.0, -0.0, nan, 0.0, nan}) EXPECT_EQ(evaluate(f, {x}).value(), Constant(1 / x));
  EXPECT_EQ(calls, 3);
  // The int 0 is not converted to fit the double parameter, so the call finds no function.
  EXPECT_FALSE(evaluate(f, {0}).has_value());
  EXPECT_FALSE(evaluate(brf::BasicHcIdPath<1>("g"), {0.0}).has_value());
}

}  // namespace
}  // namespace lang::core
