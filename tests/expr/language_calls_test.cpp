/*
 * Checks calls to functions written in the language itself, whose bodies are translated at the
 * place of the call. Each test defines its functions at chosen lines, then compares values or the
 * error with its chain of positions, innermost first and the outermost call last. Later tests swap
 * the loaders to reach local functions and the failure of a loader.
 */
#include "korvane/simple_evaluate.hpp"
#include "platform/frontend/children.hpp"
#include "value_fixture.hpp"

namespace test {
namespace {

class LanguageCalls : public ValueTranslation {
 protected:
  /// The body stands on a line of its own, so that frames tell the functions apart.
  void defineAt(std::uint32_t line, std::string_view path, std::vector<std::string_view> const& inputs,
                std::string const& body) {
    compiler.functions.define(path, inputs, {body, {}, line});
  }

  // Builds a translator on the fixture's own functions, units, host and resolver, with only the
  // loaders replaced. The fixture's translator is left as it was.
  std::string outcomeWith(KVNFcnEnv const& loaders, Expr const& expr) const {
    ExprTranslatorCore const core(compiler.functions.natives(), ExprUnitsEnv(compiler.units), compiler.host,
                                  loaders, compiler.resolver);
    ExprTranslator const own(core, compiler.lookupUniquePath, {}, compiler.transform, compiler.assertServices,
                             {}, compiler.resolveObject);
    return outcome([&] { return valuesOf(own(expr, 1)); });
  }
};

// A call used as an argument gives its first output only: divide(15, 2) passes on 7, and divide(7,
// 4) is 1; 3. The names a and b of the caller do not mix with the inputs, and of two inputs with
// the same name the later one wins.
TEST_F(LanguageCalls, GiveAllTheirOutputs) {
  defineAt(10, "geo.area", {"w", "h"}, "let a = w * h in a end");
  defineAt(20, "last", {"a", "a"}, "let r = a in r end");
  expect_outcomes({{"divide(7, 2)", "3; 1"},
                   {"divide(both)", "0; 1"},
                   {"divide(divide(15, 2), 4)", "1; 3"},
                   {"geo.area(len, {2, 'm'})", "{6, 'm^2'}"},
                   {"let a = 2; b = 7 in divide(b, a) end", "3"},
                   {"last(1, 2)", "2"}},
                  {{"len", "3"}});
}

// The body must be one let, with names or assertions after "in" and at least one name among them.
// An input may itself be an output, but then the let needs a declaration or an assertion too.
TEST_F(LanguageCalls, AreDefinedByALetThatNamesTheirOutputs) {
  std::string const let = "SyntaxError(a let-expression that names at least one output of the function, ";
  std::string const item = "SyntaxError(the name of an output or an assertion, ";
  expect_cases({{"a + 1", let + "'a + 1') @10:1"},
                {"let y = a in end", let + "'let y = a in end') @10:1"},
                {"let y = a in assert(a > 0) end", let + "'let y = a in assert(a > 0) end') @10:1"},
                {"let y = a in y + 1 end", item + "'y + 1') @10:14"},
                {"let y = a in y; y(1) end", item + "'y(1)') @10:17"},
                {"let y = a in a.b end", item + "'a.b') @10:14"},
                {"let in a end",
                 "SyntaxError(a declaration or an assertion besides the outputs of the function, "
                 "'let in a end') @10:1"},
                {"let in a; assert(a > 0) end", "2"},
                {"let y = 2 * a in assert(a > 0); y; a end", "4; 2"}},
               [&](std::string const& body) {
                 // The definition stands inside outcome together with the call, so an error raised
                 // by either is compared in the same way.
                 return outcome([&] {
                   defineAt(10, "f", {"a"}, body);
                   return valuesOf(translator()(read("f(2)"), 1));
                 });
               });
}

// The body of geo.twice holds an undefined name, which shows that the count is checked before the
// body is translated. Values are counted, so none supplies 0 and a nested divide supplies 1.
TEST_F(LanguageCalls, NeedOneValueForEachInput) {
  defineAt(10, "geo.twice", {"a"}, "let r = nope in r end");
  expect_outcomes({{"1 + geo.twice(1, 2)", "WrongNumberOfInputs(geo.twice, 1, 2) @1:5"},
                   {"geo.twice(none)", "WrongNumberOfInputs(geo.twice, 1, 0) @1:1"},
                   {"divide(divide(7, 2))", "WrongNumberOfInputs(divide, 2, 1) @1:1"},
                   {"divide(1, 2, 3)",
                    "WrongNumberOfInputs \"The number of inputs of the function 'divide' is 2, but that of "
                    "the arguments of its call is 3.\" @1:1"}});
}

// Neither symbols, nor names of a let around the call, nor the inputs of a calling function reach
// the body. In outer(2) the input two is known to outer but not to peek, and the error lists peek,
// outer and the call. An argument belongs to the caller, so its failure has another key and no
// frame of the body.
TEST_F(LanguageCalls, TheBodySeesNoneOfTheCallersNames) {
  define("a.b", "1");
  defineAt(10, "peek", {}, "let r = two in r end");
  defineAt(20, "peekRef", {}, "let r = a.b in r end");
  defineAt(30, "outer", {"two"}, "let r = 1 + peek() in r end");
  defineAt(40, "unset", {}, "let r = 1 in s end");
  expect_outcomes({{"1 + peek()", "UndefinedIdentifierInFunction(two) @10:9 @1:5"},
                   {"let two = 2 in peek() end", "UndefinedIdentifierInFunction(two) @10:9 @1:16"},
                   {"peekRef()", "UndefinedIdentifierInFunction(a.b) @20:9 @1:1"},
                   {"outer(2)", "UndefinedIdentifierInFunction(two) @10:9 @30:13 @1:1"},
                   {"unset()", "UndefinedIdentifierInFunction(s) @40:14 @1:1"},
                   {"outer(nope)", "InvalidFunctionOrValue(nope) @1:7"}});
}

TEST_F(LanguageCalls, OtherFailuresOfTheBodyGainTheCallAsAFrame) {
  defineAt(10, "add", {"a", "b"}, "let r = a + b in r end");
  defineAt(20, "knot", {}, "let a = b; b = a in a end");
  expect_outcomes({{"2 * add(len, 1)",
                    "IncommensurateUnits(+, {double, 'm'} and double) @10:9 @1:5"
                    " <- IdentifierType(a, {double, 'm'}) <- IdentifierType(b, 1)"},
                   {"knot()", "CyclicDependencyInLetDeclarations(a, b) @20:5 @20:12 @1:1"}});
}

// Refusal comes at the first re-entry, even where a condition would end the recursion. Nesting a
// call in its own arguments is no re-entry, and functions are told apart by their full path:
// b.inc(1) is 3 + 1, and b.inc(4) is 6 + 1.
TEST_F(LanguageCalls, RecursionIsRefusedAtTheCallThatReenters) {
  defineAt(10, "m.self", {"n"}, "let r = if n > 0 then m.self(n - 1) else 0 end in r end");
  defineAt(20, "ping", {}, "let r = pong() in r end");
  defineAt(30, "pong", {}, "let r = ping() in r end");
  defineAt(40, "inc", {"a"}, "let r = a + 1 in r end");
  defineAt(50, "b.inc", {"a"}, "let r = inc(inc(a)) + inc(0) in r end");
  expect_outcomes({{"m.self(1)", "RecursiveFunctionCall(self) @10:23 @1:1"},
                   {"ping()", "RecursiveFunctionCall(ping) @30:9 @20:9 @1:1"},
                   {"inc(inc(1))", "3"},
                   {"b.inc(b.inc(1))", "7"}});
}

TEST_F(LanguageCalls, EveryOutputCarriesTheAssertionsWithTheCallsAroundThem) {
  tagOrigins();
  // This position is already on the stack when translation begins, so it must close each chain as
  // the outermost frame.
  compiler.rangeServices.rangeStack = {column(99)};
  defineAt(10, "root", {"a"}, "let r = sqrt(a); n = 0 in r; n; assert(a >= 0, 'negative') end");
  // Only n is used, which is 0 whatever a is, yet the assertion of root must still fail for -4. It
  // travels with each output, not just with the one that needs it.
  defineAt(20, "second", {"a"}, "let [~, n] = root(a) in n end");
  SimpleEvaluate evaluator;
  evaluator.noteMapper(compiler.rangeServices.noteMapperFcn);
  expect_cases({{"root(4)", "2"},
                {"1 + root(-4)", "UserMessage \"negative\" @10:33 @1:5 @1:99"},
                {"second(-4)", "UserMessage \"negative\" @10:33 @20:14 @1:1 @1:99"}},
               [&](std::string const& text) { return printed(evaluator.evaluate(translate(text).expr())); });
}

TEST_F(LanguageCalls, LocalFunctionsAreToldApartByTheirNames) {
  defineAt(10, "file.inc", {"a"}, "let r = a + 1 in r end");
  defineAt(20, "file.outer", {"a"}, "let r = 2 * file.inc(a) in r end");
  defineAt(30, "file.loop", {"a"}, "let r = file.loop(a) in r end");
  defineAt(40, "file.mean", {"a", "b"}, "let r = (a + b) / 2 in r end");

  // Rewrites each call it meets into a local one of "file", keeping the last part of its path, the
  // range and the arguments as they are. It does not descend into those arguments.
  std::function<Expr(Expr const&)> const localised = [&](Expr const& expr) -> Expr {
    auto const* call = expr.getIf<KorvaneFunctionCall>();
    if (!call) return map_children(expr, localised);
    return KorvaneLocalFunctionCall(IdPath("file"), call->path().back(), call->arguments(), call->range());
  };
  auto const load = [&](IdPath path, brf::HcId const& name) {
    // The file must be taken from path before the name is appended, as the same variable then
    // becomes the full path of the global definition.
    brf::BasicHcIdPath<0> const file((Expressions<brf::HcId>(path)));
    path.push_back(name);
    VFKVNFunction const global = compiler.functions.loaders().loadFcn(path);
    // Only the first item of the function is carried over, which suffices as the four definitions
    // have one declaration each. Its calls are made local too, so file.outer finds file.inc
    // through this loader: 2 * (3 + 1) is 8.
    VFFunctionEqnItem const item(
        map_children(global.items().front().item().get<IdListValuePair>(), localised));
    return VFKVNFunction(global.name(), file, {}, {}, global.outputs(), global.inputs(),
                         VFKVNFunction::Items(item), {}, {});
  };
  // Only the local loader is supplied, so a call left global would end in the default loader's
  // error, as the next test shows.
  expect_cases(
      {{"file.outer(3)", "8"},
       {"1 + file.inc(both)", "LocalWrongNumberOfInputs(inc, file, 1, 2) @1:5"},
       {"file.mean(1, 2, 3)",
        "LocalWrongNumberOfInputs \"The number of inputs of the local function 'mean' of 'file' is 2, "
        "but that of the arguments of its call is 3.\" @1:1"},
       {"file.loop(1)", "RecursiveFunctionCall(loop) @30:9 @1:1"}},
      [&](std::string const& text) { return outcomeWith({.localLoadFcn = load}, localised(read(text))); });
}

// The same call with an undefined argument reports that argument, so the arguments are translated
// before the function is loaded.
TEST_F(LanguageCalls, AFailureOfTheLoaderPassesAfterThoseOfTheArguments) {
  EXPECT_EQ(outcomeWith({}, read("divide(1, 2)")),
            "std::logic_error: should not come to default_kvnfunction_load");
  EXPECT_EQ(outcomeWith({}, read("divide(1, nope)")), "InvalidFunctionOrValue(nope) @1:11");
}

}  // namespace
}  // namespace test
