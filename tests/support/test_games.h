// Building records for tests: moves played through the game as a reader
// would play them, or entries filled in directly for the writers, which only
// read them; and splitting a written text into its lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/game.h"

namespace tovu::testing {

// A move for a test game: origin 0 is a drop of `kind`; `to` below 11 is an end code.
struct PlayedMove {
  int from, to, kind = 0, seconds = 1;
};

inline void Play(Game& game, const std::vector<PlayedMove>& moves) {
  for (const PlayedMove& m : moves) {
    const int n = game.board.plyCount + 1;
    int kind = m.kind;
    if (m.from != 0 && m.to >= 11) kind = KindOf(game.board.slot[0].cells[m.from]);
    game.AppendRecordedMove(n, m.from, m.to, kind, m.seconds, nullptr);
  }
}

// An entry as the record stores it.
struct StoredMove {
  int from, to, piece, designator = 1, seconds = 1;
};

// Entries 1 to n, filled in directly.
inline void FillRecord(Game& game, const std::vector<StoredMove>& moves) {
  int n = 0;
  for (const StoredMove& x : moves) {
    MoveEntry& e = game.record.entries[++n];
    e.from = static_cast<std::uint8_t>(x.from);
    e.to = static_cast<std::uint8_t>(x.to);
    e.piece = static_cast<std::uint8_t>(x.piece);
    e.designator = static_cast<std::uint8_t>(x.designator);
    e.seconds = static_cast<std::uint16_t>(x.seconds);
  }
  game.record.recordLength = n;
}

// `count` ordinary moves shuttling a pair of golds, Black first:
// ６八金 ４二金 ６九金 ４一金 ...
inline std::vector<StoredMove> GoldShuttle(int count) {
  std::vector<StoredMove> v;
  for (int i = 0; i < count; ++i) {
    const bool there = (i / 2) % 2 == 0;
    if (i % 2 == 0)
      v.push_back(there ? StoredMove{69, 68, 0x80 | 5} : StoredMove{68, 69, 0x80 | 5});
    else
      v.push_back(there ? StoredMove{41, 42, 5} : StoredMove{42, 41, 5});
  }
  return v;
}

// The lines of a text split at "\n" (a final "\n" gives no empty line).
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A record of `moves` gold shuttles (MaxEntries: a full record) with a
// comment on every seventh entry, as the record window benchmarks use it.
inline std::unique_ptr<Game> CommentedShuttleRecord(int moves) {
  auto game = std::make_unique<Game>();
  FillRecord(*game, GoldShuttle(moves));
  for (int n = 0; n <= moves; n += 7) game->record.AddComment(n, "comment");
  return game;
}

}  // namespace tovu::testing
