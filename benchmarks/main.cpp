#include <climits>

#include <benchmark/benchmark.h>
#include <malloc.h>

int main(int argc, char** argv) {
  // Memory that malloc hands back to the system between iterations would be timed as page faults.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_MAX, 0);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
