// The record under load: counting repetitions at the last possible ply, and
// building a 2,000-move record move by move as a reader does, rules checked.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/game.h"
#include "model/legality.h"

namespace tovu {
namespace {

struct ReadMove {
  int from, to, kind;
};

// A long legal game, made of random legal moves from the even setup; a seed
// whose game ends in mate early is skipped.
std::vector<ReadMove> LongGame(int plies) {
  auto moves = std::make_unique<MoveList>();
  for (std::uint64_t seed = 1;; ++seed) {
    auto game = std::make_unique<Game>();
    std::vector<ReadMove> out;
    std::uint64_t rng = seed * 0x9E3779B97F4A7C15ull;
    while (static_cast<int>(out.size()) < plies) {
      Position& pos = game->board.slot[0];
      LegalMoves(pos, game->board.sideToMove, *moves);
      if (moves->count == 0) break;
      rng ^= rng << 13;
      rng ^= rng >> 7;
      rng ^= rng << 17;
      const Move& m = moves->move[rng % static_cast<std::uint64_t>(moves->count)];
      bool drop = m.from > 99;
      ReadMove r{drop ? 0 : m.from, m.to, pos.cells[m.from] & 0x0F};
      int n = game->board.plyCount + 1;
      if (game->AppendRecordedMove(n, r.from, r.to, r.kind, 1, "") != 0) break;
      out.push_back(r);
    }
    if (static_cast<int>(out.size()) == plies) return out;
  }
}

const std::vector<ReadMove>& Moves() {
  static const std::vector<ReadMove> moves = LongGame(MaxEntries);
  return moves;
}

void Replay(Game& game, const std::vector<ReadMove>& moves) {
  int n = 0;
  for (const ReadMove& m : moves) game.AppendRecordedMove(++n, m.from, m.to, m.kind, 1, "");
}

void BM_RepetitionCountAt2000(benchmark::State& state) {
  auto game = std::make_unique<Game>();
  game->settings.ruleCheck = 0;
  Replay(*game, Moves());
  int count = 0;
  for (auto _ : state) {
    count = game->RepetitionCount(0, game->board.sideToMove);
    benchmark::DoNotOptimize(count);
  }
  state.counters["ply"] = game->board.plyCount;
  state.counters["count"] = count;
}
BENCHMARK(BM_RepetitionCountAt2000)->Unit(benchmark::kMicrosecond);

void BM_Append2000MovesRuleChecked(benchmark::State& state) {
  const std::vector<ReadMove>& moves = Moves();
  auto game = std::make_unique<Game>();
  for (auto _ : state) {
    game->record.ClearRecord();
    game->board.LoadStartPosition(0);
    game->board.plyCount = 0;
    Replay(*game, moves);
    benchmark::DoNotOptimize(game->record.recordLength);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(moves.size()));
  state.counters["entries"] = game->record.recordLength;
}
BENCHMARK(BM_Append2000MovesRuleChecked)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovu
