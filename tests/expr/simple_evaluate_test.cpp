#include "korvane/simple_evaluate.hpp"

#include "value_fixture.hpp"

namespace test {
namespace {

using lang::core::Constant;

class SimpleEvaluation : public ValueTranslation {
 protected:
  SimpleEvaluation() {
    tagOrigins();
    compiler.symbols.define("external", {translate("1").type(), kel::core::PathCall(IdPath("lib.f"), {})});
  }

  brf::Location const place{brf::FileName(u"model.kvn"), {7, 3}};
  SimpleEvaluate evaluator;
};

TEST_F(SimpleEvaluation, WithErrorRefusesWhatIsNotConstantAndPlacesOtherFailures) {
  expect_cases({{"[1, 2] * two", "[2, 4]"},
                {"1 + sin(x)", "NonEvaluableExpr @7:3"},
                {"time", "NonEvaluableExpr @7:3"},
                {"der(1)", "NonEvaluableExpr @7:3"},
                {"inv(0) + x", "NonEvaluableExpr @7:3"},
                {"let in 1; assert(on) end", "NonEvaluableExpr @7:3"},
                {"inv(0)", "SingularMatrix @7:0"},
                {"external", "UnknownFunction(lib.f) @7:0"}},
               [&](std::string const& text) {
                 return printed(evaluator.evalWithError(translate(text).expr(), place));
               });
}

TEST_F(SimpleEvaluation, AFailureWithFramesLosesOnlyTheFunctionOfTheFirst) {
  evaluator.resolver([](auto const&, auto const&) -> lang::core::ExternalFunctionInstance {
    throw brf::PreFormattedMessageException(brf::MessageId("client:Broken"), u"broken",
                                            {{{}, u"inner", 20}, {{}, u"outer", 30}});
  });
  std::string frames;
  try {
    evaluator.evalWithError(translate("external").expr(), place);
  } catch (brf::Exception const& failure) {
    frames = brf::join(failure.stack(), " ", [](brf::StackFrame const& frame) {
      return qx::i18n::to_string(frame.function) + ":" + std::to_string(frame.line);
    });
  }
  EXPECT_EQ(frames, ":20 outer:30");
}

TEST_F(SimpleEvaluation, WithoutErrorGivesNoneForAnyFailure) {
  evaluator.resolver([](auto const&, auto const&) -> lang::core::ExternalFunctionInstance { throw 1; });
  expect_cases({{"1 + two", "3"}, {"x + 1", "none"}, {"inv(0)", "none"}, {"external", "none"}},
               [&](std::string const& text) {
                 auto const value = evaluator.evalWithoutError(translate(text).expr());
                 return value ? printed(*value) : "none";
               });
}

TEST_F(SimpleEvaluation, EachResolverStartsWithoutResults) {
  auto const call = translate("external").expr();
  int calls = 0;
  auto const counting = [&](auto const&, auto const&) -> lang::core::ExternalFunctionInstance {
    return [&](auto const&) { return Constant(++calls); };
  };
  evaluator.resolver(counting);
  EXPECT_EQ(evaluator.evalWithError(call, place), Constant(1));
  EXPECT_EQ(evaluator.evalWithError(call, place), Constant(1));
  evaluator.resolver(counting);
  EXPECT_EQ(evaluator.evalWithError(call, place), Constant(2));
}

}  // namespace
}  // namespace test
