// The database passes over what it cannot check, so each road is tested with an assertion that must fail.
#include "korvane/assert_database.hpp"
#include "platform/frontend/model_transform.hpp"
#include "platform/kel/messages.hpp"
#include "support/models.hpp"

namespace test {
namespace {

class ModelAssertions : public Models {
 protected:
  using WithValue = std::function<ComponentBuilder(std::string const&)>;

  /// Expects `expected` for the value `wrong` and nothing for `right`, of an ItemEvaluator and of
  /// populate_assert_database alike.
  void expect_failure(WithValue const& model, std::string const& wrong, std::string const& right,
                      std::string const& expected) const {
    EXPECT_EQ(failure(model(wrong)), expected);
    EXPECT_EQ(failure(model(right)), "nothing");
    EXPECT_EQ(failureOfPopulating(model(wrong)), expected);
    EXPECT_EQ(failureOfPopulating(model(right)), "nothing");
  }

  /// The parameters of `model` must not refer to each other.
  std::string failureOfPopulating(ComponentBuilder const& model,
                                  EvaluationState state = EvaluationState::Evaluated) const {
    // Each initial value is translated and evaluated by itself, with no view of the other
    // parameters, and put back as a concrete value marked with `state`. What is no parameter
    // passes through unchanged.
    auto const evaluated = [&](SymbolTableItem<ModelItem> const& entry,
                               LookupXformCursor const&) -> ModelItem {
      auto const* parameter = entry.item().getIf<Parameter>();
      if (!parameter) return entry.item();
      auto const value = to_typed_expression(compiler.translator()(parameter->initValue(), 1), {});
      return Parameter(ConcreteValueExpr(evaluate(value)), parameter->conversion(), state);
    };
    AssertDatabase database(compiler.core(), compiler.assertServices);
    return raised([&] { populate_assert_database(database, transform_values(model.build(), evaluated)); });
  }

