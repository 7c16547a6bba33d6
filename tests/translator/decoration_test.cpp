/*
 * Checks the notes after the position of an IncommensurateUnits error, which list the identifiers
 * of the failing expression with their types. Most cases first turn names beginning with "p" into
 * paths, then translate and compare the message from the '@' on. The last test compares whole
 * messages and leaves its names unresolved.
 */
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
      // Keeps position and notes only. A message without '@' would make find return npos, and
      // substr would then throw std::out_of_range.
      return failure.substr(failure.find('@'));
    });
  }
  void expect_notes(Cases const& cases) const { expect_notes(cases, compiler.symbols.lookups()); }

  std::string const x = " <- IdentifierType(x, {double, 'm'})";
  std::string const pt = " <- IdentifierType(pt, {double, 's'})";
};

// In "x * x / x + pt" x is noted once for three uses. In "k * abs(pt + x)" the failing sum starts
// at column 9, so k, which stands outside it, gets no note.
TEST_F(Decoration, TheInnermostExpressionNamesEachOfItsIdentifiersOnce) {
  expect_notes({{"{1, 'm'} + {1, 's'}", "@1:1"},
                {"x * x / x + pt", "@1:1" + x + pt},
                {"k * abs(pt + x)", "@1:9" + pt + x},
                {"a.t + x", "@1:1 <- IdentifierType(a.t, {double, 's'})" + x},
                {"v(k) + pt", "@1:1 <- IdentifierType(v(k), {2x1 double, 'm'}) <- IdentifierType(k, 1)" + pt},
                {"let k = pt in k + x end", "@1:15 <- IdentifierType(k, {double, 's'})" + x}});
}

TEST_F(Decoration, ANameWithoutASingleValueHasNoType) {
  compiler.symbols.declare("pair");
  LocalSymbolFcns lookups = compiler.symbols.lookups();
  lookups.lookupValueRefFcn = [](ValueRef const& name) {
    // Names of one part get no value here and longer ones get two. "a.many" and "a.n" come this
    // way, while "a.pair" has already become two paths.
    return vars(name.id().id().size() == 1 ? "" : "y z");
  };
  expect_notes({{"x .* [a.pair] + pt", "@1:1" + x + " <- IdentifierTypeCSL(a.pair)" + pt},
                {"x .* [a.many] + pt", "@1:1" + x + " <- IdentifierTypeCSL(a.many)" + pt},
                {"[x, a.n] + pt", "@1:1" + x + " <- IdentifierTypeCSL(a.n)" + pt}},
               lookups);
}

TEST_F(Decoration, ABranchThatTranslationDropsIsNotLookedInto) {
  auto const unreached = [](std::string const& name) {
    // Since 2 > 1 holds, the else branch goes. A name there need not exist, and even the declared
    // "pt" leaves no note.
    return "(if 2 > 1 then x else " + name + " end) + a.t";
  };
  std::string const notes = " @1:1" + x + " <- IdentifierType(a.t, {double, 's'})";
  expect_values({{unreached("unknown"), "IncommensurateUnits(+, {double, 'm'} and {double, 's'})" + notes},
                 {unreached("a.b"), "IncommensurateUnits(+, {double, 'm'} and {double, 's'})" + notes},
                 {unreached("a(k).v"), "IncommensurateUnits(+, {double, 'm'} and {double, 's'})" + notes},
                 {unreached("pt"), "IncommensurateUnits(+, {double, 'm'} and {double, 's'})" + notes}});
}

}  // namespace
}  // namespace test
