/*
 * Checks the layer below the operators: how values change unit, and how a typed expression is
 * coerced to a target type, given a unit or stripped of one. Small lambdas wrap each conversion
 * and turn the result into text or a typed expression, which is compared with an expected value or
 * error. Conversions come in two kinds, affine with the offset of a unit and linear with its scale
 * alone.
 */
#include <boost/lexical_cast.hpp>

#include "fixture.hpp"

namespace data2::kel::testing {
namespace {

using Kind = core::linear_affine::Id;

// An int stays int only if its numbers do not change: rad to 1 and a linear step from degC to K
// keep 2 and 5 as they are. From km to m the factor is 1000, and the result is double although
// 2000 is whole.
TEST(Value, ConvertsByKindAndKeepsItsDataTypeWhenTheNumbersStay) {
  auto const converted = [](TypedExpression const& x, char const* unit, Kind kind = Kind::Affine) {
    auto const value = core::convert(evaluate(x), Unit(unit), kind);
    return text(value) + " " + text(value.type());
  };
  EXPECT_EQ(converted(q(2, "km"), "m"), "{2000, 'm'} {double, 'm'}");
  EXPECT_EQ(converted(q(2, "rad"), "1"), "2 int");
  EXPECT_EQ(converted(q(0.0, "degC"), "K"), "{273.15, 'K'} {double, 'K'}");
  EXPECT_EQ(converted(q(5, "degC"), "K", Kind::Linear), "{5, 'K'} {int, 'K'}");
  EXPECT_NE(test::raised([&] { converted(q(1.0, "m"), "s"); }).find("(m, s)"), std::string::npos);
}

TEST(Value, HoldsArraysOnly) {
  EXPECT_EQ(text(core::Value().type()), "0x0 double");
  EXPECT_EQ(core::Value(true), core::Value(lang::core::Array<bool>(true)));
  EXPECT_THROW(core::Value(lang::core::Tuple({})), lang::core::UnexpectedIndex);
}

// An unknown word, or one in different case, reads as Invalid instead of making lexical_cast
// throw.
TEST(Value, ConversionKindReadsAnyWord) {
  EXPECT_EQ(boost::lexical_cast<Kind>("linear"), Kind::Linear);
  EXPECT_EQ(boost::lexical_cast<Kind>("affine"), Kind::Affine);
  EXPECT_EQ(boost::lexical_cast<Kind>("Linear"), Kind::Invalid);
}

// A tag is part of the identity of a typed expression: stripping leaves it in place, and even the
// comparison that ignores annotations sees the difference. The hash starts at 0 and takes in the
// type first, then the expression.
TEST(TypedExpression, IsOpaqueToAnnotationOperations) {
  TypedExpression x = tagged(q(1.0));
  strip_annotation_inplace(x);
  EXPECT_EQ(x, tagged(q(1.0)));
  EXPECT_FALSE(equal_ignore_annotation(x, q(1.0)));
  EXPECT_EQ(hash_value(x), brf::hash_combine(brf::hash_combine(0, hash_value(x.type())), x.expr().hash()));
}

TEST(TypedExpression, IsDescribedByItsValueWhenConstant) {
  EXPECT_EQ(to_user_string(to_type_or_value(tagged(q(3.0, "m")))), u"{3, 'm'}");
  EXPECT_EQ(to_user_string(to_type_or_value(variable("x", "m", {2, 1}))), u"{2x1 double, 'm'}");
  EXPECT_EQ(type(to_type_or_value(q(3, "m"))), q(3, "m").type());
}

// The order shows in 1.5 km to an int in m: the unit step gives 1500, which fits, while 1.5 itself
// would not. A row may become a column of as many elements, but a scalar is not spread over an
// array, and a bare 0 does not take on a unit as it does in sums.
TEST(Coerce, ChangesUnitThenDataTypeThenShape) {
  auto const to = [](TypedExpression const& x, DataType dataType, char const* unit, ArraySize size = {}) {
    core::Type const target(dataType, size, Unit(unit));
    return TypedExpression(target, Coerce()(x.type(), x.expr(), target));
  };
  expect_values({
      CASE(to(q(1.5, "km"), DataType::Int, "m"), "{1500, 'm'}"),
      CASE(to(q(500, "m"), DataType::Double, "km"), "{0.5, 'km'}"),
      CASE(to(q(500, "m"), DataType::Int, "km"), "NotAnInteger(0.5, int)"),
      CASE(to(q(0, "degC"), DataType::Double, "K"), "{273.15, 'K'}"),
      CASE(to(q(0, "K"), DataType::Double, "degC"), "{-273.15, 'degC'}"),
      CASE(to(matrix<bool>({1, 2}, {true, false}), DataType::Int, "1", {2, 1}), "[1; 0]"),
      CASE(to(q(0.0), DataType::Double, "m"), "CannotCoerce(double, {double, 'm'})"),
      CASE(to(q(1.0), DataType::Double, "1", {2, 1}), "CannotCoerce(double, 2x1 double)"),
  });
  auto const x = variable("x", "N*m");
  // N*m and J are the same unit, so the very same node must come back, with no multiplication by 1
  // around it.
  EXPECT_EQ(to(x, DataType::Double, "J").expr().identity(), x.expr().identity());
}

// Binding needs a number without dimension. One in km/m is first reduced, 2 to 2000, before it
// becomes 2000 s, but it is refused when the target is deg. Extraction converts and then drops the
// unit, so 7 degC read linearly in K is 7 and not 280.15.
TEST(Coerce, BindsUnitsAndExtractsValues) {
  auto const bind = [](TypedExpression const& x, char const* unit) { return UnitBinder()(x, Unit(unit)); };
  auto const value = [](TypedExpression const& x, char const* unit, Kind kind = Kind::Affine) {
    return ValueExtractor()(x, Unit(unit), kind);
  };
  expect_values({
      CASE(bind(q(90.0), "deg"), "{90, 'deg'}"),
      CASE(bind(q(90.0, "deg"), "deg"), "CannotBindUnit({double, 'deg'}, deg)"),
      CASE(bind(q(2.0, "km/m"), "deg"), "CannotBindUnit({double, 'km/m'}, deg)"),
      CASE(bind(q(2.0, "km"), "m"), "CannotBindUnit({double, 'km'}, m)"),
      CASE(bind(q(2.0, "km/m"), "s"), "{2000, 's'}"),
      CASE(bind(q(2.0, "m"), "s"), "CannotBindUnit({double, 'm'}, s)"),
      CASE(value(q(1, "m"), "km"), "0.001"),
      CASE(value(q(0.0, "degC"), "K"), "273.15"),
      CASE(value(q(7.0, "degC"), "K", Kind::Linear), "7"),
      CASE(value(q(1.0, "m"), "s"), "CannotExtractValue({double, 'm'}, s)"),
  });
}

// The unit decides and not the data type: 1 deg can be a condition, true in m cannot. Any number
// other than 0, such as 0.5, counts as true.
TEST(Coerce, MakesConditionsOfValuesWithoutDimension) {
  EXPECT_TRUE(is_logical_conversion_supported(q(1.0, "deg").type()));
  EXPECT_FALSE(is_logical_conversion_supported(q(true, "m").type()));
  auto const condition = convert_to_logical(q(0.5).expr(), DataType::Double, 1);
  EXPECT_EQ(text(evaluate({q(true).type(), condition})), "true");
}

}  // namespace
}  // namespace data2::kel::testing
