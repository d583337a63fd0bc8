// The position a search starts from: the "position" line the engine is
// given, and the position itself, against which every move the engine
// answers with is checked and named in the record's notation.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace tovu {

struct SearchRoot {
  std::string positionLine;  // "position startpos moves ..." or "position sfen ..."
  std::string sfen;          // the SFEN of the position itself
  Position pos{};
  Side side = Black;  // to move
  // The move that led here and the position before it, when known: a line
  // played from here names a move to its square 同.
  std::string lastMove;
  std::string previousSfen;
  // The record's moves the position line holds (RootAt).
  int moves = 0;
};

// Entry n of the record's current line (0: the start), as the moves
// replay from the record's start (handicaps and edited starts included).
SearchRoot RootAt(const Game& game, int n);

// Any position given as an SFEN; false with the reason for a bad one.
bool RootFromSfen(std::string_view sfen, SearchRoot& root, std::string* error);

// How many moves of `line`, from its first, the rules allow one after the
// other from `root`.
int LegalPrefix(const SearchRoot& root, const std::vector<std::string>& line);

// The first `maxMoves` moves of `line`'s legal prefix played into a record
// of its own from `root`, after the move that led to it when that is known
// (so that a move to its square reads 同); `first` is the line's first
// entry. A Game is large, so it lives on the heap.
std::unique_ptr<Game> PlayLine(const SearchRoot& root, const std::vector<std::string>& line,
                               std::size_t maxMoves, int& first);

// The first `maxMoves` moves of `line`'s legal prefix in the record's
// notation with their side marks: "▲７六歩△３四歩▲２六歩" (CP932); in
// English notation the moves are parted by a blank: "▲P-7f △P-3d ▲P-2f".
std::string LineText(const SearchRoot& root, const std::vector<std::string>& line,
                     std::size_t maxMoves = 1000, MoveNotation notation = MoveNotation::Japanese);

// One move of `root` in that notation ("▲７六歩"); empty when illegal.
std::string MoveText(const SearchRoot& root, std::string_view move);

}  // namespace tovu
