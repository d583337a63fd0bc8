// The position a read record reaches: its start with every stored move
// applied, as an SFEN string, and the number of moves (end entries apart).
#pragma once

#include <string>

#include "model/game.h"
#include "model/sfen.h"

namespace tovu::testing {

inline int MovesPlayed(const GameRecord& record) {
  int moves = 0;
  for (int n = 1; n <= record.recordLength; ++n)
    if (!IsEndMarker(record.entries[n].to)) ++moves;
  return moves;
}

inline std::string FinalSfen(const Game& game) {
  Position pos = game.board.start.pos;
  Side side = game.board.start.sideToMove;
  int moves = 0;
  for (int n = 1; n <= game.record.recordLength; ++n) {
    const MoveEntry& e = game.record.entries[n];
    if (IsEndMarker(e.to)) continue;
    ApplyMoveQuiet(pos, e.from, e.to);
    side = OtherSide(side);
    ++moves;
  }
  return ToSfen(pos, side, moves + 1);
}

}  // namespace tovu::testing