  ComponentModel pipe(std::string const& diameter) const {
    return component("pipe").parameter("d", diameter).equations("assert(d > 0, 'thin')").build();
  }
};

TEST_F(ModelAssertions, FailAmongTheEquations) {
  compiler.functions.define("area", {"d"}, "let a = d * d in a end");
  // wrong and right are values of p; two stays 2. A broken assertion raises with action 2 or with
  // none, but not with 1 or 0, hence the rows where p is the action. A number other than 0 counts
  // as true: with p = 0, `if p` is passed by and `elseif p - 1`, being -1, is taken. A let hides
  // the parameter of the same name: where two is -1, p > two fails for -1 and holds for 0. The
  // variable x may stand in a branch that is not chosen.
  struct {
    char const *equations, *wrong, *right;
  } const cases[] = {
      {"assert(p > 0, 'no')", "0", "1"},
      {"assert(p, 'no')", "0", "0.5"},
      {"assert(p > 0, 'no', action = two)", "0", "1"},
      {"assert(two < 0, 'no', action = p)", "2", "1"},
      {"assert(two < 0, 'no', action = p)", "2", "0"},
      {"let a = 2 in assert(p > 0, 'no', action = a) end", "-1", "1"},
      {"let two = p in assert(p < 0, 'no', action = two) end", "2", "1"},
      {"let a = p in if two > 0 then let two = a in assert(false, 'no', action = two) end end end", "2", "1"},
      {"if two > 0 then x == 1; assert(p > 0, 'no') else x == 2 end", "0", "1"},
      {"if p == 1 then x == 1 elseif p == 2 then x == 2; assert(false, 'no') else x == 3 end", "2", "3"},
      {"if p then x == 1 elseif p - 1 then x == 2; assert(false, 'no') else x == 3 end", "0", "2"},
      {"if p > 0 then x == 1 else x == 2; assert(two < 0, 'no') end", "0", "1"},
      {"let q = r; r = p * two; s = x in x == s; assert(q > 4, 'no') end", "2", "3"},
      {"let two = 5 in assert(p > two, 'no') end", "3", "6"},
      {"if two > 0 then let two = -1 in assert(p > 0, 'no') end end", "0", "1"},
      {"if two > 0 then let two = -1 in assert(p > two, 'no') end end", "-1", "0"},
      {"if p > 0 then let p = 1 in assert(two < p, 'no') end end", "1", "0"},
      {"assert(p(two) > p(end), 'no')", "[9, 2, 3]", "[0, 4, 3]"},
      {"assert(max(abs(p), 1) < two, 'no')", "-3", "-1"},
      {"assert(area(p) > 4, 'no')", "2", "3"},
      {"assert(p < {1, 'km'}, 'no')", "{1, 'mi'}", "{999, 'm'}"},
      {"assert(p > {300, 'K'}, 'no')", "{26, 'degC'}", "{27, 'degC'}"},
      {"assert(value(p, 'cm') > two, 'no')", "{19, 'mm'}", "{1, 'in'}"},
      {"assert(if 3 < 2 then x > 0 else p > 0 end, 'no')", "0", "1"},
      {"let a = if 1 > 2 then x else 1 end in assert(p > a, 'no') end", "1", "2"},
      {"let c = x; a = if 1 > 2 then c else 1 end in assert(p > a, 'no') end", "1", "2"},
      {"let c = x in assert(if 2 > 1 then p > 1 else c > 0 end, 'no') end", "1", "2"},
  };
  // Values with units are compared after conversion: 26 degC is 299.15 K, not above 300 K, while
  // 27 degC is 300.15 K; 19 mm is 1.9 cm, not above 2, while 1 in is 2.54 cm.
  for (auto const& row : cases) {
    SCOPED_TRACE(row.equations);
    auto const model = [&](std::string const& p) {
      return component("m")
          .parameter("p", p)
          .parameter("two", "2")
          .variable("x", "0")
          .equations(row.equations);
    };
    expect_failure(model, row.wrong, row.right, "UserMessage \"no\" @4:0 in m");
  }
}

TEST_F(ModelAssertions, AFailureOfACalledFunctionComesOut) {
  // Hands its argument back after asserting that it is positive, so a call can fail on its own
  // whatever the assertion around it says.
  compiler.functions.define("checked", {"a"}, "let y = a in y; assert(a > 0, 'not positive') end");
  // p is -1 in the failing run of each row, so only the value that holds is listed. The failure of
  // the call must come out even where the outer assertion would hold, as -1 < 10 does, and where
  // the action cannot be known, as with time. With p = 1 that row is broken too, but its action
  // leaves it unreported.
  struct {
    char const *equations, *right;
  } const cases[] = {{"assert(checked(p) < 10)", "1"},
                     {"assert(checked(p) > 10, 'small')", "20"},
                     {"if p < 5 then assert(checked(p - 1) > -9) end", "5"},
                     {"assert(checked(p) < 0, 'unknown action', action = time)", "1"},
                     {"assert(p > 0, 'x', action = checked(p))", "2"}};
  for (auto const& row : cases) {
    SCOPED_TRACE(row.equations);
    auto const model = [&](std::string const& p) {
      return component("m").parameter("p", p).equations(row.equations);
    };
    expect_failure(model, "-1", row.right, "UserMessage \"not positive\" @2:0");
  }

  compiler.functions.declareHost("h.f");
  // This host throws on each call, with a message that is not a failed assertion. The assertion
  // that needs it is given up, and the next one must still be checked: it fails for p = 0 and
  // holds for 1.
  compiler.host.evaluationFcn = [](auto const&, auto const&) -> lang::core::Constant {
    throw brf::PreFormattedMessageException(brf::MessageId("test:host:Broken"), u"The host broke.");
  };
  auto const host = [&](std::string const& p) {
    return component("m").parameter("p", p).equations("assert(h.f(p) > 0, 'x'); assert(p > 0, 'next')");
  };
  expect_failure(host, "0", "1", "UserMessage \"next\" @2:0 in m");

  // A failure of a host that is no message is passed over too, but a failed assertion among the causes of a
  // message comes out, however deep.
  struct Stopped : brf::InternalException {
    Stopped() : InternalException("Stopped") {}
    std::unique_ptr<brf::Exception> clone() const override { return std::make_unique<Stopped>(*this); }
  };
  // Takes the failure by value, so `outer` stays without causes and can be used twice.
  auto const caused_by = [](auto failure, brf::Exception const& cause) {
    failure.addCause(cause);
    return failure;
  };
  auto const outer = brf::error<kel::core::msg::UnknownFunction>(std::string("h.f"));
  auto const inner = [](char const* key) {
    return brf::PreFormattedMessageException(brf::MessageId(key), u"inner");
  };
  kel::core::FailedAssertion const low(brf::MessageId("test:host:Low"), u"too low");
  // In two_deep the failed assertion lies under Middle, itself a cause of outer; in second it is a
  // direct cause of outer, beside First. Both print as one chain, so the expected texts have the
  // same shape.
  auto const two_deep = caused_by(outer, caused_by(inner("test:host:Middle"), low));
  auto const second = caused_by(caused_by(outer, inner("test:host:First")), low);
  std::pair<std::function<void()>, std::string> const hosts[] = {
      {[] { throw std::runtime_error("broken"); }, "UserMessage \"next\" @2:0 in m"},
      {[] { throw Stopped(); }, "UserMessage \"next\" @2:0 in m"},
      {[&] { throw two_deep; },
       "UnknownFunction(h.f) @2:8 <- Middle \"inner\" <- Low \"too low\" <- IdentifierType(p, 0)"},
      {[&] { throw second; },
       "UnknownFunction(h.f) @2:8 <- First \"inner\" <- Low \"too low\" <- IdentifierType(p, 0)"},
  };
  for (auto const& [fail, expected] : hosts) {
    SCOPED_TRACE(expected);
    compiler.host.evaluationFcn = [&](auto const&, lang::core::Constants const& arguments) {
      // Fails for 0 alone, so that with p = 1 the host returns 1 and both assertions hold.
      if (printed(arguments.back()) == "0") fail();
      return lang::core::Constant(lang::core::Tuple({arguments.back()}));
    };
    expect_failure(host, "0", "1", expected);
  }
}

TEST_F(ModelAssertions, AFailureOfACalledFunctionComesOutWhateverWrapsIt) {
  // chn refuses 1 and above. act(2) breaks its own assertion, 2 < 0, and must then compute the
  // action chn(2) - 1, where chn fails in turn, so that failure arrives wrapped in
  // FailToEvalAssertAction. stats.of hands its argument back; when computing that argument fails,
  // the wrapper is HCFcnRequireConstantInput.
  compiler.functions.define("chn", {"a"}, "let r = a in r; assert(a < 1, 'chn') end");
  compiler.functions.define("act", {"a"}, "let r = a in r; assert(a < 0, 'act', action = chn(a) - 1) end");
  compiler.functions.declareHost("stats.of");
  compiler.host.evaluationFcn = [](auto const&, lang::core::Constants const& arguments) {
    return lang::core::Constant(lang::core::Tuple({arguments.back()}));
  };
  std::string const chn = " <- UserMessage \"chn\" @";
  std::string const host = "HCFcnRequireConstantInput(stats.of, 1) @2:";
  struct {
    char const* call;
    std::string asParameter, asAssertion;
  } const cases[] = {{"act(p)", "FailToEvalAssertAction(chn(a) - 1) @1:47 @2:1 in m" + chn + "1:0",
                      "FailToEvalAssertAction(chn(a) - 1) @1:47 @2:8" + chn + "1:0"},
                     {"stats.of(chn(p))", host + "1 in m" + chn + "2:0", host + "8" + chn + "2:0"}};
  for (auto const& row : cases) {
    SCOPED_TRACE(row.call);
    auto const model = component("m").parameter("p", "2");
    EXPECT_EQ(failure(ComponentBuilder(model).parameter("q", row.call)), row.asParameter);
    EXPECT_EQ(
        failure(ComponentBuilder(model).equations("assert(" + std::string(row.call) + " > 0, 'outer')")),
        row.asAssertion);
  }
}

TEST_F(ModelAssertions, AnAssertionWhoseActionIsNoneCallsNothing) {
  compiler.functions.define("checked", {"a"}, "let y = a in y; assert(a > 0, 'not positive') end");
  // checked(-1) would raise 'not positive' if it were called. With action 0, written out or taken
  // from the parameter zero, it is not, and the assertion on q decides the outcome.
  for (std::string const assertion :
       {"assert(checked(p) > -9, 'x', action = 0)", "assert(checked(p) > -9, 'x', action = zero)"}) {
    SCOPED_TRACE(assertion);
    auto const model = [&](std::string const& q) {
      return component("m")
          .parameter("p", "-1")
          .parameter("zero", "0")
          .parameter("q", q)
          .equations(assertion + "; assert(q > 0, 'next')");
    };
    expect_failure(model, "0", "1", "UserMessage \"next\" @4:0 in m");
  }
}

TEST_F(ModelAssertions, AnAssertionInABranchThatTranslationDropsChecksNothing) {
  compiler.functions.define("checked", {"a"}, "let y = a in y; assert(a > 0, 'not positive') end");
  compiler.functions.define("chn", {"a"}, "let r = a in r; assert(a < 1, 'chn') end");
  compiler.functions.define("act", {"a"}, "let r = a in r; assert(a < 0, 'act', action = chn(a) - 1) end");
  // Warns instead of raising, as its action is 1: wary(7) writes 'too large' to stderr and still
  // returns 14.
  compiler.functions.define("wary", {"a"}, "let r = a * 2 in r; assert(a < 5, 'too large', action = 1) end");
  // The row adds the column: in `if 2 < 3 then assert(act(2)` the call begins at column 22. Column
  // 47 is where chn(a) - 1 begins in the body of act.
  std::string const fails_act = "FailToEvalAssertAction(chn(a) - 1) @1:47 @4:";
  std::string const not_positive = "UserMessage \"not positive\" @4:0";
  // act(2) and checked(q), with q = -1, fail wherever they are computed, so `nothing` shows that a
  // row did not compute them. `if p > 5` and `if p > 1` differ in just this: with p = 2 only the
  // second reaches its action.
  struct {
    std::string equations, failure, warning = {};
  } const cases[] = {
      {"if 3 < 2 then assert(act(2) > p, 'no') end", "nothing"},
      {"if 3 < 2 then assert(p > 0, 'no', action = checked(q)) end", "nothing"},
      {"if 3 < 2 then assert(wary(7) > p, 'no') end", "nothing"},
      {"if 2 < 3 then assert(p > 0) else assert(act(2) > p, 'no') end", "nothing"},
      {"if 3 < 2 then assert(act(2) > p) elseif 2 < 3 then assert(p > 0) else assert(act(2) > p) end",
       "nothing"},
      {"if p > 5 then assert(p > 0) elseif 3 < 2 then assert(act(2) > p) end", "nothing"},
      {"if p > 0 then if 3 < 2 then assert(act(2) > p) end end", "nothing"},
      {"let a = 2 in if 3 < 2 then assert(act(a) > p) end end", "nothing"},
      // Where translation keeps the branch, it evaluates the action too. Where it cannot decide it, the
      // simulation computes the condition first, and so does model evaluation.
      {"if 2 < 3 then assert(act(2) > p, 'kept') end", fails_act + "22 <- UserMessage \"chn\" @1:0"},
      {"if 2 < 3 then assert(p > 0, 'kept', action = checked(q)) end", not_positive},
      {"if p > 5 then assert(p > 0, 'no', action = checked(q)) end", "nothing"},
      {"if p > 1 then assert(p > 0, 'no', action = checked(q)) end", not_positive},
      {"if 2 < 3 then assert(wary(7) > p, 'kept') end", "nothing", "too large"},
  };
  for (auto const& row : cases) {
    SCOPED_TRACE(row.equations);
    auto const model =
        component("m").parameter("p", "2").parameter("q", "-1").parameter("n", "3").equations(row.equations);
    testing::internal::CaptureStderr();
    EXPECT_EQ(failure(model), row.failure);
    std::string const warned = testing::internal::GetCapturedStderr();
    // Without an expected warning the search is for a line break, so a single line on stderr fails
    // the row; with one, its text has to appear.
    EXPECT_EQ(warned.find(row.warning.empty() ? "\n" : row.warning) != std::string::npos,
              !row.warning.empty())
        << warned;
  }

  // A compiler translates only the branch of a conditional section that it takes.
  using Branches = std::vector<std::pair<std::string, std::string>>;
  std::pair<Branches, std::string> const sections[] = {
      {{{"3 < 2", "assert(act(2) > p, 'no')"}}, "nothing"},
      {{{"n > 2", "assert(p > 0)"}, {"3 < 2", "assert(p > 0, 'no', action = checked(q))"}}, "nothing"},
      {{{"n > 5", "assert(act(2) > p, 'no')"}}, "nothing"},
      {{{"n > 5", "assert(p > 0)"}, {"n > 4", "if p > 0 then assert(p > 0, action = checked(q)) end"}},
       "nothing"},
      {{{"n > 2", "assert(p > 0)"}, {"n > 1", "assert(p > 0, 'no', action = checked(q))"}}, "nothing"},
      {{{"n > 2", "assert(act(2) > p, 'taken')"}},
       "FailToEvalAssertAction(chn(a) - 1) @1:47 @5:8 <- UserMessage \"chn\" @1:0"},
      {{{"n > 5", "assert(p > 0)"}, {"n > 2", "if p > 0 then assert(p > 0, action = checked(q)) end"}},
       "UserMessage \"not positive\" @7:0"},
  };
  for (auto const& [branches, expected] : sections) {
    SCOPED_TRACE(branches.back().second);
    auto const model = component("m").parameter("p", "2").parameter("q", "-1").parameter("n", "3").sections(
        branches, "assert(p > 0)");
    EXPECT_EQ(failure(model), expected);
  }
}

TEST_F(ModelAssertions, TheConditionsAroundAnAssertionAreComputedAsACompilerComputesThem) {
  compiler.functions.define("checked", {"a"}, "let y = a in y; assert(a > 0, 'not positive') end");
  compiler.functions.define("chn", {"a"}, "let r = a in r; assert(a < 1, 'chn') end");
  compiler.functions.define("act", {"a"}, "let r = a in r; assert(a < 0, 'act', action = chn(a) - 1) end");
  compiler.functions.define("wary", {"a"}, "let r = a * 2 in r; assert(a < 5, 'too large', action = 1) end");
  compiler.functions.declareHost("stats.of");
  compiler.host.evaluationFcn = [](auto const&, lang::core::Constants const& arguments) {
    return lang::core::Constant(lang::core::Tuple({arguments.back()}));
  };
  auto const part = [&](std::string const& equations) {
    return component("part")
        .parameter("p", "2")
        .parameter("q", "-1")
        .parameter("n", "3")
        .parameter("v", "[5, 6, 7]")
        .equations(equations);
  };
  // Counts instead of searching, since a condition computed twice would show only as a second
  // warning.
  auto const warnings = [](std::string const& text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("too large"); at != std::string::npos;
         at = text.find("too large", at + 1))
      ++count;
    return count;
  };
  // Alone, in order, and none after one that settles the branch; each of a section once. One that is not a
  // single logical checks nothing that it guards.
  using Branches = std::vector<std::pair<std::string, std::string>>;
  // warned is how often wary(7) has to be heard: once for a section, even with three assertions in
  // the branch. With `wary(7) < 0` first, 14 < 0 and 3 > 5 are both false, so the else is chosen
  // and p < 0 fails for 2; its line is 10, behind two conditions and two branches. Where 0 / 0 is
  // the condition, the else is not checked either.
  struct {
    Branches branches;
    std::string otherwise, failure;
    std::size_t warned = 0;
  } const cases[] = {
      {{{"n > 2", "assert(p > 0)"}, {"act(2) > 0", "assert(p > 0, 'e')"}}, "assert(p > 0, 'f')", "nothing"},
      {{{"n > 2", "assert(p > 0)"}, {"act(2) > 0", "assert(p > 0, 'e', action = 0)"}}, "", "nothing"},
      {{{"n > 2", "assert(p > 0)"}, {"act(2) > 0", "n == 1"}}, "assert(p > 0, 'f')", "nothing"},
      {{{"n > 2", "assert(p > 0)"}, {"stats.of(chn(2)) > 0", "assert(p > 0, 'e')"}}, "", "nothing"},
      {{{"[1, 2] > 1", "assert(act(2) > p)"}}, "", "nothing"},
      {{{"v > 1", "assert(act(2) > p)"}}, "", "nothing"},
      {{{"0 / 0", "assert(act(2) > p)"}}, "", "nothing"},
      {{{"v > 2", "assert(p > 0, 'x', action = checked(q))"}}, "", "nothing"},
      {{{"n > 5", "let c = 1 in assert(act(2) > p, 'no') end"}}, "", "nothing"},
      {{{"n > 5", "assert(p > 0, 'no', action = wary(7) * 0 + 1)"}}, "", "nothing"},
      {{{"wary(7) > 0", "assert(p > 0); assert(p > 1); assert(p > -1)"}}, "", "nothing", 1},
      {{{"n > 5", "assert(p > 0)"}, {"wary(7) > 0", "assert(p > 0)"}}, "assert(p < 0, 'else')", "nothing", 1},
      {{{"wary(7) < 0", "assert(p > 0)"}, {"n > 5", "assert(p > 0)"}},
       "assert(p < 0, 'else')",
       "UserMessage \"else\" @10:0 in part",
       1},
      {{{"checked(q) > 0", "assert(p > 0)"}}, "", "UserMessage \"not positive\" @6:0"},
      {{{"0 / 0", "n == 1"}}, "assert(p < 0, 'else')", "nothing"},
      // It waits for each value that the conditions name.
      {{{"n > 2 || v(3) > 6", "assert(q > 0, 'two')"}}, "", "UserMessage \"two\" @7:0 in part"},
  };
  for (auto const& row : cases) {
    SCOPED_TRACE(row.branches.back().first + " then " + row.branches.back().second);
    auto const model = part("").sections(row.branches, row.otherwise);
    ComponentModel const built = model.build();
    // Inside a branch that is taken, and one that is not, which computes nothing.
    auto const nested = [&](std::string const& outer) {
      ComponentModel const within(
          built.name(), built.symbolTable(),
          VFDeclaratives({}, {VFConditionalSection(VFSection(compiler.read(outer), built.declaratives()))}));
      // within is copied into the lambda because it is local to this call, and the lambda runs
      // later.
      return [&, within] { evaluator()(elaborate(within), [](UniquePath const&) { return true; }); };
    };
    auto const in_array = component("m").item("parts", ComponentArray({part("").build(), built}));
    // The outcome and the number of warnings must be the same on each road, so a condition
    // computed once more on one of them fails the row.
    std::pair<std::string, std::function<std::string()>> const roads[] = {
        {"", [&] { return failure(model); }},
        {"nested", [&] { return raised(nested("n > 0")); }},
        {"in an array", [&] { return failure(in_array); }},
        {"populating", [&] { return failureOfPopulating(model); }}};
    for (auto const& [road, outcome] : roads) {
      SCOPED_TRACE(road);
      testing::internal::CaptureStderr();
      std::string const failed = outcome();
      std::string const warned = testing::internal::GetCapturedStderr();
      // The same failure, from other frames.
      EXPECT_EQ(failed.substr(0, failed.find(" @")), row.failure.substr(0, row.failure.find(" @")));
      // Only the model by itself has the place given in the row; the others are compared up to the
      // first ` @`. For `nothing`, which has none, find gives npos and the whole text is compared.
      if (road.empty()) {
        EXPECT_EQ(failed, row.failure);
      }
      EXPECT_EQ(warnings(warned), row.warned) << warned;
    }
    // n is 3, so the outer branch is not taken, and neither a failure nor a warning may come from
    // what lies inside it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(raised(nested("n > 5")), "nothing");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }

  // Those of an if-equation too, once for each assertion, as the simulation computes each translated one.
  std::pair<std::string, std::size_t> const equations[] = {
      {"if n > 2 then assert(p > 0) elseif act(2) > 0 then assert(p > 0, 'e') else assert(p > 0, 'f') end",
       0},
      {"if [1, 2] > 1 then assert(act(2) > p) end", 0},
      {"if v > 1 then assert(act(2) > p) end", 0},
      {"if 0 / 0 then assert(act(2) > p) end", 0},
      {"if n > 5 then let c = 1 in assert(act(2) > p, 'no') end end", 0},
      {"if n > 5 then assert(p > 0, 'no', action = wary(7) * 0 + 1) end", 0},
      {"if wary(7) > 0 then assert(p > 0); assert(p > 1) end", 2},
      {"let c = wary(7) in if c > 0 then assert(p > 0) elseif c > 1 then assert(p > 0) end end", 2},
      // As translation, it computes the action before them, and one of action 0 calls nothing.
      {"if checked(q) > -9 then assert(p < 0, 'no', action = 0) end", 0},
      {"if wary(7) > q then assert(p > 0, 'no', action = 0) end", 0},
      {"if n > 2 then assert(p > 0, 'no', action = wary(7) * 0 + 1) end", 1},
      // What an action of 0 warns of is heard, and nothing more is computed.
      {"assert(p > 0, 'x', action = wary(7) * 0)", 1},
      {"assert(checked(q) > 0, 'x', action = wary(7) * 0)", 1},
      {"if n > 5 then assert(checked(q) > 0, 'x', action = wary(7) * 0) end", 0},
  };
  for (auto const& [text, warned] : equations) {
    SCOPED_TRACE(text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(failure(part(text)), "nothing");
    std::string const written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings(written), warned) << written;
  }
}

TEST_F(ModelAssertions, ASectionSelectsOneOfAnyNumberOfBranches) {
  // A compiler translates one branch however many lie before it; an if-equation's guards grow with them.
  constexpr int branches = 1500;
  // Both forms pose the same choice: only the last branch, n == 1500, is taken, and only its
  // assertion fails for p = 1.
  std::vector<std::pair<std::string, std::string>> sections;
  std::string equation = "if n == 0 then assert(p > 0)";
  for (int k = 1; k <= branches; ++k) {
    sections.emplace_back("n == " + std::to_string(k),
                          k == branches ? "assert(p < 0, 'last')" : "assert(p > 0)");
    equation += " elseif n == " + std::to_string(k) +
                (k == branches ? " then assert(p < 0, 'last')" : " then assert(p > 0)");
  }
  auto const model = component("m").parameter("n", std::to_string(branches)).parameter("p", "1");
  EXPECT_EQ(failure(ComponentBuilder(model).sections(sections)), "UserMessage \"last\" @3002:0 in m");
  EXPECT_EQ(failure(ComponentBuilder(model).equations(equation + " end")), "NestingTooDeep");
}

TEST_F(ModelAssertions, FailInTheBranchOfASectionThatIsTaken) {
  std::pair<char const*, char const*> const cases[] = {{"3", "UserMessage \"if\" @4:0 in m"},
                                                       {"2", "UserMessage \"elseif\" @6:0 in m"},
                                                       {"1", "UserMessage \"else\" @7:0 in m"}};
  for (auto const& row : cases) {
    auto const model = [&](std::string const& p) {
      return component("m")
          .parameter("n", row.first)
          .parameter("p", p)
          .sections({{"n > 2", "assert(p > 0, 'if')"}, {"n > 1", "assert(p > 0, 'elseif')"}},
                    "assert(p > 0, 'else')");
    };
    expect_failure(model, "0", "1", row.second);
  }
}

TEST_F(ModelAssertions, FailInAndAboutOtherComponents) {
  auto const nested = [&](std::string const& d) {
    auto const loop = component("loop").parameter("d", "1").parameter("e", "1").component("inlet", pipe(d));
    return component("m").component("cooling", loop.build());
  };
  expect_failure(nested, "0", "1", "UserMessage \"thin\" @2:0 @3:1 @1:1 in m.cooling.inlet");

  // The first pipe holds, so the failure has to be found in the second, which the path counts from
  // 1 as pipes(2).
  auto const array = [&](std::string const& d) {
    return component("m").item("pipes", ComponentArray({pipe("1"), pipe(d)}));
  };
  expect_failure(array, "0", "1", "UserMessage \"thin\" @2:0 @1:1 in m.pipes(2)");

  auto const about_member = [&](std::string const& d) {
    return array(d).component("inlet", pipe("3")).equations("assert(pipes(2).d < inlet.d, 'wide')");
  };
  expect_failure(about_member, "3", "2", "UserMessage \"wide\" @3:0 in m");

  // pipes.d gathers d from both pipes: the larger of 1 and 3 is not below 3.
  auto const about_all = [&](std::string const& d) {
    return array(d).equations("assert(max(pipes.d) < 3, 'wide')");
  };
  expect_failure(about_all, "3", "2", "UserMessage \"wide\" @2:0 in m");

  // Both the base and m declare d. The inherited assertion reads the one of the base: it fails for
  // 0 though the d of m is 1, and it is reported in m, at its line in the pipe.
  auto const in_base = [&](std::string const& d) {
    return component("m").extends(pipe(d)).parameter("d", "1");
  };
  expect_failure(in_base, "0", "1", "UserMessage \"thin\" @2:0 in m");

  auto const about_base = [&](std::string const& d) {
    return component("m").extends(pipe(d)).equations("assert(d < 3, 'wide')");
  };
  expect_failure(about_base, "3", "2", "UserMessage \"wide\" @1:0 in m");
}

TEST_F(ModelAssertions, AFailureKnowsItsFiles) {
  try {
    evaluateAll(component("m").component("inlet", pipe("0")));
    FAIL() << "nothing was raised";
  } catch (AssertDatabaseException const& thin) {
    // Ends the test on a mismatch, because the lines below index two frames, the failing component
    // first.
    ASSERT_EQ(thin.stack().size(), 2U);
    EXPECT_EQ(thin.stack()[0].file.path(), u"pipe.kvn");
    EXPECT_EQ(thin.stack()[1].file.path(), u"m.kvn");
    // A clone has to keep its type. The temporary lives to the end of the statement, so the
    // pointer is still valid when it is tested.
    EXPECT_NE(dynamic_cast<AssertDatabaseException const*>(thin.clone().get()), nullptr);
  }
}

TEST_F(ModelAssertions, AMessageShowsTheDescriptionsOfParameters) {
  // The record pairs a pattern with a message: low < high matches id1 < id2, and {1} and {2} stand
  // for what the two placeholders caught.
  compiler.assertServices.friendlyAssertRecords = {
      {compiler.read("id1 < id2"), brf::declare_message("test:models", "Less", "{1} must be below {2}.")}};
  auto const model = [&](std::string const& low) {
    return component("m")
        .parameter("low", low, "Lower bound")
        .parameter("high", "2")
        .equations("assert(low < high)");
  };
  expect_failure(model, "2", "1", "Less \"Lower bound must be below high.\" @3:0 in m");

  // A low bound by let is not the parameter, so `Lower bound` must not be shown for it. In the
  // third row the let hides low but not sub.low, which keeps `Sub bound`.
  std::string const hidden_low = "Less \"low must be below Upper bound.\" @3:0 in m";
  for (auto const& row : Cases{{"let low = 3 in assert(low < high) end", hidden_low},
                               {"if low > 0 then let low = 3 in assert(low < high) end end", hidden_low},
                               {"let low = 4 in assert(sub.low < high) end",
                                "Less \"Sub bound must be below Upper bound.\" @3:0 in m"}}) {
    SCOPED_TRACE(row.first);
    auto const hiding = [&](std::string const& high) {
      return component("m")
          .parameter("low", "1", "Lower bound")
          .parameter("high", high, "Upper bound")
          .equations(row.first)
          .component("sub", component("sub").parameter("low", "3", "Sub bound").build());
    };
    expect_failure(hiding, "2", "4", row.second);
  }
}

TEST_F(ModelAssertions, WhatCannotBeDecidedFromParametersIsPassedOver) {
  // p is 0, so assert(p > 0, action = 7) is broken, yet neither 7 nor time is an action that
  // raises here. Other rows mix a number with a unit, give no single logical, or read x, time or
  // an unknown name. Passing over one must not end the check: 'next' follows, where q > p fails
  // for 0 and holds for 1.
  for (std::string const assertion :
       {"assert(false)", "assert([p, p] > 0)", "assert(x > p)", "assert(p > unknown)",
        "assert(p + 1 > {2, 'm'})", "assert({p, 'm'})", "assert(p > time)", "assert({value = p})",
        "assert(pipes(p + 1).d < 0)", "assert(p > 0, action = 7)", "assert(p > 0, action = time)"}) {
    SCOPED_TRACE(assertion);
    auto const model = [&](std::string const& q) {
      return component("m")
          .parameter("p", "0")
          .parameter("q", q)
          .variable("x", "0")
          .item("pipes", ComponentArray({pipe("1"), pipe("1")}))
          .equations(assertion + "; assert(q > p, 'next')");
    };
    expect_failure(model, "0", "1", "UserMessage \"next\" @5:0 in m");
  }
}

TEST_F(ModelAssertions, ADifferenceOfTemperaturesGetsNoOffset) {
  // Read as a difference, 9 degC is 9 K and not above 10 K. With the offset it would be 282.15 K,
  // and the assertion would hold for both values.
  auto const model = [&](std::string const& rise) {
    return component("m")
        .parameter("rise", rise, "", ConversionType::Linear)
        .equations("assert(rise > {10, 'K'}, 'no')");
  };
  expect_failure(model, "{9, 'degC'}", "{11, 'degC'}", "UserMessage \"no\" @2:0 in m");
}

TEST_F(ModelAssertions, PopulatingTakesOnlyEvaluatedParameters) {
  // The pipe has d = 0, so its assertion would fail if a concrete value were enough; the state
  // Underway keeps that value from being used.
  auto const model = component("m").extends(pipe("0"));
  EXPECT_EQ(failureOfPopulating(model, EvaluationState::Underway), "nothing");

  // The other way round: d is marked as evaluated but still holds the 0 as it was read, not a
  // ConcreteValueExpr. The model goes in without failureOfPopulating, which would replace it.
  auto const literal = component("m")
                           .item("d", Parameter(compiler.read("0"), {}, EvaluationState::Evaluated))
                           .equations("assert(d > 0)");
  AssertDatabase database(compiler.core(), compiler.assertServices);
  EXPECT_EQ(raised([&] { populate_assert_database(database, literal.build()); }), "nothing");
}

}  // namespace
}  // namespace test
