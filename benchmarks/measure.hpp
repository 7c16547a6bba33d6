// The one way in which every benchmark is timed. `./run bench` gives each benchmark and size a process of
// its own, since what one leaves in the heap slows the next.
#pragma once

#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace bench {

/// malloc puts off merging the small blocks that were freed until a large one is asked for.
inline void finish_release() {
  constexpr std::size_t large = 1 << 16;
  std::string const block(large, ' ');
  benchmark::DoNotOptimize(block.data());
}

/// Times `produce`, but not the release of its result. The benchmark's argument is the number of items;
/// reported are items per second, and the time and the retained heap bytes of one.
template <class Produce>
void measure(benchmark::State& state, Produce produce) {
  auto const items = static_cast<double>(state.range(0));
  std::optional<decltype(produce())> result;

  std::size_t const heap_before = mallinfo2().uordblks;
  result = produce();
  state.counters["bytes_per_item"] = static_cast<double>(mallinfo2().uordblks - heap_before) / items;

  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    result.reset();
    finish_release();
    state.ResumeTiming();
    result = produce();
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["time_per_item"] = {
      items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

/// "v_7".
inline std::string numbered(std::string const& name, std::int64_t k) {
  return name + "_" + std::to_string(k);
}

/// Runs a benchmark at three sizes.
template <std::int64_t Smallest>
void sizes_from(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(Smallest)->Arg(10 * Smallest)->Arg(100 * Smallest)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
