// Writing a full record: 2,000 entries with a comment on every tenth move,
// as TOV and as TO2 in each style: the CR LF text in memory, and the whole
// file write (temporary file, fsync, rename).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "formats/to2_writer.h"
#include "formats/tov_writer.h"
#include "model/game.h"
#include "model/text.h"

namespace tovu {
namespace {

// Golds shuttling on both sides: legal moves, never a capture.
std::unique_ptr<Game> FullRecord() {
  auto game = std::make_unique<Game>();
  game->record.blackName = Sj("先手の人");
  game->record.whiteName = Sj("後手の人");
  game->record.title = Sj("二千手の棋譜");
  for (int n = 1; n <= MaxEntries - 1; ++n) {
    int i = n - 1;
    bool there = (i / 2) % 2 == 0;
    int from = i % 2 == 0 ? (there ? 69 : 68) : (there ? 41 : 42);
    int to = i % 2 == 0 ? (there ? 68 : 69) : (there ? 42 : 41);
    game->AppendRecordedMove(n, from, to, 5, n % 97, nullptr);
    if (n % 10 == 0) game->record.AddComment(n, Sj("ここで一考。\n次の一手は難しい。\n"));
  }
  game->AppendRecordedMove(MaxEntries, 0, 0, 0, 3, nullptr);
  return game;
}

void BM_BuildTovText(benchmark::State& state) {
  auto game = FullRecord();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text;
    BuildTovText(*game, text);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * game->record.recordLength);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["entries"] = game->record.recordLength;
}
BENCHMARK(BM_BuildTovText)->Unit(benchmark::kMicrosecond);

void BM_BuildTo2Text(benchmark::State& state) {
  auto game = FullRecord();
  game->settings.to2Style = static_cast<std::uint8_t>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text;
    BuildTo2Text(*game, text);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * game->record.recordLength);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BuildTo2Text)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_WriteTovFile(benchmark::State& state) {
  auto game = FullRecord();
  std::string path = "/tmp/tovu-bench-" + std::to_string(::getpid()) + ".tov";
  for (auto _ : state) benchmark::DoNotOptimize(WriteTovFile(*game, path));
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * game->record.recordLength);
}
BENCHMARK(BM_WriteTovFile)->Unit(benchmark::kMicrosecond);

void BM_WriteTo2File(benchmark::State& state) {
  auto game = FullRecord();
  std::string path = "/tmp/tovu-bench-" + std::to_string(::getpid()) + ".to2";
  for (auto _ : state) benchmark::DoNotOptimize(WriteTo2File(*game, path));
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * game->record.recordLength);
}
BENCHMARK(BM_WriteTo2File)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovu
