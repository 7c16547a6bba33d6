#include "value_fixture.hpp"

namespace test {
namespace {

using lang::core::Constant;
using lang::core::Constants;
using lang::core::Tuple;
using lang::core::Types;
using Mode = HCFcnEnv::ExecutionMode;

/// A host with one function. stats.of(a, ...) gives the sum of its arguments' elements, how many there are,
/// and a tuple, which no model can use.
Constant statistics(std::span<Constant const> arguments) {
  // Elements are counted, not arguments: 3, [10, 20, 30] and 2 give the sum 65 and the count 5.
  // Without arguments both are 0, which the typer below relies on to learn the result types.
  double sum = 0;
  int count = 0;
  for (Constant const& argument : arguments) {
    for (double const element : argument.get<lang::core::Array<double>>().elements()) {
      sum += element;
      ++count;
    }
  }
  return Tuple({lang::core::Array<double>(sum), lang::core::Array<int>(count), Tuple({})});
}

class HostCalls : public ValueTranslation {
 protected:
  static constexpr std::size_t wrapper_index = 7;

  HostCalls() {
    compiler.functions.declareHost("stats.of");
    // The parameter p takes its value from x, so it is 4 wherever call sets x to 4.
    group("p", {"x"});
    compiler.host.evaluationFcn = [this](IdPath const& path, Constants const& arguments) {
      calls.push_back("evaluate " + path.string() + printed(Constant(Tuple(arguments))));
      EXPECT_TRUE(arguments.front().is<unsigned long>());
      // The first argument is the number of outputs wanted, not data, so it is checked for its
      // type and left out of the sum.
      return statistics(std::span<Constant const>(arguments).subspan(1));
    };
    compiler.host.typerFcn = [this](IdPath const& path, Types const& types) {
      record("type", path, types);
      // The types are read off a real result, so they cannot drift from what statistics returns.
      // One more is appended because the type tuple must be longer than the list of outputs by
      // one: double, int, tuple, double serves up to three outputs.
      Types results = lang::core::value_type(statistics({})).get<lang::core::TupleType>().types();
      results.push_back(results.front());
      return lang::core::Type(lang::core::TupleType(results));
    };
    compiler.host.indexingFcn = [this](IdPath const& path, Types const& types) {
      record("index", path, types);
      return wrapper_index;
    };
    compiler.resolver = [this](IdPath const& path, Types const&) -> lang::core::ExternalFunctionInstance {
      calls.push_back("run " + path.string());
      // The number of arguments ahead of the data depends on the prefix of the path: two under
      // "kvn_hostcalc", one under the prefixes of the other modes. A wrong count would add a
      // leading argument to the sum or lose a real one.
      std::size_t const leading = path.front().view() == "kvn_hostcalc" ? 2 : 1;
      return
          [=](Constants const& all) { return statistics(std::span<Constant const>(all).subspan(leading)); };
    };
  }

  void record(std::string const& step, IdPath const& path, Types const& types) {
    auto const text = [](lang::core::Type const& type) {
      return qx::i18n::to_string(to_user_string(type.get<lang::core::ArrayType>()));
    };
    calls.push_back(step + " " + path.string() + "(" + brf::join(types, ", ", text) + ")");
  }

  // Clears the log first, so callsMade afterwards tells of this call only. The tests that use
  // expect_outcomes instead gather their calls in one log.
  std::string call(std::string const& text, unsigned long nOut = 1) {
    calls.clear();
    return outcomeOf(read(text), nOut, {{"x", "4"}});
  }

  std::string callsMade() const { return brf::join(calls, "; "); }

