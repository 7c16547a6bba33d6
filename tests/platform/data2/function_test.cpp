/*
 * Checks how a call finds its function, picks an overload, coerces the arguments and reports a
 * mismatch. Tests put functions into the fixture's environment, which translator() reads at each
 * call, so definitions must come before the calls that use them. Most overloads compute a
 * difference, whose result shows the order, units and types of the arguments after coercion. The
 * combinations counter of the fixture shows how often units were combined.
 */
#include "fixture.hpp"
#include "platform/data2/fixed_overload.hpp"

namespace data2::kel::testing {
namespace {

using core::TypeCtor;
using Info = FixedFunctionOverload::KelConstructionInfo;
using Results = lang::core::tmpl::Expressions1<Expression>;

// Uses info.arguments, which are already coerced to the overload's parameter types, and passes the
// operation through the transform before returning it as the single result.
Results difference(Info const& info, Transform const& transform) {
  return Results(transform(::kel::core::Op(lang::core::op::Id::Subtract, info.arguments)));
}

/// Raises the texts of the arguments.
brf::MessageException refuse(lang::core::tmpl::Expressions<TypeOrValue> const& arguments,
                             brf::SharedVector<std::pair<brf::HcId, TypeOrValue>> const&) {
  // Reads two arguments without a check. That holds because a call with the wrong number of
  // arguments is reported as WrongArguments before this function is reached.
  return brf::MessageException(
      {brf::MessageId("test:Refused"), {to_user_string(arguments[0]), to_user_string(arguments[1])}});
}

class Functions : public Typing {
 protected:
  // Registers the overloads as f in the order given, which is the order in which they are tried.
  void define(std::vector<FunctionOverload> const& overloads) {
    Function function;
    for (auto const& overload : overloads) function.add(overload);
    functions.add(Path("f"), function);
  }
};

TEST_F(Functions, EveryMismatchOfASubtractionReachesAReplacedFailureFunction) {
  auto const operators = op_function_environment({});
  Path const subtract(core::op::hc_name(Id::Subtract));
  Function equation = operators.get(subtract);
  equation.failFcn(refuse);
  // This copy must stay as it is when functions is changed below; it later serves to undo the
  // replacement of sin.
  auto const before = functions;
  functions.add(Path("f"), equation);
  functions.add(Path("sin"), operators.get(subtract));

  expect_values({
      CASE(call("f", {q(5.0, "m"), q(3.0, "m")}), "{2, 'm'}"),
      CASE(call("f", {variable("x", "m"), tagged(q(1.0, "s"))}), "Refused({double, 'm'}, {1, 's'})"),
      CASE(call("f", {matrix({1, 2}, {1, 2}), matrix({2, 1}, {1, 2})}), "Refused([1, 2], [1; 2])"),
      CASE(call("f", {q(1.0)}), "WrongArguments(f, 2 arguments, 1 argument)"),
      CASE(call("f", {q(1.0), q(1.0)}, {{brf::HcId("n"), q(1.0)}}),
           "WrongArguments(f, 2 arguments, 2 arguments and 'n')"),
      CASE(call("sin", {q(1.0), q(1.0, "s")}), "IncommensurateUnits(sin, double and {double, 's'})"),
  });
  // The combiner counts a call even for equal units, so the six cases together may reach it just
  // once; mismatches are found without it.
  EXPECT_EQ(combinations, 1);
  EXPECT_EQ(before.find(Path("f")), nullptr);
  functions = before;
  expect_values({CASE(call("sin", {q(0.0)}), "0")});
}

TEST_F(Functions, AnErrorOfTheUnitCombinerPassesThrough) {
  // An exception from the combiner must come out unchanged, not be taken for an overload that does
  // not match.
  Translator const picky(common_data_id,
                         [](Unit const&, Unit const&) -> Unit { throw std::range_error("no"); }, {}, {});
  expect_values(
      {CASE(picky.opTranslator()(Id::Add, TypedExpressions{q(1.0), q(2.0)}), "std::range_error: no")});
}

TEST_F(Functions, OperatorFunctionsApplyTheirOwnTransform) {
  functions = op_function_environment([](Id id) {
    // Add always yields 7 whatever its arguments, while an empty Transform leaves the usual
    // operation, so 1 - 2 gives -1.
    return id == Id::Add ? Transform([](Expression const&) { return q(7.0).expr(); }) : Transform();
  });
  expect_values({CASE(call("add", {q(1.0), q(2.0)}), "7"), CASE(call("subtract", {q(1.0), q(2.0)}), "-1")});
}

TEST_F(Functions, FixedOverloadsAreTriedInOrderAndCoerceTheirArguments) {
  auto const dataType = common_data_type(0, 1);
  TypeCtor const common(dataType, arg_size(0), common_unit(0, 1));
  TypeCtor const own(dataType, arg_size(0), arg_unit(0));
  TypeCtor const plain(dataType, arg_size(1), core::UnitProduct());
  auto alike = commensurate_unit(0, 1);
  alike.append(same_size(0, 1));
  auto bare = scalar(1);
  bare.push_back(core::Unitless(arg_unit(1)));
  // The first overload needs commensurate units and equal sizes, and brings both arguments to the
  // common unit: 1 km - 1 m is 1000 - 1 = 999 m. The second takes a scalar without unit and keeps
  // the unit of the first argument, so [3, 4] km - 1 is [2, 3] km.
  define({fixed_overload(alike, {common}, {common, common}, difference, {}),
          fixed_overload(bare, {own}, {own, plain}, difference, {})});

  expect_values({CASE(call("f", {q(1.0, "km"), q(1, "m")}), "{999, 'm'}")});
  EXPECT_EQ(combinations, 1);
  // A literal zero is commensurate with degC, so the first case still uses the first overload. The
  // last fits neither one: its units differ, and its second argument has a unit.
  expect_values({
      CASE(call("f", {q(0.0), q(5.0, "degC")}), "{-5, 'degC'}"),
      CASE(call("f", {matrix({1, 2}, {3, 4}, "km"), q(1.0)}), "{[2, 3], 'km'}"),
      CASE(call("f", {q(1.0), q(1.0, "m")}), "NoMatchingOverload(f, double and {double, 'm'})"),
  });
}

TEST_F(Functions, AConstraintCanCompareDataTypes) {
  auto constraints = commensurate_unit(0, 1);
  // Holds when the first argument already has the common data type. For int and logical that is
  // int, so 3 - 1 gives 2; for int and double it is double, so the overload is refused.
  constraints.push_back(core::ConstantOp(lang::core::op::Id::Equal, core::FromDataType(arg_data_type(0)),
                                         core::FromDataType(common_data_type(0, 1))));
  TypeCtor const own(arg_data_type(0), arg_size(0), arg_unit(0));
  define({fixed_overload(constraints, {own}, {own, own}, difference, {})});
  expect_values({
      CASE(call("f", {q(3), q(true)}), "2"),
      CASE(call("f", {q(3), q(1.0)}), "NoMatchingOverload(f, int and double)"),
      CASE(call("f", {q(0.0), q(1.0, "m")}), "IncommensurateUnits(f, double and {double, 'm'})"),
      CASE(call("f", {q(1.0), matrix({1, 2}, {1, 2})}), "IncompatibleSizes(f, double and 1x2 double)"),
  });
}

TEST_F(Functions, AnArgumentCanBeNamedAndRequiredConstant) {
  brf::HcId const by("by");
  TypeCtor const length(DataType::Double, ArraySize(), core::UnitProduct{Unit("m")});
  // The first overload takes its second argument under the name by and requires it to be constant;
  // the second takes both by position and requires the first to be constant. The parameter type is
  // in m, so 2 km arrives as 2000.
  define({fixed_overload({}, {length}, {length, length}, difference, {by}, {by}),
          fixed_overload({}, {length}, {length, length}, difference, {core::ArgIndex(0)})});
  auto const x = variable("x", "m");

  EXPECT_EQ(text(call("f", {x}, {{by, tagged(q(2, "km"))}}).expr()), "x - 2000");
  expect_values({
      CASE(call("f", {x}, {{by, x}}), "ConstantRequired(f, {double, 'm'} and by = {double, 'm'})"),
      CASE(call("f", {x, x}), "ConstantRequired(f, {double, 'm'} and {double, 'm'})"),
      CASE(call("f", {x}, {{brf::HcId("to"), x}}),
           "WrongArguments(f, 1 argument and 'by' or 2 arguments, 1 argument and 'to')"),
  });
  FunctionArgInfo const info(functions);
  EXPECT_TRUE(info(Path("f"), 1, {by}).requiredConstants() == core::ArgSpecSet{by});
  EXPECT_TRUE(info(Path("f"), 2, {}).requiredConstants() == core::ArgSpecSet{core::ArgIndex(0)});
  // No overload takes three arguments, and the query answers with an empty set instead of failing.
  EXPECT_TRUE(info(Path("f"), 3, {}).requiredConstants().empty());
}

}  // namespace
}  // namespace data2::kel::testing
