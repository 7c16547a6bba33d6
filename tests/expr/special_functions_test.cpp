#include "equation_fixture.hpp"
#include "korvane/special_equations.hpp"
#include "platform/frontend/parse.hpp"

namespace test {
namespace {

class SpecialFunctions : public Equations {
 protected:
  SpecialFunctions() {
    compiler.symbols.declare("s", "cm");
    compiler.symbols.declare("T", "degC");
    compiler.symbols.declare("plain3", "1", {3, 1});
  }

  /// Expects of each list of arguments the value of the function's call, which begins at 1:1.
  void expect_calls(std::string const& function, Cases const& cases) const {
    Point const point{{"s", "150"},        {"x", "2"},    {"v", "5"},     {"T", "25"},
                      {"u3", "[1; 2; 3]"}, {"c", "true"}, {"d", "false"}, {"plain3", "[4; 5; 6]"}};
    expect_cases(cases, [&](std::string const& arguments) {
      return valueAt(translate("internal.specialEquation." + function + "(" + arguments + ")"), point);
    });
  }

  std::string connect(Expr const& equation, EqnTag::Type tag) const {
    EqnItems const items{EqnItem(apply_special_equation(equation, tag))};
    return valuesAt(translate_equations(compiler.translator(), items), {{"i", "5"}, {"x", "2"}});
  }
};

TEST_F(SpecialFunctions, GeneralIsTheDifference) {
  expect_calls("general", {{"s, {1, 'm'}", "{0.5, 'm'}"},
                           {"s, {1, 'cm'}", "{149, 'cm'}"},
                           {"u3, s", "{[-0.5; 0.5; 1.5], 'm'}"},
                           {"{1, 'm'}, {1, 's'}", "EquationTypeMismatch({1, 'm'}, {1, 's'}) @1:1"}});
}

TEST_F(SpecialFunctions, UpdateIsInTheUnitOfTheVariable) {
  expect_calls("update",
               {{"s, {1, 'm'}", "{50, 'cm'}"},
                {"s, 0", "{150, 'cm'}"},
                {"T, {293.15, 'K'}", "{5, 'degC'}"},
                {"u3, s", "{[-0.5; 0.5; 1.5], 'm'}"},
                {"u3, {[1; 2; 3], 'mm'}", "{[0.999; 1.998; 2.997], 'm'}"},
                {"x, c", "1"},
                {"{1, 'm'}, {1, 's'}", "InvalidUpdate({double, 'm'}, {double, 's'}) @1:1"},
                {"1, [1, 2]", "InvalidUpdate(double, 1x2 double) @1:1"},
                {"true, 1", "InvalidUpdate(logical, double) @1:1"},
                {"{x, 'V'}, {c, 'mV'}", "{1.999, 'V'}"},
                {"{true, 'V'}, {true, 'mV'}", "InvalidUpdate({logical, 'V'}, {logical, 'mV'}) @1:1"}});
}

TEST_F(SpecialFunctions, BothSignalFunctionsJoinSidesOfOneDimension) {
  for (char const* function : {"signal", "strict_signal"}) {
    SCOPED_TRACE(function);
    expect_calls(function,
                 {{"s, {1, 'm'}", "{0.5, 'm'}"},
                  {"x, 3", "-1"},
                  {"{c, 'V'}, {c, 'mV'}", "{0.999, 'V'}"},
                  {"{c, 'mV'}, {[c, d], 'V'}", "{[-0.999, 0.001], 'V'}"},
                  {"s, u3", "{[0.5; -0.5; -1.5], 'm'}"},
                  {"u3, {[1; 2; 3], 'cm'}", "{[0.99; 1.98; 2.97], 'm'}"},
                  {"u3, s", "InvalidSignalConnection(s, {3x1 double, 'm'}, {double, 'cm'}) @1:1"},
                  {"s, {1, 'V'}", "InvalidGenericSignalConnection({double, 'cm'}, {double, 'V'}) @1:1"}});
  }
}

TEST_F(SpecialFunctions, OnlySignalLendsItsUnitToASideWithout) {
  expect_calls("signal",
               {{"s, x", "{148, 'cm'}"},
                {"x, s", "{-148, 'cm'}"},
                {"s, plain3", "{[146; 145; 144], 'cm'}"},
                {"x, u3", "{[1; 0; -1], 'm'}"},
                {"s, {x, 'deg'}", "InvalidSignalConnection(x, {double, 'cm'}, {double, 'deg'}) @1:1"}});
  expect_calls("strict_signal", {{"s, x", "InvalidSignalConnection(x, {double, 'cm'}, double) @1:1"},
                                 {"x, s", "InvalidSignalConnection(s, double, {double, 'cm'}) @1:1"}});
}

TEST_F(SpecialFunctions, AllFourMakeANumberOfLogicalSidesAndTakeTwoArguments) {
  for (std::string const function : {"general", "update", "signal", "strict_signal"}) {
    SCOPED_TRACE(function);
    std::string const count = "WrongArguments(internal.specialEquation." + function + ", 2 arguments, ";
    expect_calls(function, {{"d, c", "-1"},
                            {"c, c", "0"},
                            {"1", count + "1 argument) @1:1"},
                            {"", count + "0 arguments) @1:1"},
                            {"1, 2, 3", count + "3 arguments) @1:1"}});
    EXPECT_EQ(printed(translate("internal.specialEquation." + function + "(n, n)").type()), "int");
  }
}

TEST_F(SpecialFunctions, TheTagOfAnEquationChoosesItsFunction) {
  using Tag = EqnTag::Type;
  auto const connected = [&](char const* text, Tag tag) {
    return outcome([&] { return connect(compiler.read(text), tag); });
  };
  EXPECT_EQ(connected("  i == x", Tag::Signal), "{0.003, 'A'}");
  EXPECT_EQ(connected("  i == x", Tag::StrictSignal),
            "InvalidSignalConnection(x, {double, 'mA'}, double) @1:3");
  EXPECT_EQ(connected("{1, 'A'} == 2", Tag::None), "EquationTypeMismatch({1, 'A'}, 2) @1:1");
  EXPECT_EQ(connected("  i - x", Tag::Signal), "InvalidEquation @1:3");
}

TEST_F(SpecialFunctions, AFailedConnectionNamesItsRightSideIfThatIsAName) {
  compiler.resolveObject = [](Ident const& ident) -> std::u16string {
    return ident.id().view() == "port" ? u"the port" : u"";
  };
  UniquePath const unique(UniquePathElement(MemberPathElement{brf::HcId("v")}));
  compiler.lookupUniquePath = [&](UniquePath const&) { return boost::make_optional(translate("v")); };
  auto const connected = [&](Expr const& right) {
    return connect(OpExpr(OpExprType::Equal, compiler.read("i"), right, expr_range(right)),
                   EqnTag::Type::StrictSignal);
  };
  std::string const types = "{double, 'mA'}, {double, 'V'}) @1:1";

  expect_cases({{"v", "InvalidSignalConnection(v, " + types},
                {"{value(v, 'kV'), 'V'}", "InvalidSignalConnection(v, " + types},
                {"v(1)", "InvalidGenericSignalConnection(" + types},
                {"2 * v", "InvalidGenericSignalConnection(" + types}},
               [&](std::string const& text) { return connected(compiler.read(text)); });

  expect_cases({{"port.v", "InvalidSignalConnection(v, " + types + " in the port"},
                {"other.v", "InvalidSignalConnection(other.v, " + types},
                {"port.inner.v", "InvalidSignalConnection(port.inner.v, " + types},
                {"port(2).v", "InvalidGenericSignalConnection(" + types}},
               [&](std::string const& text) {
                 Variable const written = str_to_astexpr(text).get<Variable>();
                 return connected(FullPathVariable({unique}, {}, written, written.range()));
               });
}

TEST_F(SpecialFunctions, TheCoreHasTheSignalFunctionsOnlyIfTheClientAddsThem) {
  ExprTranslatorCore const core({}, ExprUnitsEnv(compiler.units), {}, {}, compiler.resolver);
  ExprTranslator const bare(core, compiler.lookupUniquePath, compiler.symbols.lookups(), compiler.transform,
                            {}, {}, compiler.resolveObject);
  expect_cases({{"general", "x - y"},
                {"update", "x - last(y)"},
                {"signal", "InvalidFunctionOrValue(internal.specialEquation.signal) @1:1"}},
               [&](std::string const& function) {
                 auto const call = compiler.read("internal.specialEquation." + function + "(x, y)");
                 return printed(to_typed_expression(bare(call, 1), {}).expr());
               });
}

}  // namespace
}  // namespace test
