/*
 * Checks how unit text becomes an Expr and what can be done with it. The text tests parse a row
 * and compare its canonical text or its failure line. The algebra tests build the same unit by two
 * routes and rely on == to tell whether they meet, and the last test does so from several threads.
 */
#include "platform/units/expr.hpp"

#include <cmath>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "support/raised.hpp"

namespace units2::core {
namespace {

using test::raised;
using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(UnitText, IsCanonicalAndReadsBack) {
  // Exponents that doubles get slightly wrong must still come out as meant: 0.1 + 0.2 is
  // 0.30000000000000004 in binary but reads m^0.3, and 1/3 + 1/7 is 10/21. Operators of equal rank
  // go from left to right, so m/s/s*kg has kg in the numerator.
  Cases const cases = {{"s*m", "m*s"},
                       {"m/s/s*kg", "kg*m/s^2"},
                       {"s^-1", "1/s"},
                       {"W/K/m", "W/(m*K)"},
                       {" m * ( N ) ^ +1 ", "N*m"},
                       {"m/(s/kg)^2", "kg^2*m/s^2"},
                       {"m/m", "1"},
                       {"m^0", "1"},
                       {"1^2/1", "1"},
                       {"km/m", "km/m"},
                       {"m^(1/2)", "m^0.5"},
                       {"m^(-2/6)", "1/m^(1/3)"},
                       {"(m^(1/3))^3", "m"},
                       {"m^0.1*m^0.2", "m^0.3"},
                       {"m^0.1*m^0.2/m^0.3", "1"},
                       {"m^900.1/m^900", "m^0.1"},
                       {"(m^(1/49))^49", "m"},
                       {"m^(1/3)*m^(1/7)", "m^(10/21)"},
                       {"m^0.000001", "m^0.000001"},
                       {"m^3.141592653589793", "m^3.141592653589793"}};
  for (auto const& [text, canonical] : cases) {
    EXPECT_EQ(Expr(text).info().text, canonical);
    EXPECT_EQ(Expr(text), Expr(canonical));
  }
}

TEST(UnitText, BadTextGetsAMessage) {
  Cases const cases = {
      {"furlong/s", "UnknownUnit(furlong)"},
      {"kmin", "UnknownUnit(kmin)"},
      {"m2", "UnknownUnit(m2)"},
      {"2*m", "UnknownUnit(2)"},
      {"10*m", "UnknownUnit(10)"},
      {"", "InvalidUnitText(, 1, a unit)"},
      {"m**s", "InvalidUnitText(m**s, 3, a unit)"},
      {"m s", "InvalidUnitText(m s, 3, '*' or '/')"},
      {"m^2^3", "InvalidUnitText(m^2^3, 4, '*' or '/')"},
      {"m^1e3", "InvalidUnitText(m^1e3, 4, '*' or '/')"},
      {"(m", "InvalidUnitText((m, 3, ')')"},
      {"m^", "InvalidUnitText(m^, 3, a number)"},
      {"m^--1", "InvalidUnitText(m^--1, 4, a number)"},
      {"m^(1/0)", "InvalidUnitExponent(Inf)"},
      {"1^(0/0)", "InvalidUnitExponent(NaN)"},
      {"(m^1000)^1000", "InvalidUnitExponent(1000000)"},
      {"m^0.0000001", "InvalidUnitExponent(1e-07)"},
      {"m^" + std::string(400, '9'), "InvalidUnitExponent(" + std::string(400, '9') + ")"},
      {"km^103", "UnitOutOfRange(km^103)"},
      {"mm^103", "UnitOutOfRange(mm^103)"},
      {"atm^999/day^999", "UnitOutOfRange(atm^999/day^999)"},
      {std::string(1'000'000, '(') + "m", "NestingTooDeep"},
  };
  // Positions count from 1 and may lie one past the end, as 3 in "m^". km^103 is 1e309, above the
  // largest double, and mm^103 is 1e-309, below the smallest normal one. atm^999/day^999 is
  // refused although the quotient, about 1.17^999, would fit.
  for (auto const& row : cases) EXPECT_EQ(raised([&] { Expr{row.first}; }), row.second);
}

TEST(Units, EveryNameReadsAsItself) {
  for (auto const& unit : unit_manager::Unit::all()) {
    // Compares the address of the unit, so a name such as min must be found whole and not be split
    // into the prefix m and in.
    EXPECT_EQ(Expr(unit.name).info().factors, (Factors{{&unit, 1}})) << unit.name;
  }
}

TEST(Units, Algebra) {
  Expr const m("m"), s("s");
  EXPECT_EQ(m * s, Expr("m*s"));
  EXPECT_EQ(m / s, Expr("m/s"));
  EXPECT_EQ(s / m, Expr("s/m"));
  EXPECT_EQ(m / m, Expr());
  EXPECT_EQ(pow(pow(m / s, 1.0 / 3), -6), Expr("s^2/m^2"));
  // The exponent is checked even where there is no factor to raise.
  EXPECT_EQ(raised([&] { pow(Expr(), NAN); }), "InvalidUnitExponent(NaN)");

  auto const *metre = m.info().factors[0].first, *second = s.info().factors[0].first;
  // Factors may come in any order and repeat: the exponents of `second` add up to 1 - 3 = -2.
  EXPECT_EQ(Expr(Factors{{second, 1}, {metre, 2}, {second, -3}}), Expr("m^2/s^2"));

  EXPECT_EQ(Expr(Expr("mV").info().fundamental), Expr("kg*m^2/(A*s^3)"));
  EXPECT_TRUE(commensurate(Expr("l^(1/3)"), m));
  EXPECT_TRUE(Expr("deg*km/m").isDimensionless());
}

TEST(Units, ThreadsThatMakeAUnitAtOnceGetTheSame) {
  std::vector<std::vector<Expr>> made(4);
  // Holds the threads back until as many have arrived as there are entries in `made`, so that they
  // ask for the same new units together.
  std::latch start(std::ssize(made));
  {
    // Leaving this block joins the threads, which must happen before `made` is read.
    std::vector<std::jthread> threads;
    for (auto& units : made) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        for (int i = 1; i < 2000; ++i) units.push_back(pow(Expr("mol"), i / 8.0) * Expr("cd") / Expr("kA"));
      });
    }
  }
  for (auto const& units : made) EXPECT_TRUE(units == made[0]);
}

}  // namespace
}  // namespace units2::core
