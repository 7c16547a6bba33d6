/*
 * Checks how when clauses become chains of events, and which mistake is raised first. branch reads
 * a condition and its assignments; eventOf translates the clause made of them and gives the
 * printed event or the message raised. Units and ranges do not show in that text, so the tests of
 * them translate the clause themselves and look into its equations.
 */
#include "equation_fixture.hpp"
#include "platform/kel/output.hpp"

namespace test {
namespace {

class WhenClauses : public Equations {
 protected:
  WhenBranch branch(Source const& condition, std::vector<Assignment> const& body = {}) const {
    return compiler.readWhenBranch(condition, body);
  }

  // Only failures of translating and printing become text here. The branches are arguments, read
  // before the call, so a failure to read them leaves the test.
  std::string eventOf(WhenBranch const& first, WhenClause::ElseWhens const& others = {}) const {
    return outcome([&] {
      std::ostringstream stream;
      output(stream, compiler.translator()(WhenClause(first, others)), 0);
      return stream.str();
    });
  }
};

TEST_F(WhenClauses, BranchesBecomeAChainOfEventsInTheirOrder) {
  // An assignment becomes a residual, the variable less last of its value. A branch without
  // assignments still keeps its place in the chain, since the order decides which condition is
  // tried first.
  EXPECT_EQ(eventOf(branch("c", {{"x", "x + 1"}, {"p", "~p"}}),
                    {branch("d"), branch("x > 0", {{"n", "n"}, {"u3", "{y, 'm'}"}})}),
            "when c[0]\n"
            "  x - last(x + 1) == 0\n"
            "  p - last(~p) == 0\n"
            "elsewhen d[0]\n"
            "elsewhen (x > 0)[0]\n"
            "  n - last(n) == 0\n"
            "  u3 - last(y[0]) == 0\n"
            "end");
}

TEST_F(WhenClauses, AnAssignmentStaysInTheUnitOfItsVariable) {
  auto const event = compiler.translator()(WhenClause(branch("c", {{"i", "{2, 'A'}"}})));
  // The bare residual is paired with the type of i, so that its value comes out in mA. The
  // assigned 2 A are 2000 mA: at i = 2005 the residual is 5.
  TypedExpression const residual(translate("i").type(), event.equations().front().expr());
  EXPECT_EQ(valueAt(residual, {{"i", "2000"}}), "{0, 'mA'}");
  EXPECT_EQ(valueAt(residual, {{"i", "2005"}}), "{5, 'mA'}");
  EXPECT_FALSE(event.elseEvent());
}

TEST_F(WhenClauses, TheLastBranchsMistakeIsReportedFirst) {
  // bad2 wins over bad0 and bad1 because its branch is last, and over bad3 because a condition
  // comes before its assignments.
  EXPECT_EQ(eventOf(branch("bad0"), {branch("bad1"), branch("bad2", {{"x", "bad3"}})}),
            "InvalidFunctionOrValue(bad2) @1:1");
  EXPECT_EQ(eventOf(branch(" v")),
            "InvalidPredicate({double, 'V'}) @1:2 <- IdentifierType(v, {double, 'V'})");
  EXPECT_EQ(eventOf(branch("c", {{"bad", "1"}})), "InvalidFunctionOrValue(bad) @1:1");
}

TEST_F(WhenClauses, AnAssignmentReachesFromItsVariableToTheEndOfItsValue) {
  auto const clause = [&](char const* value) {
    Ident const variable(brf::HcId("n"), expr_range(compiler.read({"  n", {}, 4})));
    return WhenBranch(compiler.read("c"), {IdentValuePair(variable, compiler.read({value, {}, 5}))});
  };
  EXPECT_EQ(eventOf(clause("0.5")), "InvalidUpdate(int, double) @4:3 <- IdentifierType(n, int)");

  tagRanges();
  auto const event = compiler.translator()(WhenClause(clause("n + n")));
  auto const range =
      event.equations().front().expr().get<kel::core::Tag>().data().get<kel::core::Origin>().range();
  EXPECT_EQ(range.begin, (brf::LineColumn{4, 3}));
  EXPECT_EQ(range.end, expr_range(compiler.read({"n + n", {}, 5})).end().lineColumn());
}

}  // namespace
}  // namespace test
