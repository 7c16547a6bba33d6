// The core, the environment and the four ways into a translator.
#include "platform/frontend/parse.hpp"
#include "support/samples.hpp"
#include "translator/context.hpp"

namespace test {
namespace {

using unit_manager::UnitExpression;
using Translator = Translation;

/// A client's service, which shows what it is given.
class Probe final : public ExprTranslatorService {
 public:
  using Inspect = std::function<void(ExprTranslatorContext const&, unsigned long)>;

  explicit Probe(Inspect inspect) : inspect_(std::move(inspect)) {}

  TranslatedExpr baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                               unsigned long nOut) const override {
    // The requested count is only shown to the test. The ordinary value translation is then asked
    // for one output, whatever nOut is.
    inspect_(ctx, nOut);
    return operandService().baseTranslate(ctx, expr, 1);
  }
  ExprTranslatorService const& operandService() const override { return value_translate_service(); }

 private:
  Inspect inspect_;
};

// The core is built from an environment without functions, so whatever it knows under this prefix
// it has added itself. The "signal" row shows that the prefix alone is not enough to make a name
// known.
TEST_F(Translator, TheCoreAddsTwoSpecialFunctionsToItsOwnEnvironment) {
  data2::kel::FunctionEnvironment const none;
  ExprTranslatorCore const core(none, ExprUnitsEnv(compiler.units), {}, {}, {});
  for (auto const& row : Cases{{"general", "nothing"},
                               {"update", "nothing"},
                               {"signal", "UnknownFunction(internal.specialEquation.signal)"}}) {
    IdPath const path("internal.specialEquation." + row.first);
    EXPECT_EQ(raised([&] { core.data()->functionArgInfo(path, 2, {}); }), row.second);
    EXPECT_EQ(core.data()->translator.functionTranslator().available(path), row.second == "nothing");
    // The additions belong to the core: the environment that was passed in must still not know the
    // path.
    EXPECT_EQ(none.find(path), nullptr);
  }
}

TEST_F(Translator, ComputesInTheClientsUnitsAndTellsItsListener) {
  std::string heard;
  compiler.units = ComputationalUnits(UnitExpression("ms"));
  compiler.units.add(UnitExpression("km"));
  // The fold runs from left to right and appends each unit with a blank after it, so the text also
  // records the order in which the units are reported.
  compiler.unitListener = [&](auto const&... unit) { ((heard += unit.convertToString() + " "), ...); };
  compiler.symbols.declare("x", "m");

  // 500 m are 0.5 km and 2 Mm are 2000 km. The sum comes out in km, the unit added above, though
  // neither operand is written in it.
  expect_values({{"{500, 'm'} + {2, 'Mm'}", "{2000.5, 'km'}"}});
  EXPECT_EQ(heard, "m Mm km ");
  // The derivative divides by the time unit that ComputationalUnits was built with, so metres
  // become m/ms and not m/s.
  EXPECT_EQ(printed(translate("der(x)").type()), "{double, 'm/ms'}");
}

TEST_F(Translator, KeepsWhatItWasBuiltFromWhenTheClientMovesOn) {
  compiler.host.rejectHostCalls = 7;
  auto first = std::make_unique<ExprTranslator>(compiler.translator());
  ExprTranslator const translator = *first;
  // The copy has to work after its source is gone, so it may not refer to anything that the source
  // alone owned.
  first.reset();
  compiler.host.rejectHostCalls = 0;
  compiler.units.add(UnitExpression("km"));

  EXPECT_EQ(translator.hcFcnEnv().rejectHostCalls, 7);
  // The km was added only after the translator was built. The sum is therefore still given in
  // metres, as 1000 + 1; had the addition reached it, 1.001 km would be expected.
  auto const sum = to_typed_expression(translator(compiler.read("{1, 'km'} + {1, 'm'}"), 1), {});
  EXPECT_EQ(printed(evaluate(sum)), "{1001, 'm'}");
}

TEST_F(Translator, NothingOfOneCallReachesTheNext) {
  define("v", "[1, 2, 3]");
  // One translator serves all rows, since a fresh one for each would hide a leftover. The first
  // row computes v(3) * 2 = 6, the second fails inside both the let and the index, and after that
  // "a" must be unknown and v(1) must still work.
  ExprTranslator const translator = compiler.translator();
  expect_cases({{"let a = 2 in v(end) * a end", "6"},
                {"let a = 2 in v(b) end", "InvalidFunctionOrValue(b) @1:16"},
                {"a", "InvalidFunctionOrValue(a) @1:1"},
                {"v(1)", "1"}},
               [&](std::string const& text) {
                 return printed(evaluate(to_typed_expression(translator(compiler.read(text), 1), {})));
               });
}

TEST_F(Translator, AsksForEachEquationItemOnceAndInOrder) {
  compiler.symbols.declare("x");
  EqnItems const items = compiler.readEquations("x == 1; assert(x > 0); 2 == x");
  std::string asked;
  // Hands out references into items, which therefore has to outlive the calls of the translator
  // below.
  auto const item = [&](unsigned long i) -> EqnItem const& {
    asked += std::to_string(i);
    return items[i];
  };
  // With a count of 0 the callback must not be called: the digits compared below come from the
  // second call alone.
  EXPECT_EQ(compiler.translator()(item, 0), TranslatedEqnItems());

  auto const list = compiler.translator()(item, 3).get<TypedExpressionList>().exprs();
  EXPECT_EQ(asked, "012");
  // A residual is the left side minus the right. With x = 5, "x == 1" gives 4 and "2 == x" gives
  // -3, while the assertion adds nothing to the list.
  EXPECT_EQ(brf::join(list, " ",
                      [&](auto const& residual) {
                        return printed(evaluate(residual, {{"x", "5"}}));
                      }),
            "4 -3");
}

TEST_F(Translator, AWhenClauseBecomesAChainOfEvents) {
  compiler.symbols.declare("x");
  auto const branch = compiler.readWhenBranch("x > 1", {{"x", "0"}});
  // The second branch becomes the elseEvent of the first. Its body is empty, yet it still makes an
  // event, with no equations, and the chain ends there.
  auto const event = compiler.translator()(WhenClause(branch, {compiler.readWhenBranch("x < 0", {})}));
  EXPECT_EQ(event.equations().size(), 1U);
  ASSERT_TRUE(event.elseEvent());
  EXPECT_EQ(event.elseEvent()->equations().size(), 0U);
  EXPECT_FALSE(event.elseEvent()->elseEvent());
}

TEST_F(Translator, AClientsServiceGetsTheContextOfTheScope) {
  compiler.rangeServices.rangeStack = {on_line(4), on_line(9)};
  // These callbacks return fixed names, so the printed text tells which of them replaced an
  // expression.
  compiler.rangeServices.rangeTaggingFcn = [](auto const&, auto const&) { return var("tagged").expr(); };
  compiler.transform = [](auto const&) { return var("transformed").expr(); };
  compiler.resolveObject = [](Ident const&) { return u"plant"; };
  auto const length = TypedExpression(data2::core::Value(1, units2::core::Expr("m")));

  // Nothing is checked at this point: the expectations run when the translator calls the probe in
  // the last statement of the test.
  Probe const probe([&](ExprTranslatorContext const& ctx, unsigned long nOut) {
    EXPECT_EQ(nOut, 3U);
    // The range asked about comes first, followed by the client's stack in its own order.
    EXPECT_EQ(ctx.rangesWithin(on_line(1)), (std::vector{on_line(1), on_line(4), on_line(9)}));
    EXPECT_FALSE(ctx.env.flag1() || ctx.env.flag2());
    // The callback replaces the expression only; the type is still that of length.
    EXPECT_EQ(printed(ctx.env.transform(length)), "transformed : {int, 'm'}");
    EXPECT_EQ(ctx.env.resolveObject(Ident(brf::HcId("x"))), u"plant");
  });
  EXPECT_EQ(printed(compiler.translator()(compiler.read("{[1, 2], 'm'}"), probe, 3)),
            "{tagged : {1x2 double, 'm'}}");
}

TEST_F(Translator, AnEmptyCallbackFailsOnlyWhereItIsNeeded) {
  ExprTranslatorCore const core({}, ExprUnitsEnv(compiler.units), {}, {}, {});
  // The identifier lookup is explicitly empty here. The literals of "1 + 2" never ask for it, but
  // "x" does and fails.
  ExprTranslator const bare(core, {}, {.lookupIdentFcn = {}}, {}, {}, {}, {});
  EXPECT_EQ(printed(evaluate(to_typed_expression(bare(str_to_astexpr("1 + 2"), 1), {}))), "3");
  EXPECT_THROW(bare(str_to_astexpr("x"), 1), std::bad_function_call);
  // A let fails on a different empty callback, as the exception shows: boost::bad_function_call is
  // not derived from the std one.
  EXPECT_THROW(bare(str_to_astexpr("let a = 1 in a end"), 1), boost::bad_function_call);

  // Here the range tagger is the empty one, and even a single literal fails. The translator above,
  // built with default range services, got through its literals.
  ExprTranslator const untagged(core, {}, {}, {}, {}, {.rangeTaggingFcn = {}}, {});
  EXPECT_THROW(untagged(str_to_astexpr("1"), 1), std::bad_function_call);
}

}  // namespace
}  // namespace test
