// The main road: the equations of a ladder of resistors and capacitors, two for each stage,
//
//     v_k - v_k+1 == R_k * i_k          C_k * dv_k+1 == i_k - i_k+1
//
// against the least that building them could cost.
#include <array>

#include "client/compiler.hpp"
#include "measure.hpp"

namespace bench {
namespace {

using namespace korvane::client;

/// The names in `a - b == c * d` for an even equation, and in `a * b == c - d` for an odd one.
using Leaves = std::array<std::string, 4>;

Leaves leaves_of(std::int64_t equation) {
  std::int64_t const k = equation / 2;
  if (equation % 2 == 0) return {numbered("v", k), numbered("v", k + 1), numbered("R", k), numbered("i", k)};
  return {numbered("C", k), numbered("dv", k + 1), numbered("i", k), numbered("i", k + 1)};
}

EqnItems declare_ladder(Compiler& compiler, std::int64_t equations) {
  for (std::int64_t k = 0; k <= equations / 2; ++k) {
    for (auto const& [name, unit] :
         {std::pair("v", "V"), {"R", "kOhm"}, {"i", "mA"}, {"C", "uF"}, {"dv", "V/s"}}) {
      compiler.symbols.declare(numbered(name, k), unit);
    }
  }
  std::string text;
  for (std::int64_t equation = 0; equation < equations; ++equation) {
    auto const [a, b, c, d] = leaves_of(equation);
    text +=
        equation % 2 == 0 ? a + " - " + b + " == " + c + " * " + d : a + " * " + b + " == " + c + " - " + d;
    text += ";\n";
  }
  return compiler.readEquations({text, brf::FileName(u"ladder.kvn")});
}

void measure_ladder(benchmark::State& state, Compiler& compiler) {
  EqnItems const equations = declare_ladder(compiler, state.range(0));
  ExprTranslator const translator = compiler.translator();
  measure(state, [&] { return translate_equations(translator, equations); });
}

void Ladder(benchmark::State& state) {
  Compiler compiler;
  measure_ladder(state, compiler);
}

void TaggedLadder(benchmark::State& state) {
  RangeTagger tagger;
  RangeTagger::TagInfo const info{u"ladder", u"equations"};
  Compiler compiler;
  compiler.rangeServices.rangeTaggingFcn = [&](auto const& expression, auto const& ranges) {
    return tagger.tag(info, expression, ranges);
  };
  measure_ladder(state, compiler);
}

/// A tree without types or units.
struct Plain {
  using Pointer = std::shared_ptr<Plain const>;

  char op;
  Pointer left;
  Pointer right;
};

Plain::Pointer plain(char op, Plain::Pointer left = {}, Plain::Pointer right = {}) {
  return std::make_shared<Plain const>(Plain{op, std::move(left), std::move(right)});
}

/// One hash lookup for each leaf, and one allocation for each operator.
void Floor(benchmark::State& state) {
  std::unordered_map<brf::HcId, Plain::Pointer, brf::HcId::AddressHash> symbols;
  std::vector<brf::HcId> names;
  for (std::int64_t equation = 0; equation < state.range(0); ++equation) {
    for (std::string const& name : leaves_of(equation)) symbols.emplace(names.emplace_back(name), plain('x'));
  }
  measure(state, [&] {
    std::vector<Plain::Pointer> residuals;
    for (auto name = names.begin(); name != names.end(); name += 4) {
      auto const leaf = [&](int i) { return symbols.find(name[i])->second; };
      bool const even = residuals.size() % 2 == 0;
      residuals.push_back(
          plain('-', plain(even ? '-' : '*', leaf(0), leaf(1)), plain(even ? '*' : '-', leaf(2), leaf(3))));
    }
    return residuals;
  });
}

BENCHMARK(Ladder)->Apply(sizes_from<1000>);
BENCHMARK(TaggedLadder)->Apply(sizes_from<1000>);
BENCHMARK(Floor)->Apply(sizes_from<1000>);

}  // namespace
}  // namespace bench
