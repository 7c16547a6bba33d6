/*
 * Checks what becomes of assertions in an equation section: they are attached to the residuals, or
 * stand alone where the section has no equation. An assertion inside a branch gets a guard, an or
 * with the negated condition, so that it counts only where its branch is taken. The tests look at
 * this from three sides: the printed form, the tags that carry places, and the values, failures
 * and warnings at given points. Warnings go to the standard error stream, so tests of them capture
 * it separately around translation and evaluation, or around both.
 */
#include "equation_fixture.hpp"
#include "platform/frontend/parse.hpp"

namespace test {
namespace {

using kel::core::Origin;
using kel::core::Tag;

class EquationAssertions : public Equations {
 protected:
  // The section must hold no equation, because its translation is read as a plain list of
  // assertions and not as residuals.
  kel::core::Assert onlyAssertion(std::string const& section) const {
    Asserts const asserts = translateEquations(section).get<Asserts>();
    EXPECT_EQ(asserts.size(), 1U);
    return asserts.front();
  }
};

std::string place_of(Origin const& origin) {
  return std::to_string(origin.range().begin.line) + ":" + std::to_string(origin.range().begin.column);
}

TEST_F(EquationAssertions, EveryResidualCarriesTheSectionsAssertions) {
  // Assertions apply to the whole section, so x - 1 carries also those written after it. The guard
  // of a then-branch is ~c | p, which holds wherever c is false. A let leaves no trace, as a is
  // replaced by p.
  expect_forms({
      {"assert(p); assert(q, 'text')", "only assert(p[0]); assert(q[0], 'text')"},
      {"x == 1; assert(p); y == 2; assert(q)",
       "checked(x - 1, assert(p[0]), assert(q[0])); checked(y - 2, assert(p[0]), assert(q[0]))"},
      {"if c then assert(p) end; x == 1", "checked(x - 1, assert(~c[0] | p[0]))"},
      {"x == 1; let a = p in assert(a) end", "checked(x - 1, assert(p[0]))"},
  });
}

TEST_F(EquationAssertions, TheActionIsAConstant) {
  define("warn", "1");
  // warn + 1 is 2, the default, so it prints no action. Action 0 removes the assertion, but only
  // after its condition was checked, so an unknown name in it is still a mistake. In the last case
  // both arguments are wrong, and the condition is reported first.
  expect_forms({
      {"assert(p, action = warn)", "only assert(p[0], action = warning)"},
      {"assert(p, action = warn + 1)", "only assert(p[0])"},
      {"x == 1; assert(p, action = 0)", "x - 1"},
      {"assert(bad, action = 0)", "InvalidFunctionOrValue(bad) @1:8"},
      {"assert(p, action = x + 1)", "FailToEvalAssertAction(x + 1) @1:20 <- NonEvaluableExpr @1:20"},
      {"assert(p, action = bad)", "InvalidFunctionOrValue(bad) @1:20"},
      {"assert(p, action = 3)", "InvalidAssertAction(3) @1:20"},
      {"assert(p, action = {1, 'm'})", "InvalidAssertAction({1, 'm'}) @1:20"},
      {"assert(v, action = bad)", "InvalidPredicate({double, 'V'}) @1:8 <- IdentifierType(v, {double, 'V'})"},
  });
}

TEST_F(EquationAssertions, AFriendlyMessageShowsPathsAndSurvivesTheGuard) {
  qx::i18n::MessageCatalog::add(qx::i18n::MessageID("test:equations:Above"), "{1} must be above {2}.");
  // The digits in id1 and lit2 are the numbers of the holes in the message: {1} takes the name and
  // {2} the literal. The second record has a message that the catalog lacks.
  compiler.assertServices.friendlyAssertRecords = {
      {str_to_astexpr("id1 > lit2"), brf::MessageId("test:equations:Above")},
      {str_to_astexpr("id1 < lit2"), brf::MessageId("test:equations:Missing")}};
  // This description must not show up: the message below says "v", the path, and not "Voltage".
  compiler.assertServices.resolveIdDescriptionFcn = [](ValueRef const&) {
    return std::u16string(u"Voltage");
  };

  auto const guarded = onlyAssertion("if c then assert(v > {-1, 'kV'}, action = 1) end");
  EXPECT_EQ(guarded.id().string(), "test:equations:Above");
  EXPECT_EQ(guarded.msg().string(), u"v must be above {-1, 'kV'}.");
  EXPECT_EQ(guarded.type(), lang::core::AssertType::Warning);
  // The message is looked up even for an assertion of action 0, which would then be dropped, so a
  // missing one still raises an error.
  expect_forms({{"x == 1; assert(x < 1, action = 0)", "MessageNotFound(Missing, test:equations) @1:9"}});
}

TEST_F(EquationAssertions, AnAssertionKnowsItsOwnRangeThenThoseAroundIt) {
  tagRanges();
  // These stand for places around the section. They must be on the stack before the translation,
  // which puts them after the assertion's own place, in the order of the stack.
  for (std::uint32_t const line : {20, 30}) {
    brf::Location const location({}, {line, 1});
    compiler.rangeServices.rangeStack.emplace_back(location, location);
  }
  auto const assertion = onlyAssertion("  assert(p)");
  auto const& tag = assertion.pred().get<Tag>();
  EXPECT_EQ(brf::join(tag.data().get<kel::core::Origins>(), " ", place_of), "1:3 20:1 30:1");
  // Inside the tag of the whole assertion lies a second one for the condition alone, p in column
  // 10.
  EXPECT_EQ(place_of(tag.in().get<Tag>().data().get<Origin>()), "1:10");
}

TEST_F(EquationAssertions, OnlyThoseOfTheBranchTakenAreChecked) {
  tagRanges();
  auto const at = [](char const* c, char const* d, char const* x) {
    return Point{{"c", c}, {"d", d}, {"x", x}};
  };
  // Each branch forbids one value of x: 1, 2 or 3. The residual of x == 0 is x itself, so a
  // passing row shows its x. In the row with c and d both true and x = 2, the second assertion
  // would fail, but c comes first, so 2 is the result.
  std::vector<std::pair<Point, std::string>> const rows{{at("true", "true", "1"), "UserMessage \"first\""},
                                                        {at("true", "true", "2"), "2"},
                                                        {at("true", "false", "3"), "3"},
                                                        {at("false", "true", "1"), "1"},
                                                        {at("false", "true", "2"), "UserMessage \"second\""},
                                                        {at("false", "true", "3"), "3"},
                                                        {at("false", "false", "2"), "2"},
                                                        {at("false", "false", "3"), "UserMessage \"last\""}};
  expect_at(
      "x == 0; if c then assert(x ~= 1, 'first') elseif d then assert(x ~= 2, 'second')"
      " else assert(x ~= 3, 'last') end",
      rows);
  // The same rows must come out when the equation stands in each branch instead of once before the
  // if.
  expect_at(
      "if c then x == 0; assert(x ~= 1, 'first') elseif d then x == 0; assert(x ~= 2, 'second')"
      " else x == 0; assert(x ~= 3, 'last') end",
      rows);
}

TEST_F(EquationAssertions, NothingOfABranchThatIsNotTakenIsComputed) {
  auto const at = [](char const* x) {
    // y is 0, so the residual is 0 wherever no assertion fails. u3 has three elements, the last of
    // them 0, so u3(x) is out of range at x = 4 and fails the assertion at x = 3.
    return Point{{"x", x}, {"y", "0"}, {"p", "true"}, {"q", "true"}, {"u3", "[1; 2; 0]"}};
  };
  // Both functions check that a is not negative. root fails and wary only warns, so a guarded call
  // computed by mistake shows either as a failure or as text in the captured stream.
  compiler.functions.define("root", {"a"}, "let r = sqrt(a) in r; assert(a >= 0, 'negative') end");
  compiler.functions.define("wary", {"a"}, "let r = sqrt(a) in r; assert(a >= 0, action = 1) end");
  auto const expect_guarded = [&] {
    expect_at("y == 0; if x <= 3 then assert(u3(x) > 0, 'low') end",
              {{at("4"), "0"}, {at("3"), "UserMessage \"low\""}});
    expect_at("y == 0; if x >= 0 then assert(root(x) < 10) end", {{at("-1"), "0"}});
    // At x = -1 the first branch is taken, so the condition of the elseif must not be computed
    // either: root(-1) would fail.
    expect_at("y == 0; if x < 0 then assert(p) elseif root(x) < 10 then assert(q) end", {{at("-1"), "0"}});
    expect_at("y == 0; if p then if x >= 0 then assert(wary(x) < 10) end end", {{at("-1"), "0"}});
    // An or written in the section does compute both sides: x < 0 is true at -1, yet root(-1)
    // fails. A guard must therefore differ from such an or, although both print with the same
    // sign.
    expect_at("y == 0; assert(x < 0 | root(x) < 10)", {{at("-1"), "UserMessage \"negative\""}});
  };
  testing::internal::CaptureStderr();
  expect_guarded();
  tagRanges();
  // Tags put around the parts of a guard must not stop it from protecting its assertion, so all
  // cases run again with them.
  expect_guarded();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(EquationAssertions, AWarningOfWhatTranslationComputesComesAtEvaluation) {
  compiler.functions.define("careful", {"a"}, "let y = a in y; assert(a < 5, 'too large', action = 1) end");
  data2::kel::Function keep;  // gives back its argument, which must be constant
  keep.add({{1, {}, {data2::core::ArgIndex(0)}}, [](data2::kel::Call const& call) -> data2::kel::Outcome {
              return Outputs({call.arguments[0]});
            }});
  compiler.functions.addNative("keep", keep);
  std::string const warning = "Warning (korvane:assert:UserMessage): too large\n";
  Point const at{{"x", "0"}, {"v", "1"}};
  struct {
    char const *section, *residuals;
    std::string warnings;
  } const cases[] = {
      {"x == (if careful(9) > 0 then x else 0 end)", "0", warning},
      {"x == (if careful(1) > 0 then x else 0 end)", "0", ""},
      {"if careful(9) > 0 then x == 0 else x == 1 end", "0", warning},
      {"v == {1, 'V'} ^ (careful(6) - 5)", "{0, 'V'}", warning},
      {"x == 0; assert(x < 1, action = careful(7) - 6)", "0", warning},
      {"x == 0; assert(x < 1, action = careful(7) - 7)", "0", warning},
      {"x == 0; assert(x > 1, 'own', action = careful(7) - 7)", "0", warning},
      {"x == 0; assert(x < 1, action = careful(2) - 2)", "0", ""},
      {"x == keep(careful(7)) - 7", "0", warning},
  };
  for (auto const& row : cases) {
    SCOPED_TRACE(row.section);
    testing::internal::CaptureStderr();
    auto const items = translateEquations(row.section);
    // Translation itself must stay silent. The warning is held back and printed when the residuals
    // are evaluated, which the second capture sees.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(valuesAt(items, at), row.residuals);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), row.warnings);
  }
}

TEST_F(EquationAssertions, AFailureOfAConditionKnownBeforeSimulationComesWhereItIsEvaluated) {
  compiler.functions.define("fatal", {"a"}, "let y = a in y; assert(a < 5, 'too large') end");
  std::string const failure = "UserMessage \"too large\"";
  // fatal(9) is constant, so translation could compute it, but its failure must wait for
  // evaluation. In the second case it belongs to the else branch alone: with c true the residual
  // is x - x = 0 and nothing fails.
  expect_at("x == (if fatal(9) > 0 then x else 0 end)", {{{{"x", "0"}}, failure}});
  expect_at("x == (if c then x else (if fatal(9) > 0 then 1 else 2 end) end)",
            {{{{"x", "0"}, {"c", "true"}}, "0"}, {{{"x", "0"}, {"c", "false"}}, failure}});
}

TEST_F(EquationAssertions, AGuardUsedTwiceIsTransformed) {
  define("yes", "true");
  showTransform();
  // One assertion in a branch uses its guard once, so nothing is shared. Two in a then-branch
  // share the negation as a whole. With an elseif, c is needed both plain and negated, so c itself
  // is shared and the negation stays outside. A condition known beforehand leaves only the
  // assertion of the branch taken, without a guard.
  expect_forms({
      {"if c then assert(p) end", "only assert(~c[0] | p[0])"},
      {"if c then else assert(q) end", "only assert(c[0] | q[0])"},
      {"if c then assert(p); assert(q) end",
       "only assert(shared(~c[0]) | p[0]); assert(shared(~c[0]) | q[0])"},
      {"if c then else assert(p); assert(q) end",
       "only assert(shared(c[0]) | p[0]); assert(shared(c[0]) | q[0])"},
      {"if c then assert(p) elseif d then assert(q) else assert(c) end",
       "only assert(~shared(c[0]) | p[0]); assert(shared(c[0]) | (~shared(d[0]) | q[0])); "
       "assert(shared(c[0]) | (shared(d[0]) | c[0]))"},
      {"if yes then assert(p) else assert(q) end", "only assert(p[0])"},
      {"if ~yes then assert(p) else assert(q) end", "only assert(q[0])"},
  });
}

TEST_F(EquationAssertions, ASingleOriginStaysOutsideTheGuard) {
  // This tags an expression only where it comes with a single range. Where it comes with several,
  // as an assertion with its surroundings does, it stays as it is.
  compiler.rangeServices.rangeTaggingFcn = [&](kel::core::Expression const& expression,
                                               RangeTaggingArgument const& ranges) {
    return ranges.is<brf::Range>() ? tagger.tag({}, expression, ranges) : expression;
  };
  auto const assertion = onlyAssertion("if c then assert(p) end");
  auto const& predicate = assertion.pred().get<Tag>();
  // The tag of p, at column 18, encloses the whole guarded condition ~c | p and not only p.
  EXPECT_EQ(place_of(predicate.data().get<Origin>()), "1:18");
  auto const& negation = predicate.in().get<kel::core::Op>().operands()[0].get<Tag>();
  EXPECT_EQ(place_of(negation.data().get<Origin>()), "1:4");
  // Likewise the place of c, column 4, lies on the negation, and the c below it is bare.
  EXPECT_TRUE(negation.in().get<kel::core::Op>().operands()[0].is<kel::core::ScalarIndex>());
}

}  // namespace
}  // namespace test
