// perft DEPTH [SFEN] [--divide]: counts the leaf nodes of the legal-move
// tree from the even setup or the given position; the count stands alone on
// the last line. --divide first lists each move with its own count.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/game.h"
#include "model/perft.h"
#include "model/sfen.h"

namespace {

void Usage() {
  std::fprintf(stderr, "usage: perft DEPTH [SFEN] [--divide]\n");
}

// A move in the notation of SFEN: 7g7f, 8h2b+, P*5e.
std::string MoveText(tovu::Move m) {
  int to = m.to & 0x7F;
  std::string s;
  auto square = [&s](int c) {
    s += static_cast<char>('0' + c / 10);
    s += static_cast<char>('a' + c % 10 - 1);
  };
  if (m.from > 99) {
    s += '*';  // the kind is filled in by the caller, which can see the hand
  } else {
    square(m.from);
  }
  square(to);
  if (m.to & tovu::PromoteFlag) s += '+';
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int depth = -1;
  const char* sfen = nullptr;
  bool divide = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--divide") == 0) {
      divide = true;
    } else if (depth < 0) {
      char* end = nullptr;
      long d = std::strtol(argv[i], &end, 10);
      if (end == argv[i] || *end != 0 || d < 0 || d > 20) {
        Usage();
        return 2;
      }
      depth = static_cast<int>(d);
    } else if (sfen == nullptr) {
      sfen = argv[i];
    } else {
      Usage();
      return 2;
    }
  }
  if (depth < 0) {
    Usage();
    return 2;
  }

  tovu::Game game;
  if (sfen != nullptr) {
    std::string error;
    if (!tovu::FromSfen(game, sfen, &error)) {
      std::fprintf(stderr, "perft: %s\n", error.c_str());
      return 1;
    }
  }
  tovu::Position& pos = game.board.slot[0];
  tovu::Side side = game.board.sideToMove;

  std::uint64_t total = 0;
  if (divide && depth > 0) {
    tovu::MoveList list;
    tovu::LegalMoves(pos, side, list);
    static constexpr char Letter[9] = {0, 'P', 'L', 'N', 'S', 'G', 'B', 'R', 'K'};
    for (int i = 0; i < list.count; ++i) {
      tovu::Move m = list.move[i];
      std::string text = MoveText(m);
      if (m.from > 99) text.insert(text.begin(), Letter[tovu::BaseKindOf(pos.cells[m.from])]);
      tovu::MoveUndo undo;
      tovu::PlayOn(pos, m, undo);
      std::uint64_t n = tovu::Perft(pos, tovu::OtherSide(side), depth - 1);
      tovu::TakeBackOn(pos, m, undo);
      std::printf("%s %llu\n", text.c_str(), static_cast<unsigned long long>(n));
      total += n;
    }
  } else {
    total = tovu::Perft(pos, side, depth);
  }
  std::printf("%llu\n", static_cast<unsigned long long>(total));
  return 0;
}
