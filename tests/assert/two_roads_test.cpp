// Model evaluation gives the verdict of translation, and the check of that can fail.
#include "support/two_roads.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using Outcome = TwoRoads::Outcome;
using Verdict = TwoRoads::Verdict;

TEST(TwoRoads, AgreeOnEachSection) {
  TwoRoads const roads;
  for (std::string const& section : two_roads_sections()) {
    SCOPED_TRACE(section);
    EXPECT_EQ(roads.disagreement(section).value_or("none"), "none");
  }
}

TEST(TwoRoads, ReportTheDifferencesThatTheyLeaveOut) {
  TwoRoads const roads(TwoRoads::Differences::Checked);
  std::string const simulated = "assert(checked(q) > 0 || value(time, 's') > 0, 'no')";
  std::string const fails = "translation fails an assertion that the model passes";
  std::pair<std::string, std::string> const cases[] = {
      {simulated, fails},
      // Only alone, as the section's first item fails on both roads.
      {"assert(p < 0, 'a'); " + simulated, fails},
      {"assert(p < 0, 'é'); " + simulated, fails},
      {"assert(p < 0, 'a');\n  " + simulated, fails},
      // Only as a conditional section, as translation refuses the action of the if-branch.
      {"if p > 5 then assert(p > 0, 'no', action = p - 1) else assert(p > 0, 'a'); " + simulated + " end",
       "as a conditional section, " + fails},
      // A compiler evaluates no condition after the branch that it takes.
      {"if p > 1 then assert(p > 0, 'a'); " + simulated +
           " elseif checked(q) > 0 then assert(p > 0, 'no', action = p - 1) end",
       "as a conditional section, " + fails},
      // An item alone is a conditional section too.
      {"assert(p > 0, 'z'); if p > 5 then assert(p > 0, 'no', action = p - 1) else assert(p > 0, 'a'); " +
           simulated + " end",
       "as a conditional section, " + fails},
      {"assert(checked(q) > 0 || der(p) > 0, 'no')", fails},
      // Model evaluation refuses the subscript before it computes `checked(q)`.
      {"assert(checked(q) > 0 || two(p) > 0, 'no')", fails},
      // Only alone where it stands, as the assertion before it fails on both roads.
      {"if p > 1 then assert(p < 0, 'a'); " + simulated + " end", fails},
      {"let c = 1 in assert(p < 0, 'a'); " + simulated + " end", fails},
      // A failed assertion of action 1 warns in the simulation alone.
      {"assert(p < 0, 'no', action = 1)",
       "the model warns of nothing where translation warns of Warning (korvane:assert:UserMessage): no\n"},
      // The model tests an assertion in a branch of a section whose conditions name a value, as the
      // simulation does, although the assertion names none.
      {"if p > 1 then assert(wary(7) < 1, 'no', action = 1) else assert(p > 0, 'b', action = p - 1) end",
       "as a conditional section, the model warns of Warning (korvane:assert:UserMessage): too large\n where "
       "translation warns of Warning (korvane:assert:UserMessage): too large\nWarning "
       "(korvane:assert:UserMessage): no\n"},
      // Model evaluation computes no condition of a section after the last branch that holds an assertion.
      {"if p > 5 then assert(p > 0, 'a') elseif wary(7) > q then end",
       "as a conditional section, the model warns of nothing where translation warns of Warning "
       "(korvane:assert:UserMessage): too large\n"},
  };
  for (auto const& [section, disagreement] : cases) {
    SCOPED_TRACE(section);
    EXPECT_EQ(roads.disagreement(section).value_or("none"), disagreement);
    EXPECT_EQ(TwoRoads().disagreement(section).value_or("none"), "none");
  }
}

