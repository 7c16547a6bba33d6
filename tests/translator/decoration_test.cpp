#include "translator/full_paths.hpp"

namespace test {
namespace {

/// Every case fails where a length meets a time.
class Decoration : public FullPaths {
 protected:
  Decoration() {
    compiler.symbols.declare("x", "m");
    compiler.symbols.declare("v", "m", {2, 1});
    compiler.symbols.declare("a.t", "s");
    compiler.symbols.declare("pt", "s");
    define("k", "1");
  }

  void expect_notes(Cases const& cases, LocalSymbolFcns const& lookups) const {
    expect_cases(cases, [&](std::string const& text) {
      std::string const failure = raised([&] { compiler.translator(lookups)(resolved(text), 1); });
      EXPECT_TRUE(failure.starts_with("IncommensurateUnits(")) << failure;
      return failure.substr(failure.find('@'));
    });
  }
  void expect_notes(Cases const& cases) const { expect_notes(cases, compiler.symbols.lookups()); }

  std::string const x = " <- IdentifierType(x, {double, 'm'})";
  std::string const pt = " <- IdentifierType(pt, {double, 's'})";
};

TEST_F(Decoration, TheInnermostExpressionNamesEachOfItsIdentifiersOnce) {
  expect_notes({{"{1, 'm'} + {1, 's'}", "@1:1"},
                {"x * x / x + pt", "@1:1" + x + pt},
                {"k * abs(pt + x)", "@1:9" + pt + x},
                {"a.t + x", "@1:1 <- IdentifierType(a.t, {double, 's'})" + x},
                {"v(k) + pt", "@1:1 <- IdentifierType(v(k), {2x1 double, 'm'}) <- IdentifierType(k, 1)" + pt},
                {"let k = pt in k + x end", "@1:15 <- IdentifierType(k, {double, 's'})" + x}});
}

TEST_F(Decoration, ANameWithoutASingleValueHasNoType) {
  LocalSymbolFcns lookups = compiler.symbols.lookups();
  lookups.lookupValueRefFcn = [](ValueRef const& name) {
    return vars(name.id().id().size() == 1 ? "" : "y z");
  };
  auto const unreached = [](std::string const& name) {
    return "(if true then x else " + name + " end) + pt";
  };
  expect_notes({{unreached("unknown"), "@1:1" + x + pt},
                {unreached("puntyped"), "@1:1" + x + pt},
                {unreached("a.pair"), "@1:1" + x + " <- IdentifierTypeCSL(a.pair)" + pt},
                {unreached("a.many"), "@1:1" + x + " <- IdentifierTypeCSL(a.many)" + pt},
                {unreached("a.n"), "@1:1" + x + " <- IdentifierTypeCSL(a.n)" + pt}},
               lookups);
}

TEST_F(Decoration, OfADottedVariableOnlyTheSubscriptsAreNoted) {
  expect_values({{"(if true then x else a(k).v end) + pt",
                  "IncommensurateUnits(+, {double, 'm'} and {double, 's'}) @1:1" + x +
                      " <- IdentifierType(k, 1)" + pt}});
}

TEST_F(Decoration, AFailureOfALookupTakesThePlaceOfTheFirst) {
  expect_values({{"(if true then x else a.b end) + a.t", "InvalidFunctionOrValue(a.b) @1:22"}});
}

}  // namespace
}  // namespace test
