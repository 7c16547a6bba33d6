#include "equation_fixture.hpp"
#include "platform/frontend/parse.hpp"

namespace test {
namespace {

using Residuals = Equations;

TEST_F(Residuals, ResistorAndCapacitorInMixedUnits) {
  define("R", "{2, 'kOhm'}");
  define("C", "{100, 'uF'}");
  // 2.5 mA drop 5 V over 2 kOhm, and charge 100 uF at 25 V/s.
  expect_at("v == R * i; i == C * der(v)",
            {{{{"v", "5"}, {"i", "2.5"}, {"der_v", "25"}}, "{0, 'V'}; {0, 'A'}"},
             {{{"v", "5"}, {"i", "4"}, {"der_v", "10"}}, "{-3, 'V'}; {0.003, 'A'}"}});
}

TEST_F(Residuals, ThermalMass) {
  compiler.symbols.declare("T", "K");
  compiler.symbols.declare("Q", "kW");
  define("mass", "{500, 'g'}");
  define("cp", "{4, 'kJ/(kg*K)'}");
  define("G", "{20, 'W/K'}");
  // 2 kJ/K warm by 0.5 K/s on 1 kW, and 50 K above 20 degC another 1 kW is lost.
  expect_at("mass * cp * der(T) == Q - G * (T - {value({20, 'degC'}, 'K'), 'K'})",
            {{{{"T", "343.15"}, {"der_T", "0.5"}, {"Q", "2"}}, "{0, 'W'}"},
             {{{"T", "303.15"}, {"der_T", "0.5"}, {"Q", "2"}}, "{-800, 'W'}"}});
}

TEST_F(Residuals, VectorEquation) {
  compiler.symbols.declare("F", "kN", {2, 1});
  compiler.symbols.declare("s", "cm", {2, 1});
  define("K", "{[200, -100; -100, 300], 'N/mm'}");
  expect_at("F == K * s", {{{{"s", "[1; 2]"}, {"F", "[0; 5]"}}, "{[0; 0], 'N'}"},
                           {{{"s", "[2; 1]"}, {"F", "[0; 5]"}}, "{[-3000; 4000], 'N'}"}});
  expect_at("s == {1, 'm'}; 0 == s", {{{{"s", "[100; 50]"}}, "{[0; -0.5], 'm'}; {[-1; -0.5], 'm'}"}});
}

TEST_F(Residuals, AreInTheComputationalUnitEvenWhenTheSidesAgree) {
  compiler.symbols.declare("s", "cm");
  compiler.symbols.declare("angle", "deg");
  Point const point{{"s", "5"}, {"i", "3"}, {"angle", "270"}};
  std::string const section = "s == {2, 'cm'}; i == 0; angle == {0.5, 'rev'}";
  expect_at(section, {{point, "{0.03, 'm'}; {0.003, 'A'}; 1.570796327"}});

  compiler.units.add(unit_manager::UnitExpression("mm"));
  compiler.units.add(unit_manager::UnitExpression("uA"));
  expect_at(section, {{point, "{30, 'mm'}; {3000, 'uA'}; 1.570796327"}});
}

TEST_F(Residuals, ThroughLet) {
  define("R", "{2, 'kOhm'}");
  expect_at("let heat = drop * i; drop = R * i in v == drop; heat == {x, 'W'} end",
            {{{{"v", "6"}, {"i", "3"}, {"x", "0.018"}}, "{0, 'V'}; {0, 'W'}"},
             {{{"v", "7"}, {"i", "3"}, {"x", "0.02"}}, "{1, 'V'}; {-0.002, 'W'}"}});
  expect_forms({{"let x = 2 in y == x end; y == x", "y - 2; y - x"},
                {"let a = x == y in a end", "InvalidEquation @1:19"}});
}

TEST_F(Residuals, ThroughAFunctionWithTwoOutputs) {
  compiler.functions.define(
      "polar", {"a", "b"}, "let r = sqrt(a^2 + b^2); slope = b / a in r; slope; assert(r > 0, 'origin') end");
  compiler.symbols.declare("east", "km");
  compiler.symbols.declare("north", "km");
  compiler.symbols.declare("range", "m");
  expect_at("let [r, s] = polar(east, north) in range == r; x == s end",
            {{{{"east", "4"}, {"north", "3"}, {"range", "5000"}, {"x", "0.75"}}, "{0, 'm'}; 0"},
             {{{"east", "5"}, {"north", "12"}, {"range", "5000"}, {"x", "0.75"}}, "{-8000, 'm'}; -1.65"},
             {{{"east", "0"}, {"north", "0"}, {"range", "0"}, {"x", "0"}}, "UserMessage \"origin\""}});
  expect_at("range == polar(east, north)",
            {{{{"east", "4"}, {"north", "3"}, {"range", "5001"}}, "{1, 'm'}"}});
}

TEST_F(Residuals, OnlyEquationsStandInEquationPosition) {
  compiler.functions.define("same", {"a"}, "let b = a in b end");
  expect_forms({
      {"", ""},
      {"x == y; y == z", "x - y; y - z"},
      {"x == y; 3", "InvalidEquation @1:9"},
      {"x", "InvalidEquation @1:1"},
      {"x + y", "InvalidEquation @1:1"},
      {"x ~= y", "InvalidEquation @1:1"},
      {"[x, y]", "InvalidEquation @1:1"},
      {"sin(x)", "InvalidEquation @1:1"},
      {"same(x == y)", "InvalidEquation @1:1"},
      {"if c then x else y end", "InvalidEquation @1:11"},
      {"internal.specialEquation.general(x, y)", "x - y"},
  });
}

TEST_F(Residuals, AVariableMustLieInTheSpecialNamespace) {
  expect_cases({{"internal.specialEquation.e", "NonLocalValue(internal.specialEquation.e) @1:1"},
                {"internal.other.e", "InvalidEquation @1:1"},
                {"internal", "InvalidEquation @1:1"},
                {"internal(1).specialEquation.e", "InvalidEquation @1:1"}},
               [&](std::string const& text) {
                 return printed(translate_equations(compiler.translator(), str_to_eqn_items(text)));
               });
}

TEST_F(Residuals, SidesThatDoNotFit) {
  compiler.symbols.declare("T", "degC");
  expect_forms({
      {"x == y;  v == i",
       "EquationTypeMismatch({double, 'V'}, {double, 'mA'}) @1:10"
       " <- IdentifierType(v, {double, 'V'}) <- IdentifierType(i, {double, 'mA'})"},
      {"3 == v", "EquationTypeMismatch(3, {double, 'V'}) @1:1 <- IdentifierType(v, {double, 'V'})"},
      {"u3 == {[1, 2], 'm'}",
       "EquationTypeMismatch({3x1 double, 'm'}, {1x2 double, 'm'}) @1:1"
       " <- IdentifierType(u3, {3x1 double, 'm'})"},
      {"x == unknown", "InvalidFunctionOrValue(unknown) @1:6"},
      {"x == y;  [] == []", "EmptyEquationType @1:10"},
      {"x == y;  n == n", "InvalidEquationType(int) @1:10"},
      {"T == {20, 'degC'}", "InvalidAffineInUnits(degC) @1:1 <- IdentifierType(T, {double, 'degC'})"},
      {"c == d; n == 2", "c - d; n - 2"},
  });
}

}  // namespace
}  // namespace test