TEST(TwoRoads, ReportAnAssertionThatChecksUnderAnActionOfNone) {
  // An action of 1 checks nothing that the model reports, but one of 2 does.
  TwoRoads const roads(TwoRoads::Differences::LeftOut, {"1", "2"});
  // Wherever it stands, beside an assertion that fails as it does.
  for (std::string const section :
       {"assert(p > 0, 'a'); assert(q > 0, 'b')", "if p > 1 then assert(p > 0, 'a'); assert(q > 0, 'b') end",
        "let c = 1 in assert(p > 0, 'a'); assert(q > 0, 'b') end"}) {
    SCOPED_TRACE(section);
    EXPECT_EQ(roads.disagreement(section).value_or("none"),
              "adding assert(q > 0, action = 2) changes the model's outcome from nothing to "
              "korvane:assert:DefaultID: ");
  }
}

TEST(TwoRoads, CompareTranslationsVerdictsAndWarningsWithTheModelsOutcome) {
  Outcome const passes, fails{std::string("id: no"), ""}, warns{{}, "too large\n"};
  std::string const translation_fails = "translation fails an assertion that the model passes";
  std::string const model_fails = "the model fails what translation holds: id: no";
  struct {
    std::vector<Verdict> translated;
    char const* warned;  // none where unknown
    Outcome model;
    char const* disagreement;
  } const cases[] = {
      {{Verdict::Holds, Verdict::Fails}, "", passes, translation_fails.c_str()},
      {{Verdict::Fails}, "", warns, translation_fails.c_str()},
      {{Verdict::Holds}, "", fails, model_fails.c_str()},
      {{}, "", fails, model_fails.c_str()},
      {{Verdict::Holds, Verdict::Fails}, "", fails, "none"},
      {{Verdict::Fails, Verdict::Undecided}, "", fails, "none"},
      {{Verdict::Holds, Verdict::Undecided}, "", fails, "none"},
      {{Verdict::Undecided}, "", passes, "none"},
      {{Verdict::Holds}, "too large\n", warns, "none"},
      {{}, "", passes, "none"},
      // Warnings count where both roads pass, in any order.
      {{Verdict::Holds}, "", warns, "the model warns of too large\n where translation warns of nothing"},
      {{Verdict::Holds},
       "too large\ntoo large\n",
       warns,
       "the model warns of too large\n where translation warns of too large\ntoo large\n"},
      {{}, "too large\n", passes, "the model warns of nothing where translation warns of too large\n"},
      {{Verdict::Holds}, "b\na\n", {{}, "a\nb\n"}, "none"},
      {{Verdict::Undecided}, "too large\n", passes, "none"},
      {{Verdict::Fails}, "too large\n", fails, "none"},
      {{Verdict::Holds}, nullptr, warns, "none"},
  };
  for (auto const& row : cases) {
    SCOPED_TRACE(row.model.text());
    auto const warned = row.warned ? boost::make_optional(std::string(row.warned)) : boost::none;
    EXPECT_EQ(TwoRoads::simulationDisagreement({row.translated, warned}, row.model).value_or("none"),
              row.disagreement);
  }
}

TEST(TwoRoads, AnAssertionOfActionNoneChangesNothing) {
  Outcome const passes, fails{std::string("id: no"), ""}, warns{{}, "too large\n"};
  std::string const added = "assert(wary(7) > q, action = 0)";
  struct {
    Outcome without, with;
    char const* disagreement;
  } const cases[] = {
      {passes, fails,
       "adding assert(wary(7) > q, action = 0) changes the model's outcome from nothing to id: no"},
      {passes, warns,
       "adding assert(wary(7) > q, action = 0) changes the model's outcome from nothing to nothing, after "
       "warning: too large\n"},
      {fails, passes,
       "adding assert(wary(7) > q, action = 0) changes the model's outcome from id: no to nothing"},
      {fails, fails, "none"},
      {warns, warns, "none"},
      {passes, passes, "none"},
  };
  for (auto const& row : cases) {
    EXPECT_EQ(TwoRoads::actionZeroDisagreement(added, row.without, row.with).value_or("none"),
              row.disagreement);
  }
}

TEST(TwoRoads, TheModelsOutcomeHoldsItsWarnings) {
  TwoRoads const roads;
  EXPECT_EQ(roads.modelOutcome("assert(wary(7) > q, 'x')").text(),
            "nothing, after warning: Warning (korvane:assert:UserMessage): too large\n");
}

}  // namespace
}  // namespace test
