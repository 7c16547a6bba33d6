/*
 * Checks what is reported of the equations of a model's instances, from building the model to the
 * printed text. The fixture's method builds the model, evaluates it, visits the instances and
 * translates the active equations of each into one report. A failure on that way comes back as
 * text too, so a table of cases can mix reports with errors. The last test calls the evaluation
 * itself, as it needs the caught exception to print.
 */
#include "client/instances.hpp"

#include "client/report.hpp"
#include "support/models.hpp"

namespace test {
namespace {

class Instances : public Models {
 protected:
  /// The report of the equations of all instances, or the failure.
  std::string equations(ComponentBuilder const& model) const {
    return outcome([&] {
      std::ostringstream report;
      for_each_instance(model.build(), evaluateAll(model), [&](ComponentInstance const& instance) {
        // The translator comes from this instance's own symbols, so a name in its equations means
        // what it means in that instance.
        ExprTranslator const translator = compiler.translator(instance.symbols);
        report_equations(
            report, translate_equations(translator, active_behaviour(instance, translator).equations), 0);
      });
      return report.str();
    });
  }
};

TEST_F(Instances, ParametersSelectTheBranchOfASection) {
  // With n = 2 the condition "n" is nonzero and selects x == 1. "n > 2" and "n < 2" are both
  // false, so the last branch stays, with n replaced by its value: x - (2 + 1). "x > 0" names a
  // variable, which has no value when the branch is chosen.
  auto const with_condition = [&](std::string const& condition) {
    return equations(component("m").parameter("n", "2").variable("x", "0").sections(
        {{condition, "x == 1"}, {"n < 2", "x == 2"}}, "x == n + 1"));
  };
  expect_cases({{"n", "[1]  x - 1 == 0\n"},
                {"n > 2", "[1]  x - (2 + 1) == 0\n"},
                {"x > 0", "NonEvaluableExpr @3:1 in m"}},
               with_condition);
}

TEST_F(Instances, AConditionIsComputedOnceAndTypedAsAnOperandOfOr) {
  compiler.functions.define("wary", {"a"}, "let r = a * 2 in r; assert(a < 5, 'too large', action = 1) end");
  std::string const warning = "Warning (korvane:assert:UserMessage): too large\n";
  // wary(7) gives 14 and warns, as 7 is not below 5. So "wary(7) < 0" is false and leaves x == 2,
  // while "wary(7) - 13" is 1 and selects x == 1. Computing the condition a second time would
  // print the warning twice.
  struct {
    std::string condition, outcome;
    int warnings = 0;
  } const cases[] = {
      {"wary(7) < 0", "[1]  x - 2 == 0\n", 1},
      {"wary(7) - 13", "[1]  x - 1 == 0\n", 1},
      {"[1, 2] > 1", "ScalarRequired(||, 1x2 logical and 1x2 logical) @3:1 in m"},
      {"v > 1", "ScalarRequired(||, 1x2 logical and 1x2 logical) @3:1 in m <- IdentifierType(v, [1, 2])"},
      {"{1, 'm'}", "DimensionlessRequired(||, {double, 'm'} and {double, 'm'}) @3:1 in m"},
      {"0 / 0", "NanAsLogical @3:0 in m"},
      {"{a = 1, b = 2}", "InvalidFieldValueArray @3:1 in m"},
      // A condition of the wrong type computes nothing.
      {"[wary(7), 1] > 1", "ScalarRequired(||, 1x2 logical and 1x2 logical) @3:1 in m"},
  };
  for (auto const& row : cases) {
    SCOPED_TRACE(row.condition);
    auto const model = component("m")
                           .parameter("v", "[1, 2]")
                           .variable("x", "0")
                           .sections({{row.condition, "x == 1"}}, "x == 2");
    // The capture encloses the whole run, so a warning counts whichever step computes the
    // condition.
    testing::internal::CaptureStderr();
    EXPECT_EQ(equations(model), row.outcome);
    std::string const warned = testing::internal::GetCapturedStderr();
    std::string repeated;
    for (int i = 0; i < row.warnings; ++i) repeated += warning;
    EXPECT_EQ(warned, repeated);
  }
}

TEST_F(Instances, EachMemberOfAnArrayHasUnknownsOfItsOwn) {
  auto const pipe =
      component("pipe").parameter("d", "{2, 'm'}").variable("x", "d").equations("x == d").build();
  auto const with_equation = [&](std::string const& text) {
    return equations(component("m").item("pipes", ComponentArray({pipe, pipe})).equations(text));
  };
  // The host's section is reported first, then one line for each member. pipes(1).d prints as its
  // value 2, while pipes(2).x stays an unknown with its index. assert(true) leaves no trace, but
  // assert(false) is kept.
  expect_cases(
      {{"pipes(2).x == pipes(1).d; assert(true); assert(false)",
        "[m]  pipes(2).x - 2 == 0\nassert(false[0])\n[m]  pipes(1).x - 2 == 0\n[m]  pipes(2).x - 2 == 0\n"},
       {"pipes(2).y == 0", "InvalidFunctionOrValue(pipes(2).y) @2:1 in m"}},
      with_equation);
}

TEST_F(Instances, AnAssertionWithoutATextIsReportedInASentence) {
  std::ostringstream report;
  // Here d is 0, so d > 0 fails. If nothing were thrown, the report would stay empty and the
  // comparison below would fail.
  try {
    evaluateAll(component("m").parameter("d", "0").equations("assert(d > 0)"));
  } catch (brf::AttributedException const& failure) {
    report_failure(report, failure, 0);
  }
  EXPECT_EQ(report.str(), "m.kvn:2: error: Assertion failed.\n  in m\n");
}

}  // namespace
}  // namespace test
