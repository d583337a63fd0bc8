// Reading one very long line: a megabyte of end words and ten megabytes of
// compact moves (marked and numbered). The reader must stay linear in the
// size of its input, so bytes per second must not fall as the line grows:
// run with different sizes (the argument, in KB) and compare.
#include <benchmark/benchmark.h>

#include <string>

#include "formats/record_reader.h"
#include "model/game.h"
#include "model/text.h"

namespace tovu {
namespace {

std::string Repeated(const std::string& unit, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + unit.size() + 1);
  while (text.size() < bytes) text += unit;
  text += '\n';
  return text;
}

void ReadLine(benchmark::State& state, const std::string& text) {
  Game game;
  game.settings.ruleCheck = 0;
  std::string error;
  for (auto _ : state) {
    int result = ReadRecordText(game, text, error);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["entries"] = game.record.recordLength;
}

void BM_ReadLineOfEndWords(benchmark::State& state) {
  ReadLine(state, Repeated(Sj("▲投了"), static_cast<std::size_t>(state.range(0)) << 10));
}
BENCHMARK(BM_ReadLineOfEndWords)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_ReadLineOfMarkedMoves(benchmark::State& state) {
  ReadLine(state, Repeated(Sj("▲５八玉△５二玉▲５九玉△５一玉"),
                           static_cast<std::size_t>(state.range(0)) << 10));
}
BENCHMARK(BM_ReadLineOfMarkedMoves)->Arg(1024)->Arg(10240)->Unit(benchmark::kMillisecond);

void BM_ReadLineOfNumberedMoves(benchmark::State& state) {
  // "1 ５八玉(59) 2 ５二玉(51) ...", numbered on past the record's limit.
  const char* cycle[] = {"５八玉(59)", "５二玉(51)", "５九玉(58)", "５一玉(52)"};
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 10;
  std::string text;
  text.reserve(bytes + 32);
  for (int n = 1; text.size() < bytes; ++n)
    text += std::to_string(n) + " " + Utf8ToCp932(cycle[(n - 1) % 4]) + " ";
  text += '\n';
  ReadLine(state, text);
}
BENCHMARK(BM_ReadLineOfNumberedMoves)->Arg(1024)->Arg(10240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovu
