// The move path must not touch the heap: these cases count every allocation
// made while moves are generated, checked, played and taken back, and fail
// the run when there is one.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/game.h"
#include "model/legality.h"
#include "model/perft.h"
#include "model/sfen.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replacement pair below is malloc/free on purpose; GCC cannot see that
// the two belong together once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tovu {
namespace {

const char* const MiddleGame =
    "l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p 1";

void Report(benchmark::State& state, long before) {
  long made = allocations.load() - before;
  state.counters["allocations"] = static_cast<double>(made);
  if (made != 0) state.SkipWithError("the move path allocated memory");
}

// Generating, checking and playing every legal move, and perft below it.
void BM_NoAllocationGenerateAndPerft(benchmark::State& state) {
  Game game;
  std::string error;
  if (!FromSfen(game, MiddleGame, &error)) state.SkipWithError("bad position");
  Position& pos = game.board.slot[0];
  Side side = game.board.sideToMove;
  long before = allocations.load();
  for (auto _ : state) {
    MoveList moves;
    LegalMoves(pos, side, moves);
    int legal = 0;
    for (int i = 0; i < moves.count; ++i)
      legal += CheckMove(pos, moves.move[i].from, moves.move[i].to, side) == Legal;
    benchmark::DoNotOptimize(legal);
    benchmark::DoNotOptimize(Perft(pos, side, 2));
  }
  Report(state, before);
}
BENCHMARK(BM_NoAllocationGenerateAndPerft)->Unit(benchmark::kMillisecond);

// MakeMove in play with rule checking and repetition, then taking it all back.
void BM_NoAllocationMakeMoveAndTakeBack(benchmark::State& state) {
  Game game;
  game.board.SetUpHandicap(Even, 0);
  game.board.SaveStartPosition();
  auto playAndTakeBack = [&game] {
    for (int i = 0; i < 40; ++i) {
      MoveList moves;
      LegalMoves(game.board.slot[0], game.board.sideToMove, moves);
      if (moves.count == 0) break;
      const Move& m = moves.move[i % moves.count];
      if (game.MakeMove(PlayMove, m.from, m.to, WithSound) != 1) break;
    }
    while (game.board.plyCount > 0) game.TakeBack(PlayMove, WithSound);
  };
  playAndTakeBack();  // texts the core converts once are made here, not below
  long before = allocations.load();
  for (auto _ : state) playAndTakeBack();
  Report(state, before);
}
BENCHMARK(BM_NoAllocationMakeMoveAndTakeBack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovu
