/*
 * Checks the translation service as a whole: the kind of result each expression gives, the ranges
 * passed to the tagger, the place and identifiers added to failures, and what a failed translation
 * leaves behind. Each test first sets up symbols, functions or range services on the fixture's
 * compiler, then runs texts through a translator. The order in which nested expressions are
 * visited shows in the tags and in the recorded literals.
 */
#include "expr/value_service.hpp"

#include "platform/frontend/to_string.hpp"
#include "value_fixture.hpp"

namespace test {
namespace {

class ValueService : public ValueTranslation {};

TEST_F(ValueService, OnlyCallsGiveOutputs) {
  // Names the alternative that the result holds. time and der(x) count as calls, whereas a let or
  // an if gives items even when a call stands inside it.
  auto const form = [&](std::string const& text) {
    return translator()(read(text), 1)
        .visit([](TranslatedEqnItems const&) { return "items"; },
               [](FieldValueArray const&) { return "record"; }, [](Outputs const&) { return "outputs"; },
               [](OptionalOutputs const&) { return "optional"; });
  };
  expect_cases({{"2", "items"},
                {"x + 1", "items"},
                {"both", "items"},
                {"if on then sin(x) else 2 end", "items"},
                {"let a = 1 in sin(a) end", "items"},
                {"{a = 1}", "record"},
                {"time", "outputs"},
                {"der(x)", "outputs"},
                {"sin(x)", "outputs"},
                {"divide(7, 2)", "outputs"}},
               form);
}

TEST_F(ValueService, TagsEachValueWithTheRangeOfItsExpression) {
  std::vector<std::string> tags;
  // Notes what is tagged and returns it unchanged, so that the translation goes on as it would
  // without a tagger.
  compiler.rangeServices.rangeTaggingFcn = [&](auto const& expression, RangeTaggingArgument const& ranges) {
    auto const& range = ranges.get<brf::Range>();
    tags.push_back(printed(expression) + " @" + std::to_string(range.begin().lineColumn().column) + "-" +
                   std::to_string(range.end().lineColumn().column));
    return expression;
  };
  // Operands are tagged before the expression around them, and the end column is one past the last
  // character. Both values of a group get the range of its name. A condition is tagged twice, as
  // read and as on[0]; of a record, only the field's value is tagged.
  expect_cases({{"x + 25", "x @1-2; 25 @5-7; x + 25 @1-7"},
                {"sin(x)", "x @5-6; sin(x) @1-7"},
                {"both", "1 @1-5; 2 @1-5"},
                {"{a = x}", "x @6-7"},
                {"let a = x in a end", "x @9-10; x @14-15"},
                {"if on then x else 2 end", "on @4-6; on[0] @4-6; x @12-13; 2 @19-20"}},
               [&](std::string const& text) {
                 // The list is shared by all the cases, so what an earlier text left must go
                 // first.
                 tags.clear();
                 translator()(read(text), 1);
                 return brf::join(tags, "; ");
               });
}

TEST_F(ValueService, TaggingLeavesTheClientsOwnListAlone) {
  tagOrigins();
  // Every lookup returns a copy of this list. Were its elements tagged in place, the change could
  // show up here, so the test looks at both the result and the kept list.
  Expressions<TypedExpression> const kept{*compiler.symbols.find(brf::HcId("x"))};
  auto const result =
      compiler.translator({.lookupValueRefFcn = [&](auto const&) { return kept; }})(read("a.b"), 1);

  EXPECT_TRUE(to_typed_expression(result, {}).expr().is<kel::core::Tag>());
  EXPECT_TRUE(kept.front().expr().is<lang::core::ValuePath>());
}

TEST_F(ValueService, AFailureOfTheTaggerIsNotDecoratedAtItsOwnLevel) {
  compiler.rangeServices.rangeTaggingFcn = [](auto const&, auto const&) -> kel::core::Expression {
    throw brf::PreFormattedMessageException(brf::MessageId("client:NoTag"), u"no");
  };
  // The failure comes from tagging x. Alone, x adds nothing to it; in -x the surrounding
  // expression adds its place and the type of x.
  expect_outcomes({{"x", "NoTag \"no\""}, {"-x", "NoTag \"no\" @1:1 <- IdentifierType(x, double)"}});
}

TEST_F(ValueService, TheInnermostExpressionLocatesAFailureAndNamesItsIdentifiers) {
  compiler.symbols.declare("a");
  compiler.symbols.declare("b");
  compiler.symbols.declare("c", "m");
  compiler.symbols.declare("d", "s");
  // Only the innermost expression adds to the failure: c + d begins at column 10 and names c and
  // d, but neither a nor b. An identifier used twice, as c in c * c, is named once.
  expect_outcomes({
      {"a + b * (c + d)",
       "IncommensurateUnits(+, {double, 'm'} and {double, 's'}) @1:10"
       " <- IdentifierType(c, {double, 'm'}) <- IdentifierType(d, {double, 's'})"},
      {"a + (c * c + two)",
       "IncommensurateUnits(+, {double, 'm^2'} and double) @1:6"
       " <- IdentifierType(c, {double, 'm'}) <- IdentifierType(two, 2)"},
      {"a + b * nope", "InvalidFunctionOrValue(nope) @1:9"},
  });
}

TEST_F(ValueService, ADerivedServiceSeesEveryNestedExpression) {
  struct Recorder : ValueTranslateService {
    // Notes each literal and then hands on to the base, whose nested translations must come back
    // through this override. Otherwise only the outermost expression would be seen.
    TranslatedExpr baseTranslate(ExprTranslatorContext const& ctx, Expr const& expr,
                                 unsigned long nOut) const override {
      if (expr.is<NumberLiteral>()) seen += printed(expr);
      return ValueTranslateService::baseTranslate(ctx, expr, nOut);
    }
    // Mutable because baseTranslate is const and the recorder is passed as a const object.
    mutable std::string seen;
  } const recorder;
  compiler.functions.define("f", {"a"}, "let r = a + 8 in r end");

  // The literals are numbered in the order in which they should be reached. The 8 stands in the
  // body of f and so follows its argument 7. The '1' is a unit, not a number literal.
  translator()(read("let a = [1, row(2)] in if x > 3 then {4, '1'} else -5 + sin(6) + f(7) end end"),
               recorder, 1);
  EXPECT_EQ(recorder.seen, "12345678");
}

TEST_F(ValueService, NestingBeyondTheStackIsRefused) {
  auto const nested = [&](auto wrap) {
    Expr expr = read("x");
    // With the sum, each level uses the one below twice, so the leaves double every time. The
    // refusal must come on the way down the first operand, as following both could not end. The
    // nesting is also destroyed here, which must cope with the same depth.
    for (int level = 0; level < 200'000; ++level) expr = wrap(expr);
    return outcomeOf(expr);
  };
  EXPECT_EQ(nested([](Expr const& e) { return OpExpr(OpExprType::Add, e, e, column(1)); }), "NestingTooDeep");
  EXPECT_EQ(nested([](Expr const& e) { return LetExpr({}, {e}, column(1)); }), "NestingTooDeep");
  EXPECT_EQ(nested([](Expr const& e) { return KorvaneFunctionCall(IdPath("divide"), {e}, column(1)); }),
            "NestingTooDeep");
}

TEST_F(ValueService, AFailureLeavesNothingBehindInTheTranslator) {
  compiler.functions.define("inc", {"a"}, "let r = a + 1 in r end");
  compiler.functions.define("loop", {"a"}, "let r = inc(loop(a)) in r end");
  // One translator serves both the failing texts and those after them, so that any state left
  // behind would show.
  ExprTranslator const shared = translator();
  auto const run = [&](std::string const& text) { return valuesOf(shared(read(text), 1)); };

  // The failures strike inside a let, a subscript, a function body, a recursion and an if.
  // Afterwards inc(two) must be 2 + 1 = 3; the 5 that the failed let bound to two would give 6.
  // Likewise y must be unknown again, and end outside any subscript.
  for (auto const& failing : Cases{{"let two = 5; y = 1 in nope end", "InvalidFunctionOrValue"},
                                   {"row(end + len)", "IncommensurateUnits"},
                                   {"inc(len)", "IncommensurateUnits"},
                                   {"loop(1)", "RecursiveFunctionCall"},
                                   {"if on then len else dur end", "InconsistentIfUnits"}}) {
    SCOPED_TRACE(failing.first);
    EXPECT_EQ(raised_key([&] { run(failing.first); }), failing.second);
    expect_cases(
        {{"inc(two)", "3"}, {"y", "InvalidFunctionOrValue(y) @1:1"}, {"end", "EndOutsideSubscript @1:1"}},
        run);
  }
}

}  // namespace
}  // namespace test
