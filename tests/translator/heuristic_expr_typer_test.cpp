/*
 * Checks the types guessed for expressions in which some paths are still untyped. Names beginning
 * with "p" become paths, the typer runs on top of an ordinary translator, and the result is
 * printed, or "none" if there is no guess. An untyped term takes its type from a typed neighbour
 * in a sum, while real mistakes in the model are still raised.
 */
#include "korvane/heuristic_expr_typer.hpp"

#include "translator/full_paths.hpp"

namespace test {
namespace {

/// The paths p and p2 have no type yet.
class HeuristicTyper : public FullPaths {
 protected:
  HeuristicTyper() {
    compiler.symbols.declare("plength", "km", {2, 1});
    compiler.symbols.declare("t", "s");
  }

  std::string guess(Expr const& expr) const {
    auto const type = HeuristicExprTyper(compiler.translator())(expr);
    return type ? printed(*type) : "none";
  }

  void expect_types(Cases const& cases) const {
    expect_cases(cases, [this](std::string const& text) { return guess(resolved(text)); });
  }
};

// In "(p - p2) + t" the difference has no typed term of its own, so the sum takes the seconds of
// t.
TEST_F(HeuristicTyper, AnUntypedTermIsLikeItsNeighbour) {
  expect_types({{"plength / t", "{2x1 double, 'km/s'}"},
                {"p + 1", "double"},
                {"plength - p", "{2x1 double, 'km'}"},
                {"p * 2 + t", "{double, 's'}"},
                {"(p - p2) + t", "{double, 's'}"},
                {"(p + plength) / t", "{2x1 double, 'km/s'}"},
                {"if t > 0 then t + p else t end", "{double, 's'}"}});
}

TEST_F(HeuristicTyper, NothingElseIsGuessed) {
  expect_types({{"p", "none"}, {"-p", "none"}, {"p * 2", "none"}, {"p - p2", "none"}, {"[p, t]", "none"}});
}

// A neighbour outside the call can still decide: "abs(p - t)" alone gives none, but adding t gives
// seconds. An untyped path in a branch whose condition fails does no harm.
TEST_F(HeuristicTyper, ArgumentsAndDeclarationsNeedAllTheirPaths) {
  expect_types({{"abs(p - t)", "none"},
                {"let a = p + t in a end", "none"},
                {"abs(p - t) + t", "{double, 's'}"},
                {"let a = t in (a + p) * a end", "{double, 's^2'}"},
                {"abs(if 1 > 2 then p else t end)", "{double, 's'}"},
                {"let a = if 2 > 1 then t else p end in a end", "{double, 's'}"}});
}

TEST_F(HeuristicTyper, OfSeveralTermsTheFirstTypedOneCounts) {
  std::string heard;
  compiler.unitListener = [&](auto const& a, auto const& b, auto const&) {
    heard += a.convertToString() + " " + b.convertToString() + ";";
  };
  EXPECT_EQ(guess(OpExpr(OpExprType::Add, {resolved("p"), resolved("plength"), resolved("{1, 'mm'}")}, {})),
            "{2x1 double, 'm'}");
  // The untyped p reports no unit. The listener hears one pair, made of the kilometres of plength
  // and the millimetres of the literal.
  EXPECT_EQ(heard, "km mm;");
}

TEST_F(HeuristicTyper, MistakesOfTheModelAreRaised) {
  expect_types({{"p + x", "InvalidFunctionOrValue(x) @1:5"},
                {"{a = 1}", "InvalidFieldValueArray @1:1"},
                {"t + 1", "IncommensurateUnits(+, {double, 's'} and double)"}});
  compiler.lookupUniquePath.clear();
  EXPECT_THROW(guess(resolved("p + 1")), boost::bad_function_call);
}

}  // namespace
}  // namespace test
