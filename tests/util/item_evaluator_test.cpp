/*
 * Checks ItemEvaluator, which computes the values of a model's parameters, inputs, outputs,
 * variables and node items on demand. It walks the elaborated model in order, and a reference to
 * another item evaluates that item first and reuses its result. Filters decide what is walked and
 * listed, while references may reach further. The tests also cover circles, error positions and
 * frames, and how calls with several outputs share translations within one evaluation without
 * mixing up different meanings of the same text.
 */
#include "platform/frontend/children.hpp"
#include "platform/frontend/parse.hpp"
#include "support/models.hpp"

namespace test {
namespace {

using ItemEvaluation = Models;
using Entry = SymbolTableItem<ModelItem>;

std::string numbered(int number, std::string const& name = "p") { return name + std::to_string(number); }

/// Loads language functions as the compiler does, and counts the loads of those outside a file.
KVNFcnEnv counting_loads(Compiler const& compiler, int& loads) {
  // The environment is a copy of which only loadFcn is replaced. The new loader refers to the
  // compiler and the counter, so both must outlive it.
  KVNFcnEnv functions = compiler.functions.loaders();
  functions.loadFcn = [&compiler, &loads](IdPath const& path) {
    ++loads;
    return compiler.functions.loaders().loadFcn(path);
  };
  return functions;
}

/// An evaluator like the compiler's, but for the loads of language functions.
ItemEvaluator loading_through(Compiler const& compiler, KVNFcnEnv const& functions) {
  return {{compiler.functions.natives(), ExprUnitsEnv(compiler.units), compiler.host, functions,
           compiler.resolver},
          compiler.assertServices};
}

TEST_F(ItemEvaluation, ItemsReferToEachOtherInAnyOrderAndAtAnyLevel) {
  compiler.functions.define("twice", {"x"}, "let y = 2 * x in y end");
  auto const base = component("base").parameter("b", "{2, 'm'}").build();
  auto const pipe = component("pipe").parameter("d", "twice(r)").parameter("r", "{3, 'm'}").build();
  // The expected values follow from r = 3 m: d is 6 m, u is [3, 3] m, and out picks u(7 - 5) = 3
  // m. So a = 2 + 6 + 3 = 11 m and v = 11 - 6 = 5 m. The modechart adds no value, and the base
  // class parameter b is listed as m.b.
  Domain const fluid(brf::HcId("fluid"), {{brf::HcId("rho"), Parameter(str_to_astexpr("7"))}});
  EXPECT_EQ(values(component("m")
                       .extends(base)
                       .parameter("a", "b + inlet.d + out")
                       .component("inlet", pipe)
                       .item("pipes", ComponentArray({pipe, pipe}))
                       .item("port", TypedNode(fluid))
                       .item("chart", VFModechart())
                       .input("u", "[pipes.r]")
                       .output("out", "u(port.rho - 5)")
                       .variable("v", "a - pipes(2).d")),
            "m.a = {11, 'm'}; m.b = {2, 'm'}; m.inlet.d = {6, 'm'}; m.inlet.r = {3, 'm'}; m.out = {3, 'm'}; "
            "m.pipes(1).d = {6, 'm'}; m.pipes(1).r = {3, 'm'}; m.pipes(2).d = {6, 'm'}; "
            "m.pipes(2).r = {3, 'm'}; m.port.rho = 7; m.u = {[3, 3], 'm'}; m.v = {5, 'm'}");
}

TEST_F(ItemEvaluation, OnlyParametersLeaveAnAffineUnit) {
  // t is shifted to 293.15 K, while dt is a difference and becomes 5 K, so their sum is 298.15 K.
  // l keeps its km because that unit has no offset. Inputs, variables and outputs keep degC as
  // written.
  EXPECT_EQ(values(component("m")
                       .parameter("a", "t + dt")
                       .parameter("t", "{20, 'degC'}")
                       .parameter("dt", "{5, 'degC'}", "", ConversionType::Linear)
                       .parameter("l", "{2, 'km'}")
                       .input("u", "{20, 'degC'}")
                       .variable("v", "{20, 'degC'}")
                       .output("y", "{20, 'degC'}")),
            "m.a = {298.15, 'K'}; m.dt = {5, 'K'}; m.l = {2, 'km'}; m.t = {293.15, 'K'}; "
            "m.u = {20, 'degC'}; m.v = {20, 'degC'}; m.y = {20, 'degC'}");
}

TEST_F(ItemEvaluation, AVariableMayBeARecordWhoseValueOthersSee) {
  // Others see only the value field, so a = 2 * 3 A = 6 A, although the stored result for v is the
  // whole record.
  auto const results = evaluateAll(
      component("m").parameter("a", "2 * v").variable("v", "{priority = 1 + 1, value = {3, 'A'}}"));
  EXPECT_EQ(listed(results), "m.a = {6, 'A'}; m.v = {3, 'A'}");
  // In these models the text of each item has its own line, so the position tells which item it
  // belongs to: a is the first and v the second.
  EXPECT_EQ(expr_location(results.at(path_of("a"))).lineColumn().line, 1U);

  auto const& record = results.at(path_of("v")).get<FieldValueArrayExpr>();
  EXPECT_EQ(record.location().lineColumn().line, 2U);
  ASSERT_EQ(record.pairs().size(), 2U);
  EXPECT_EQ(record.pairs()[0].ident().id(), brf::HcId("priority"));
  // Fields besides value are evaluated too: 1 + 1 has become 2. The evaluated field has an empty
  // range, while the record keeps its position.
  EXPECT_EQ(printed(record.pairs()[0].value().get<ConcreteValueExpr>().value()), "2");
  EXPECT_TRUE(expr_range(record.pairs()[0].value()) == brf::Range());
}

TEST_F(ItemEvaluation, ARecordWhereAValueIsNeededIsAnError) {
  EXPECT_EQ(failure(component("m").parameter("p", "{value = 1}")), "InvalidFieldValueArray @1:1");
  EXPECT_EQ(failure(component("m").input("p", "{value = 1}")), "InvalidFieldValueArray @1:1");
  // The record is reached through a, so the error points to the text of p and gains the frame "in
  // m". The two failures above arise without a reference and have no frame.
  EXPECT_EQ(failure(component("m").parameter("a", "p").output("p", "{value = 1}")),
            "InvalidFieldValueArray @2:1 in m");

  // A record without a value field is accepted for a variable until another item needs its value.
  // The error then points to the record, not to the reference, whichever of the two items comes
  // first.
  EXPECT_EQ(failure(component("m").variable("v", "{priority = 1}")), "nothing");
  EXPECT_EQ(failure(component("m").variable("v", "{priority = 1}").parameter("a", "v")),
            "InvalidFieldValueArray @1:1 in m");
  EXPECT_EQ(failure(component("m").parameter("a", "v").variable("v", "{priority = 1}")),
            "InvalidFieldValueArray @2:1 in m");
}

TEST_F(ItemEvaluation, ANameOfSeveralValuesIsNoValue) {
  auto const pipe = [&](char const* d) { return component("pipe").parameter("d", d).build(); };
  auto const with = [&](std::string const& text) {
    return values(component("m").item("pipes", ComponentArray({pipe("1"), pipe("2")})).variable("v", text));
  };
  // The name pipes.d stands for the d of both pipes. That is an error where one value is needed,
  // but inside brackets the two values form an array.
  expect_cases({{"pipes.d", "IncorrectNumberOfExpressionsInList(1, 2) @2:1 in m"},
                {"let d = pipes.d in d end", "IncorrectNumberOfExpressionsInList(1, 2) @2:5 in m"},
                {"[pipes.d]", "m.pipes(1).d = 1; m.pipes(2).d = 2; m.v = [1, 2]"}},
               with);
  EXPECT_EQ(
      failure(component("m").item("pipes", ComponentArray({pipe("1"), pipe("2")})).parameter("p", "pipes.d")),
      "IncorrectNumberOfExpressionsInList(1, 2) @2:1 in m");
}

TEST_F(ItemEvaluation, ExtractValueRefusesWhatIsNoResult) {
  // Both texts are only parsed, not evaluated: a bare literal is not a result, and neither is a
  // record whose value field is still a literal.
  expect_cases(
      {{"1", "brf::BadGet: bad get: expected korvane::compiler::core::FieldValueArrayExpr"},
       {"{value = 1}", "brf::BadGet: bad get: expected korvane::compiler::core::ConcreteValueExpr"}},
      [](std::string const& text) { return printed(ItemEvaluator::extractValue(str_to_astexpr(text))); });
}

TEST_F(ItemEvaluation, AFailureNamesTheObjectsUnderEvaluationInnermostFirst) {
  auto const with_diameter = [&](std::string const& value) {
    auto const pipe = component("pipe").parameter("n", "[1, 2]").parameter("d", value).build();
    return failure(component("m").parameter("a", "inlet.d").component("inlet", pipe));
  };
  // The failing text belongs to d of inlet, which a in m refers to, so m.inlet comes before m. The
  // predicate error also names the identifier involved and its value.
  expect_cases({{"1 + nothing", "InvalidFunctionOrValue(nothing) @2:5 in m.inlet in m"},
                {"time", "NonEvaluableExpr @2:1 in m.inlet in m"},
                {"if n then 1 else 2 end",
                 "InvalidPredicate(1x2 double) @2:4 in m.inlet in m <- IdentifierType(n, [1, 2])"}},
               with_diameter);
}

TEST_F(ItemEvaluation, ACircleIsReportedWhereItCloses) {
  EXPECT_EQ(failure(component("m").parameter("a", "a + 1")), "CyclicDependencyInModel(m.a) @1:1 in m");
  // Evaluation starts at outside and runs through a, b and c back to a. The message lists only the
  // members of the circle, but all four items give a frame. The position is that of c, whose
  // reference closes the circle.
  EXPECT_EQ(failure(component("m")
                        .parameter("outside", "a")
                        .parameter("a", "sin(b)")
                        .variable("b", "let x = c in x end")
                        .parameter("c", "2 * a")),
            "CyclicDependencyInModel(m.a, m.b, m.c) @4:1 in m in m in m in m");
  // b is finished before c is evaluated, so it is not part of the reported circle.
  EXPECT_EQ(failure(component("m").parameter("a", "b + c").parameter("b", "1").parameter("c", "a")),
            "CyclicDependencyInModel(m.a, m.c) @3:1 in m in m");

  // The filter selects only a, yet its reference leads into the circle of b with itself; a gives a
  // frame but is not listed as a member.
  auto const unselected = elaborate(component("m").parameter("a", "b").parameter("b", "b").build());
  EXPECT_EQ(
      raised([&] { evaluator()(unselected, [](UniquePath const& path) { return path == path_of("a"); }); }),
      "CyclicDependencyInModel(m.b) @2:1 in m in m");

  // Reaching c twice, through a and through b, is no circle: c is already finished the second
  // time.
  EXPECT_EQ(values(component("m").parameter("a", "b + c").parameter("b", "c").parameter("c", "1")),
            "m.a = 2; m.b = 1; m.c = 1");
}

TEST_F(ItemEvaluation, ABranchThatTranslationDropsIsNotEvaluated) {
  // The condition 3 < 2 is known during translation, so the reference of a to itself is never
  // followed; following it would report a circle. The branch that is kept is still checked, as the
  // clash of kg and m in the last row shows.
  expect_cases({{"max(if 3 < 2 then a else {1, 'm'} end, {0, 'm'})", "m.a = {1, 'm'}"},
                {"let z = if 3 < 2 then a else {5, 'kg'} end in z end", "m.a = {5, 'kg'}"},
                {"max(if 3 < 2 then a else {1, 'kg'} end, {0, 'm'})",
                 "IncommensurateUnits(max, {double, 'kg'} and {double, 'm'}) @1:1 in m"}},
               [&](std::string const& value) { return values(component("m").parameter("a", value)); });
}

TEST_F(ItemEvaluation, ACircleWithoutLocationsStillHasAFrame) {
  // This reference is built by hand without a source range, so the circle has no real position;
  // the report uses 0:0 and still names the model.
  FullPathVariable const itself({path_of("a")}, {}, Variable(Ident(brf::HcId("a"))), {});
  EXPECT_EQ(failure(component("m").item("a", Parameter(itself))), "CyclicDependencyInModel(m.a) @0:0 in m");
}

TEST_F(ItemEvaluation, AFailureWithoutALocationDoesNotDoubleAtEachReference) {
  auto const reference = [](std::string const& name) {
    return Parameter(FullPathVariable({path_of(name)}, {}, Variable(Ident(brf::HcId(name))), {}));
  };
  auto model = component("m");
  // The items are added from the far end, so the first one evaluated leads through all 60
  // references to the failure in p0. If each reference doubled what the error carries, it would
  // grow by a factor of 2^60.
  for (int i = 60; i > 0; --i) model.item(numbered(i), reference(numbered(i - 1)));
  model.item("p0", Parameter(Time()));
  EXPECT_EQ(raised_key([&] { evaluateAll(model); }), "NonEvaluableExpr");
}

TEST_F(ItemEvaluation, AChainTooLongForTheStackIsAnError) {
  constexpr int length = 30'000;
  auto model = component("m");
  // Adding the items in descending order makes the first evaluation descend through the entire
  // chain. In ascending order each item would find its predecessor already evaluated, and the
  // depth would never build up.
  for (int i = length; i > 0; --i) model.parameter(numbered(i), "-" + numbered(i - 1));
  EXPECT_EQ(failure(model.parameter("p0", "1")), "NestingTooDeep");
}

TEST_F(ItemEvaluation, UnselectedItemsAreEvaluatedOnceAndStayOutOfTheResult) {
  constexpr int last = 60;
  auto model = component("m").parameter("p0", "1");
  // Each step adds 1 to the one before, so p60 = 1 + 60 = 61. The steps between are evaluated
  // through references but are not listed.
  for (int i = 1; i <= last; ++i) model.parameter(numbered(i), "abs(" + numbered(i - 1) + ") + 1");
  // This would fail if it were evaluated, so it shows that an item neither selected nor referred
  // to is left alone.
  model.parameter("unused", "no_such_name");
  auto const is_last = [](UniquePath const& path) { return path == path_of(numbered(last)); };
  EXPECT_EQ(listed(evaluator()(elaborate(model.build()), is_last)), "m.p60 = 61");
}

TEST_F(ItemEvaluation, TheModelFilterHoldsForTheWalkAndTheItemFilterForReferencesToo) {
  Domain const fluid(brf::HcId("fluid"), {{brf::HcId("rho"), Parameter(str_to_astexpr("7"))}});
  auto const core = component("core").parameter("k", "5").build();
  auto const pipe = component("pipe")
                        .parameter("d", "1")
                        .parameter("unused", "2")
                        .variable("v", "3")
                        .item("port", TypedNode(fluid))
                        .component("lining", core)
                        .build();
  auto const model = elaborate(component("m")
                                   .parameter("a", "inlet.d + inlet.v")
                                   .variable("x", "0")
                                   .item("port", TypedNode(fluid))
                                   .component("inlet", pipe)
                                   .build());
  auto const is_parameter = [](Entry const& entry) { return entry.item().is<Parameter>(); };
  auto const is_no_pipe = [](ComponentModel const& of) { return of.name() != brf::HcId("pipe"); };
  // a = 1 + 3 = 4 uses two items of the pipe that the model filter keeps out of the walk. inlet.d
  // is listed because it was referred to and is a parameter; inlet.v is not a parameter, and
  // inlet.unused was not referred to. The walk still enters the lining inside the pipe, so its k
  // is listed.
  EXPECT_EQ(listed(evaluator()(model, is_parameter, is_no_pipe)),
            "m.a = 4; m.inlet.d = 1; m.inlet.lining.k = 5; m.port.rho = 7");
}

TEST_F(ItemEvaluation, WhatTheFiltersRejectIsStillCheckedOnceItIsReferredTo) {
  // The assertion fails for d = -1, but it matters only once something in the pipe is used: a = 1
  // passes, while a reference to inlet.d raises the message.
  auto const pipe = component("pipe").parameter("d", "-1").equations("assert(d > 0, 'thin')").build();
  auto const with_value = [&](std::string const& value) {
    auto const model = elaborate(component("m").parameter("a", value).component("inlet", pipe).build());
    return listed(evaluator()(
        model, [](Entry const& entry) { return entry.name() == brf::HcId("a"); },
        [](ComponentModel const& of) { return of.name() == brf::HcId("m"); }));
  };
  expect_cases({{"1", "m.a = 1"}, {"inlet.d", "UserMessage \"thin\" @2:0 @2:1 in m.inlet"}}, with_value);
}

TEST_F(ItemEvaluation, ACallWithSeveralOutputsIsTranslatedOncePerEvaluation) {
  compiler.functions.define("split", {"x"}, "let a = floor(x); b = x - a in a; b end");
  int loads = 0;
  ItemEvaluator const evaluate = loading_through(compiler, counting_loads(compiler, loads));
  auto const output = [&](std::uint64_t index) {
    // Each item holds a separately read copy of the same call and takes one of its two outputs, so
    // a shared translation has to be found by comparing calls and not by identity of the objects.
    return Parameter(MRVIndex(compiler.read("split(2.5)"), 2, index, {}));
  };
  auto const model = component("m").item("whole", output(0)).item("rest", output(1)).build();
  // Each evaluation loads the function once to see whether its body reads `end`, and once to translate it.
  for (int const evaluations : {1, 2}) {
    EXPECT_EQ(listed(evaluate(model, [](UniquePath const&) { return true; })), "m.rest = 0.5; m.whole = 2");
    // The count grows by two with each evaluation: the two items share one translation, and none
    // is carried over into the next evaluation.
    EXPECT_EQ(loads, 2 * evaluations);
  }
}

/// `expr` with the first of two outputs in place of each call of a language function. A call of `file.f`
/// becomes one of the local function f beside `file`.
Expr with_first_outputs(Expr const& expr) {
  auto const* call = expr.getIf<KorvaneFunctionCall>();
  // Other expressions are rebuilt with their children converted. A call is wrapped as it is, so
  // calls inside its arguments stay unchanged.
  if (!call) return map_children(expr, with_first_outputs);
  if (call->path().size() == 2 && call->path().front() == brf::HcId("file")) {
    return MRVIndex(
        KorvaneLocalFunctionCall(IdPath("file"), call->path().back(), call->arguments(), call->range()), 2, 0,
        {});
  }
  return MRVIndex(expr, 2, 0, {});
}

TEST_F(ItemEvaluation, CallsThatAreOnlyWrittenAlikeKeepTheirOwnOutputs) {
  compiler.functions.define("divide", {"a", "b"}, "let q = floor(a / b); r = mod(a, b) in q; r end");
  // Inside these functions `end` stands for the length of the array being indexed at the call, so
  // the same call text has a different result in each array.
  compiler.functions.define("last", {}, "let k = end; j = 1 in k; j end");
  compiler.functions.define("file.last", {}, "let k = end; j = 1 in k; j end");
  compiler.functions.define("halfway", {}, "let h = divide(last(), 2) in h; h end");
  compiler.functions.define("flaky_last", {}, "let k = end; j = 1 in k; j end");
  // The first load of flaky_last fails. Its call is then translated anew, and there the body loads.
  int flaky_failures = 1;
  KVNFcnEnv functions = compiler.functions.loaders();
  functions.loadFcn = [&](IdPath const& path) {
    // The name is tested first, so only loads of flaky_last use up the counter; its first load
    // throws and later ones succeed.
    if (path == IdPath("flaky_last") && flaky_failures-- > 0) throw std::runtime_error("not loaded");
    return compiler.functions.loaders().loadFcn(path);
  };
  // A local function is looked up as its name appended to the path of its file, so last beside
  // file becomes the function file.last defined above.
  functions.localLoadFcn = [&](IdPath path, brf::HcId const& name) {
    path.push_back(name);
    return compiler.functions.loaders().loadFcn(path);
  };
  ItemEvaluator const evaluate = loading_through(compiler, functions);
  // Equal text must not share a translation when its surroundings differ. With n = 7 and n = 100,
  // divide(n, 2) is 3 and 50. In v and w, last() is 3 and 5, which gives 7 and 9; reusing the 3
  // would give 3 for w. halfway reads `end` only through last, yet it must also differ: floor(3 /
  // 2) = 1 and floor(5 / 2) = 2.
  expect_cases(
      {{"[let n = 7 in divide(n, 2) end, let n = 100 in divide(n, 2) end]", "m.p = [3, 50]"},
       {"let u = [1, 2]; v = [1, 2, 3, 4] in [u(divide(end, 2)), v(divide(end, 2))] end", "m.p = [1, 2]"},
       {"let v = [5, 6, 7]; w = [1, 2, 3, 4, 9] in [v(last()), w(last())] end", "m.p = [7, 9]"},
       {"let v = [5, 6, 7]; w = [1, 2, 3, 4, 9] in [v(file.last()), w(file.last())] end", "m.p = [7, 9]"},
       {"let v = [5, 6, 7]; w = [1, 2, 3, 4, 9] in [v(flaky_last()), w(flaky_last())] end", "m.p = [7, 9]"},
       {"let v = [5, 6, 7]; w = [1, 2, 3, 4, 9]; u = [4, 3, 2, 1, 0, 7] in "
        "[v(last()), w(last()), u(last())] end",
        "m.p = [7, 9, 7]"},
       {"let v = [5, 6, 7]; w = [1, 2, 3, 4, 9] in [v(halfway()), w(halfway())] end", "m.p = [5, 2]"},
       {"let v = [5, 6, 7]; w = [1, 2, 3, 4, 9] in [v(last()), v(halfway()), w(halfway())] end",
        "m.p = [7, 5, 2]"}},
      [&](std::string const& text) {
        auto const model =
            component("m").item("p", Parameter(with_first_outputs(compiler.read(text)))).build();
        return outcome(
            [&] { return listed(evaluate(elaborate(model), [](UniquePath const&) { return true; })); });
      });
}

TEST_F(ItemEvaluation, TheSearchesForEndLookThroughEachFunctionOnceHoweverManyReachIt) {
  // Each caller is where a search starts. All call the head of one chain of functions, in a branch that
  // translation drops, so that only the searches load the chain.
  constexpr int length = 200;
  constexpr int callers = 100;
  for (int k = 0; k < length; ++k) {
    // The last function of the chain returns 1 and calls nothing, so the search comes to an end.
    std::string const next = k + 1 < length ? numbered(k + 1, "chain") + "()" : "1";
    compiler.functions.define(numbered(k, "chain"), {}, "let r = " + next + " in r end");
  }
  auto model = component("m");
  for (int k = 0; k < callers; ++k) {
    compiler.functions.define(numbered(k, "caller"), {},
                              "let lo = if false then chain0() else 1 end; hi = 2 in lo; hi end");
    model.item(numbered(k), Parameter(with_first_outputs(compiler.read(numbered(k, "caller") + "()"))));
  }
  int loads = 0;
  loading_through(compiler, counting_loads(compiler, loads))(elaborate(model.build()),
                                                             [](UniquePath const&) { return true; });
  // Each function is loaded once for the searches, and each caller once more to be translated.
  EXPECT_EQ(loads, length + 2 * callers);
}

TEST_F(ItemEvaluation, WhetherAFunctionReadsEndIsKnownExactlyAroundACycleOfCalls) {
  // The cycle lies in a branch that translation drops.
  compiler.functions.define("A", {}, "let lo = if false then B() else (end) end; hi = 1 in lo; hi end");
  compiler.functions.define("B", {}, "let [p, q] = A() in p; q end");
  // No function of this cycle reads `end`.
  compiler.functions.define("P", {"u"}, "let lo = if 2 < 1 then Q(u) else u end; hi = u in lo; hi end");
  compiler.functions.define("Q", {"u"}, "let [s, t] = P(u) in s; t end");
  auto const first_output = [&](std::string const& text) {
    return Parameter(with_first_outputs(compiler.read(text)));
  };
  // While A is still being searched, B looks as if it did not read `end`. Keeping that verdict
  // would let both calls of B share one translation, and b would be w(3) = 3 instead of w(5) = 9.
  // For d, Q(1) returns 1 through P, which selects 5.
  EXPECT_EQ(values(component("m")
                       .item("c", first_output("let v = [5, 6, 7] in v(A()) end"))
                       .item("a", first_output("let v = [5, 6, 7] in v(B()) end"))
                       .item("b", first_output("let w = [1, 2, 3, 4, 9] in w(B()) end"))
                       .item("d", first_output("let v = [5, 6, 7] in v(Q(1)) end"))),
            "m.a = 7; m.b = 9; m.c = 7; m.d = 5");
}

TEST_F(ItemEvaluation, ItsTranslatorLooksInTheResultsBeforeItAsks) {
  ItemEvaluator::Results results;
  MRVCache cache;
  LookupUniquePathFcn ask;
  // The translator is made while all three are still empty and sees what is put in afterwards. It
  // works on these very objects, so they must outlive it.
  ExprTranslator const translator = evaluator().makeXlator(results, cache, ask);
  auto const value_at = [&](std::string const& path) {
    return printed(evaluate(
        to_typed_expression(translator(Expr(FullPathVariable({path_of(path)}, {}, {}, {})), 1), {})));
  };
  results.emplace(path_of("a"), ConcreteValueExpr(data2::core::Value(1.0)));
  // The answer 2 differs from the stored 1 on purpose: a gives 1, so the results were looked up
  // first, and b has no result and falls through to this function.
  ask = [](UniquePath const&) { return TypedExpression(data2::core::Value(2.0)); };
  expect_cases({{"a", "1"}, {"b", "2"}}, value_at);
}

}  // namespace
}  // namespace test
