#include "value_fixture.hpp"

namespace test {
namespace {

class NativeCalls : public ValueTranslation {
 protected:
  /// A function whose outputs are its arguments as they reach it, the named ones last.
  void defineEcho(std::string_view path, data2::kel::Signature const& signature) {
    data2::kel::Function echo;
    echo.add({signature, [](data2::kel::Call const& call) -> data2::kel::Outcome {
                Expressions<TypedExpression> all(call.arguments.begin(), call.arguments.end());
                for (auto const& named : call.namedArguments) all.push_back(named.second);
                return Outputs(all);
              }});
    compiler.functions.addNative(path, echo);
  }
};

TEST_F(NativeCalls, AreTypedByTheFunctionEnvironment) {
  expect_outcomes({{"sqrt({9, 'm^2'})", "{3, 'm'}"},
                   {"max({1, 'km'}, {5, 'm'})", "{1000, 'm'}"},
                   {"1 + sin(len)",
                    "DimensionlessRequired(sin, {double, 'm'}) @1:5 <- IdentifierType(len, {double, 'm'})"},
                   {"sin(1, 2)", "WrongArguments(sin, 1 argument, 2 arguments) @1:1"}});
}

TEST_F(NativeCalls, AnUnknownFunctionFailsBeforeItsArguments) {
  NativeFunctionCall const call(IdPath("a.b"), {read("nope")}, {}, column(9));
  EXPECT_EQ(outcomeOf(call), "InvalidFunctionOrValue(a.b) @1:9");
}

TEST_F(NativeCalls, AReferenceGivesAllItsValuesAndACallItsFirst) {
  defineEcho("echo", {.numPositional = 3});
  expect_outcomes({{"echo(both, 3)", "1; 2; 3"},
                   {"echo(5, ref.none, ref.both, none)", "5; 1; 2"},
                   {"echo(divide(7, 2), 8, 9)", "3; 8; 9"},
                   {"echo(1, {a = 2}, nope)", "InvalidFieldValueArray @1:9"},
                   {"echo(let in assert(on) end)", "IncorrectNumberOfExpressionsInList(1, 0) @1:6"}});
}

TEST_F(NativeCalls, OnlySpecialEquationsTakeOneValueForEachArgument) {
  for (char const* path :
       {"internal", "internal.other", "internal.specialEquations.f", "internal.specialEquation.f"})
    defineEcho(path, {.numPositional = 2});
  expect_outcomes(
      {{"internal(both)", "1; 2"},
       {"internal.other(both)", "1; 2"},
       {"internal.specialEquations.f(both)", "1; 2"},
       {"internal.specialEquation.f(both)", "IncorrectNumberOfExpressionsInList(1, 2) @1:28"},
       {"internal.specialEquation.f(none, 1, 2)", "IncorrectNumberOfExpressionsInList(1, 0) @1:28"},
       {"internal.specialEquation.f(divide(7, 2), 5)", "3; 5"}});
}

TEST_F(NativeCalls, NamedArgumentsFollowInTheOrderOfTheirNames) {
  defineEcho("echo", {.numPositional = 1, .names = {brf::HcId("a"), brf::HcId("b")}});
  expect_outcomes({{"echo(1, b = 2, a = 3)", "1; 3; 2"},
                   {"echo(1, b = nope, a = gone)", "InvalidFunctionOrValue(gone) @1:23"},
                   {"echo(nope, a = gone)", "InvalidFunctionOrValue(nope) @1:6"},
                   {"echo(1, a = both, b = 2)", "IncorrectNumberOfExpressionsInList(1, 2) @1:13"}});
}

TEST_F(NativeCalls, RequiredConstantsAreFoldedWhereTheyCanBe) {
  defineEcho("echo", {2, {brf::HcId("a"), brf::HcId("b")}, {data2::core::ArgIndex(1), brf::HcId("b")}});
  expect_built({{"echo(1 + 1, 2 + 2, a = 3 + 3, b = 4 + 4)", "1 + 1; 4; 3 + 3; 8"},
                {"echo(none, 1 + 1, 2 + 2, a = 0, b = 0)", "1 + 1; 4; 0; 0"},
                {"echo(0, x + 2, a = 0, b = x + 4)", "0; x + 2; 0; x + 4"},
                {"\necho(0,\ninv(0), a = 0, b = 0)", "SingularMatrix @2:0"},
                {"\necho(0, 0, a = 0,\nb = inv(0))", "SingularMatrix @2:0"}});
  expect_outcomes({{"echo(0, {[1, 2], 'km'} * 2, a = 0, b = 1 < 2)", "0; {[2, 4], 'km'}; 0; true"}});
}

TEST_F(NativeCalls, AFoldedAssertionFailsAtItsOwnPlace) {
  tagOrigins();
  defineEcho("echo", {1, {}, {data2::core::ArgIndex(0)}});
  expect_built({{"echo(let in 1; assert(one > 1, 'low') end)", "UserMessage \"low\" @1:16"}});
}

TEST_F(NativeCalls, ARequiredPositionDoesNotWrapRound) {
  defineEcho("echo", {257, {}, {data2::core::ArgIndex(0)}});
  group("many", std::vector<std::string>(255, "one"));
  auto const outputs = translator()(read("echo(1 + 1, many, 2 + 2)"), 1).get<Outputs>();
  EXPECT_EQ(printed(outputs.front().expr()), "2");
  EXPECT_EQ(printed(outputs.back().expr()), "2 + 2");
}

}  // namespace
}  // namespace test