  std::vector<std::string> calls;
};

TEST_F(HostCalls, ConstantArgumentsAreEvaluatedAtOnce) {
  EXPECT_EQ(call("stats.of(1 + 2, rows, ignored = nope)", 3), "65; 5; missing");
  // The leading 3 is the number of outputs and the next 3 is 1 + 2. The named argument never
  // reaches the host, nor is its undefined name reported.
  EXPECT_EQ(callsMade(), "evaluate kvn_hostcalc.stats.of(3, 3, [10, 20, 30], 2)");

  EXPECT_EQ(printed(translator()(read("stats.of(row)"), 2)), "60 : double, 3 : int");
  // A nested call hands on its first output only, so 60 + 1 gives 61. The tuple in third place
  // does no harm while it is skipped with ~, but binding it to a name fails even if the name is
  // not used.
  expect_outcomes({{"stats.of()", "0"},
                   {"stats.of(stats.of(row), 1)", "61"},
                   {"let [~, n] = stats.of(row) in n end", "3"},
                   {"let a = stats.of(1, ignored = if 'x' then 1 else 2 end) in a end", "1"},
                   {"let [s, n, ~] = stats.of(row) in s / n end", "20"},
                   {"let [~, ~, t] = stats.of(row) in 1 end", "UnsupportedTypeFromHostcalc(3) @1:5"}});
}

// The host is asked during translation, yet the warning must wait for evaluation. Both outputs
// carry the assertion, so evaluating the two prints it twice.
TEST_F(HostCalls, AWarningOfAnArgumentComesWithEachOutput) {
  compiler.functions.define("careful", {"a"}, "let y = a in y; assert(a < 5, 'too large', action = 1) end");
  testing::internal::CaptureStderr();
  auto const outputs = translator()(read("stats.of(careful(9))"), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(valuesOf(outputs), "9; 1");
  std::string const warning = "Warning (korvane:assert:UserMessage): too large\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), warning + warning);
}

TEST_F(HostCalls, AScalarFromTheHostIsAValueLikeAnyOther) {
  compiler.host.evaluationFcn = [](auto const&, auto const&) { return Constant(Tuple({Constant(2.5)})); };
  expect_outcomes({{"[stats.of(), 1] * 2", "[5, 2]"}});
}

// One run-time parameter is enough to put off the whole call, even beside the plain unknown x,
// which would be refused alone. With x at 4, p + 1 and the row give 5 + 60.
TEST_F(HostCalls, ARunTimeParameterLeavesTheCallToTheSimulation) {
  EXPECT_EQ(call("stats.of(p + 1, row, ignored = nope)"), "65");
  EXPECT_EQ(callsMade(),
            "type stats.of(double, 1x3 double); index stats.of(double, 1x3 double); "
            "run kvn_hostcalc.stats.of.kvnwrapper7");

  EXPECT_EQ(call("stats.of(p, row)", 3), "64; 4; missing");
  EXPECT_EQ(call("stats.of(x, p)"), "8");
}

// What counts is the value that reaches the host, not what else the surrounding call or let holds.
// So viaHost(1, p) passes because b is handed on, viaHost(p, x) is refused, and an inner a hides
// the outer one. The flag also survives declarations in reverse order and the outputs of a
// function.
TEST_F(HostCalls, TheRunTimeFlagTravelsThroughLetsAndFunctions) {
  compiler.functions.define("viaHost", {"a", "b"}, "let c = b; r = stats.of(c) in r end");
  std::string const refused = "HCFcnRequireConstantInput";
  expect_cases({{"let b = a + 1; a = p in stats.of(b) end", "nothing"},
                {"let [q, r] = divide(p, 3) in stats.of(r) end", "nothing"},
                {"viaHost(1, p)", "nothing"},
                {"viaHost(p, x)", refused},
                {"let a = x in stats.of(a) end", refused},
                {"let a = p in let a = x in stats.of(a) end end", refused},
                {"stats.of(ref.p)", refused}},
               [&](std::string const& text) { return raised_key([&] { translator()(read(text), 1); }); });
}

// Here q rests on sum, which is 1 + 2, so it can be worked out during translation and the host is
// evaluated with 3, with no typing or wrapper.
TEST_F(HostCalls, ARunTimeParameterThatCanBeEvaluatedIsAConstant) {
  compiler.symbols.define("sum", translate("1 + 2"));
  group("q", {"sum"});
  EXPECT_EQ(call("stats.of(q)"), "3");
  EXPECT_EQ(callsMade(), "evaluate kvn_hostcalc.stats.of(1, 3)");
}

// The first flag tells whether a run-time parameter is among the arguments, and picks the mode
// here. Outside the interpreted mode even the constant 5 takes the road of typing, index and run.
TEST_F(HostCalls, AnyOtherModeIsTypedEvenForConstants) {
  compiler.host.executionModeFcn = [&](bool nonConstantRtp, bool flag1, bool flag2) {
    calls.push_back("mode " + printed(nonConstantRtp) + printed(flag1) + printed(flag2));
    return nonConstantRtp ? Mode::CodeGeneration : Mode::Coder;
  };
  std::string const typing = "; type stats.of(double); index stats.of(double); run ";
  EXPECT_EQ(call("stats.of(5)"), "5");
  EXPECT_EQ(callsMade(), "mode 000" + typing + "kvn_hostcalc_coder.stats.of.kvnwrapper7");
  EXPECT_EQ(call("stats.of(p)"), "4");
  EXPECT_EQ(callsMade(), "mode 100" + typing + "kvn_hostcalc_cg.stats.of.kvnwrapper7");
}

// The transform is applied once to the whole host call, so that both outputs share it. Each output
// must be an Extract at its very top, even with origins switched on, and a tag around it would
// fail the last check.
TEST_F(HostCalls, OutputsAreUntaggedPartsOfWhatTheHostBuilds) {
  tagOrigins();
  compiler.transform = [](auto const& shared) { return kel::core::PathCall(IdPath("shared"), {shared}); };
  compiler.host.translatorFcn = [](IdPath const& path, std::size_t index, HostArguments const& arguments,
                                   auto const&, Mode mode, ExprXform const& xform) {
    EXPECT_EQ(index, wrapper_index);
    EXPECT_EQ(mode, Mode::Interpreted);
    return xform(kel::core::PathCall(path, {arguments.at(0).first}));
  };
  auto const result = translator()(read("stats.of(p)"), 2);
  EXPECT_EQ(printed(result), "shared(stats.of(x)){0} : double, shared(stats.of(x)){1} : int");
  EXPECT_TRUE(result.get<OptionalOutputs>().front()->expr().is<kel::core::Extract>());
}

// Positions count values, not written arguments: both supplies two, so what follows it is number
// 3. A unit is reported before a missing constant, as x with len shows.
TEST_F(HostCalls, ArgumentsMustBePlainAndKnown) {
  expect_outcomes(
      {{"1 + stats.of(both, len, dur)", "HCFcnRequireOneUnit(stats.of, 3) @1:5"},
       {"stats.of(p, {1, 'rad'})", "HCFcnRequireOneUnit(stats.of, 2) @1:1"},
       {"stats.of(x, len)", "HCFcnRequireOneUnit(stats.of, 2) @1:1"},
       {"1 + stats.of(both, x)", "HCFcnRequireConstantInput(stats.of, 3) @1:5 <- NonEvaluableExpr @1:5"},
       {"stats.of(inv(0))", "HCFcnRequireConstantInput(stats.of, 1) @1:1 <- SingularMatrix @1:0"}});
  // None of these calls got as far as the host.
  EXPECT_EQ(callsMade(), "");
}

// Four outputs fail on either road, but at different counts. The constant call has three results
// for four outputs, while the typed one has four types where five are needed.
TEST_F(HostCalls, TooFewOutputsAreReportedOnBothRoads) {
  std::string const too_few =
      "HostcalcFunctionNoEnoughReturns \"The host function 'stats.of' gives too few results (3) for the "
      "number of outputs requested (4): its value needs one for each output, and its type one more.\" @1:2";
  EXPECT_EQ(outcome([&] { return call(" stats.of(1)", 4); }, too_few), too_few);
  EXPECT_EQ(call(" stats.of(p)", 4), "HostcalcFunctionNoEnoughReturns(stats.of, 4, 4) @1:2");
  // The count is checked right after typing, before a wrapper index is asked for.
  EXPECT_EQ(callsMade(), "type stats.of(double)");
  EXPECT_EQ(call("stats.of(1)", 0),
            "lang::core::InvalidExpressions1: a list of at least one element was expected");
}

TEST_F(HostCalls, AnAnswerMustBeATuple) {
  compiler.host.evaluationFcn = [](auto const&, auto const&) { return Constant(1.0); };
  compiler.host.typerFcn = [](auto const&, Types const& types) { return types.front(); };
  expect_outcomes({{"stats.of(1)", "lang::core::UnexpectedIndex: Unexpected index"},
                   {"stats.of(p)", "brf::BadGet: bad get: expected lang::core::TupleType"}});
}

TEST_F(HostCalls, WithoutAHostNoFunctionIsSupported) {
  compiler.host = HCFcnEnv();
  expect_outcomes(
      {{"stats.of(two)", "UnsupportedHostcalcFunction(kvn_hostcalc.stats.of) @1:1 <- IdentifierType(two, 2)"},
       {"stats.of(p)", "UnsupportedHostcalcFunction(stats.of) @1:1 <- IdentifierType(p, double)"}});
}

// The rejection comes before the arguments are looked at, since the undefined nope is not
// reported. The member still goes through evaluationFcn, where only the output count arrives, so
// the sum is 0.
TEST_F(HostCalls, RejectionSparesOnlyEnumerationMembers) {
  compiler.host.rejectHostCalls = 1;
  EXPECT_EQ(call("1 + stats.of(nope)"), "InvalidHostcalcCall @1:5");
  EXPECT_EQ(outcomeOf(HostcalcFunctionCall::enumMember(IdPath("gear.neutral"), column(1))), "0");
  EXPECT_EQ(callsMade(), "evaluate kvn_hostcalc.gear.neutral(1)");
}

}  // namespace
}  // namespace test
