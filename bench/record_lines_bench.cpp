// The record window's texts for a full record: every one of 2,001 lines
// (moves in the 伝 form, times, comment marks) built at once.
#include <benchmark/benchmark.h>

#include <memory>

#include "formats/record_lines.h"
#include "tests/support/test_games.h"

namespace tovu {
namespace {

void BM_RecordLinesOfAFullRecord(benchmark::State& state) {
  const std::unique_ptr<Game> game = testing::CommentedShuttleRecord(MaxEntries);
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (int n = 0; n <= game->record.recordLength; ++n) {
      const std::string line = RecordLineText(*game, n);
      bytes += line.size();
      benchmark::DoNotOptimize(line.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.SetItemsProcessed(state.iterations() * (MaxEntries + 1));
}
BENCHMARK(BM_RecordLinesOfAFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovu
