// The other roads, each at several sizes: the time of one item should not depend on how many there are.
#include "client/component_builder.hpp"
#include "korvane/expr_evaluator.hpp"
#include "korvane/item_evaluator.hpp"
#include "measure.hpp"

namespace bench {
namespace {

using namespace korvane::client;

void measure_model(benchmark::State& state, Compiler const& compiler, ComponentBuilder const& builder) {
  ComponentModel const model = elaborate(builder.build());
  ItemEvaluator const evaluate(compiler.core(), compiler.assertServices);
  measure(state, [&] { return evaluate(model, [](UniquePath const&) { return true; }); });
}

/// Each parameter is computed from the one before, and has an assertion.
void Parameters(benchmark::State& state) {
  Compiler const compiler;
  ComponentBuilder builder(compiler, "model");
  for (std::int64_t k = 0; k < state.range(0); ++k) {
    builder.parameter(numbered("p", k), k == 0 ? "{1, 'm'}" : numbered("p", k - 1) + " + {2, 'mm'}");
    builder.equations("assert(" + numbered("p", k) + " > 0)");
  }
  measure_model(state, compiler, builder);
}

/// Parameter k is the first output of caller k, which calls the head of one chain of functions in a branch
/// that translation drops; the first half of the callers call a function that reads `end` there too. None
/// of these calls is made, but the cache of calls must know which read `end`.
void CallsOfAChain(benchmark::State& state) {
  Compiler compiler;
  for (std::int64_t k = 0; k < state.range(0); ++k) {
    std::string const next = k + 1 < state.range(0) ? numbered("chain", k + 1) + "()" : "1";
    compiler.functions.define(numbered("chain", k), {}, "let r = " + next + " in r end");
  }
  compiler.functions.define("reader", {}, "let v = [1, 2]; r = v(end) in r end");
  ComponentBuilder builder(compiler, "model");
  for (std::int64_t k = 0; k < state.range(0); ++k) {
    std::string const called = 2 * k < state.range(0) ? "reader() + chain_0()" : "chain_0()";
    compiler.functions.define(numbered("caller", k), {},
                              "let lo = if false then " + called + " else 1 end; hi = 2 in lo; hi end");
    Expr const call = compiler.read(numbered("caller", k) + "()");
    builder.item(numbered("p", k), Parameter(MRVIndex(call, 2, 0, {})));
  }
  measure_model(state, compiler, builder);
}

/// A conditional section of as many branches on one parameter, each with an assertion, of which the last is
/// taken. A compiler computes each condition once to select it.
void SectionBranches(benchmark::State& state) {
  Compiler const compiler;
  ComponentBuilder builder(compiler, "model");
  builder.parameter("n", std::to_string(state.range(0)));
  std::vector<std::pair<std::string, std::string>> branches;
  for (std::int64_t k = 1; k <= state.range(0); ++k) {
    branches.emplace_back("n == " + std::to_string(k), "assert(n > " + std::to_string(k - 1) + ")");
  }
  measure_model(state, compiler, builder.sections(branches));
}

/// The same, but each condition names a parameter of its own, for which each assertion after it waits.
void SectionBranchesOnTheirOwnParameters(benchmark::State& state) {
  Compiler const compiler;
  ComponentBuilder builder(compiler, "model");
  std::vector<std::pair<std::string, std::string>> branches;
  for (std::int64_t k = 1; k <= state.range(0); ++k) {
    std::string const n = numbered("n", k);
    builder.parameter(n, k == state.range(0) ? "1" : "0");
    branches.emplace_back(n + " == 1", "assert(" + n + " > -1)");
  }
  measure_model(state, compiler, builder.sections(branches));
}

/// Each parameter is one element of a table that has as many.
void TableLookups(benchmark::State& state) {
  Compiler const compiler;
  ComponentBuilder builder(compiler, "model");
  std::string table = "[0";
  for (std::int64_t k = 1; k < state.range(0); ++k) table += ", " + std::to_string(k);
  builder.parameter("table", table + "]");
  for (std::int64_t k = 1; k <= state.range(0); ++k) {
    builder.parameter(numbered("p", k), "table(" + std::to_string(k) + ")");
  }
  measure_model(state, compiler, builder);
}

/// Declares the voltage and current of diode `k`; gives its condition and its equation while that holds.
std::string diode_branch(Compiler& compiler, std::int64_t k) {
  std::string const v = numbered("v", k), i = numbered("i", k);
  compiler.symbols.declare(v, "V");
  compiler.symbols.declare(i, "mA");
  return v + " > {0.6, 'V'} then " + i + " == " + v + " / {2, 'Ohm'}";
}

void measure_section(benchmark::State& state, Compiler const& compiler, std::string const& text) {
  EqnItems const equations = compiler.readEquations(text);
  ExprTranslator const translator = compiler.translator();
  measure(state, [&] { return translate_equations(translator, equations); });
}

void IfEquations(benchmark::State& state) {
  Compiler compiler;
  std::string text;
  for (std::int64_t k = 0; k < state.range(0); ++k) {
    text += "if " + diode_branch(compiler, k) + " else " + numbered("i", k) + " == 0 end;\n";
  }
  measure_section(state, compiler, text);
}

void ElseifBranches(benchmark::State& state) {
  Compiler compiler;
  std::string text = "if " + diode_branch(compiler, 0);
  for (std::int64_t k = 1; k <= state.range(0); ++k) text += "\nelseif " + diode_branch(compiler, k);
  measure_section(state, compiler, text + " else i_0 == 0 end");
}

void NestedCalls(benchmark::State& state) {
  Compiler compiler;
  compiler.symbols.declare("x");
  std::string text = "x == ";
  for (std::int64_t k = 0; k < state.range(0); ++k) text += "max(x, ";
  measure_section(state, compiler, text + "x" + std::string(state.range(0), ')'));
}

/// Newton's steps towards the square root of 2: as a tree, the result would double with each.
void LetDeclarations(benchmark::State& state) {
  std::string text = "let x_0 = 1";
  for (std::int64_t k = 1; k < state.range(0); ++k) {
    text +=
        "; " + numbered("x", k) + " = (" + numbered("x", k - 1) + " + 2 / " + numbered("x", k - 1) + ") / 2";
  }
  Compiler const compiler;
  Expr const let = compiler.read(text + " in " + numbered("x", state.range(0) - 1) + " end");
  ExprEvaluator const evaluate(compiler.translator());
  measure(state, [&] { return evaluate(let); });
}

BENCHMARK(Parameters)->Apply(sizes_from<1000>);
BENCHMARK(CallsOfAChain)->Apply(sizes_from<20>);
BENCHMARK(SectionBranches)->Apply(sizes_from<20>);
BENCHMARK(SectionBranchesOnTheirOwnParameters)->Apply(sizes_from<20>);
BENCHMARK(TableLookups)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(IfEquations)->Apply(sizes_from<1000>);
BENCHMARK(ElseifBranches)->Apply(sizes_from<10>);
BENCHMARK(NestedCalls)->Arg(300)->Arg(2400)->Unit(benchmark::kMillisecond);
BENCHMARK(LetDeclarations)->Apply(sizes_from<20>);

}  // namespace
}  // namespace bench
