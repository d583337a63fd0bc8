// Benchmarks over the shared corpus: registered only when the corpus is
// there, so a clone without it runs every other benchmark. A missing corpus
// is named on stderr; with $CI set the benchmark is registered to report an
// error instead, so the run fails.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "tests/support/corpus_dir.h"

namespace tovu::bench {

// Registers `fn` as `name`; `configure` sets its unit and timing. Returns
// whether it was registered.
template <typename Configure>
bool RegisterCorpusBenchmark(const char* name, void (*fn)(benchmark::State&), Configure configure) {
  if (testing::CorpusPresent()) {
    configure(benchmark::RegisterBenchmark(name, fn));
    return true;
  }
  const std::string missing = testing::CorpusMissingText();
  if (testing::CorpusRequired()) {
    benchmark::RegisterBenchmark(
        name, [missing](benchmark::State& state) { state.SkipWithError(missing.c_str()); });
    return true;
  }
  std::fprintf(stderr, "%s skipped: %s\n", name, missing.c_str());
  return false;
}

}  // namespace tovu::bench
