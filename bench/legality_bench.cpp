// Speed of the move check and of the legal-move tree (perft).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/legality.h"
#include "model/perft.h"
#include "model/sfen.h"

namespace tovu {
namespace {

constexpr const char* EvenSetup = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1";
constexpr const char* Crowded =
    "l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p 1";

struct Start {
  Position pos;
  Side side;
};

Start Read(const char* sfen) {
  Game game;
  std::string error;
  if (!FromSfen(game, sfen, &error)) std::abort();
  return {game.board.slot[0], game.board.sideToMove};
}

// Every legal move of the middle game, each checked in turn.
void BM_CheckMoveLegal(benchmark::State& state) {
  auto [pos, side] = Read(Crowded);
  MoveList list;
  LegalMoves(pos, side, list);
  for (auto _ : state) {
    for (int i = 0; i < list.count; ++i) {
      benchmark::DoNotOptimize(CheckMove(pos, list.move[i].from, list.move[i].to, side));
    }
  }
  state.SetItemsProcessed(state.iterations() * list.count);
}
BENCHMARK(BM_CheckMoveLegal);

// Every origin of the mover to every square, with and without promotion:
// mostly refusals, as when the rules judge a dragged piece.
void BM_CheckMoveAnyPair(benchmark::State& state) {
  auto [pos, side] = Read(Crowded);
  std::vector<Move> pairs;
  for (int from = 11; from < pos.handEnd; ++from) {
    if (pos.cells[from] == 0 || pos.cells[from] == Offboard || SideOf(pos.cells[from]) != side)
      continue;
    for (int to = 11; to <= 99; ++to) {
      if (!IsSquare(to)) continue;
      pairs.push_back({static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)});
      pairs.push_back(
          {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to | PromoteFlag)});
    }
  }
  for (auto _ : state) {
    for (const Move& m : pairs) benchmark::DoNotOptimize(CheckMove(pos, m.from, m.to, side));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
BENCHMARK(BM_CheckMoveAnyPair);

void BM_LegalMoves(benchmark::State& state) {
  auto [pos, side] = Read(Crowded);
  MoveList list;
  for (auto _ : state) {
    LegalMoves(pos, side, list);
    benchmark::DoNotOptimize(list.count);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LegalMoves);

void RunPerft(benchmark::State& state, const char* sfen) {
  auto [pos, side] = Read(sfen);
  int depth = static_cast<int>(state.range(0));
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    nodes = Perft(pos, side, depth);
    benchmark::DoNotOptimize(nodes);
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nodes));
}

void BM_PerftEvenSetup(benchmark::State& state) {
  RunPerft(state, EvenSetup);
}
BENCHMARK(BM_PerftEvenSetup)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_PerftCrowded(benchmark::State& state) {
  RunPerft(state, Crowded);
}
BENCHMARK(BM_PerftCrowded)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovu
