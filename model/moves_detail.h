// Small helpers shared by the move, take-back and recorded-move code.
#pragma once

#include <cassert>

#include "model/position.h"

namespace tovu {

// The code a taken piece has in its new owner's hand: side flipped, a
// promoted piece back to its base kind; a king only changes side.
constexpr PieceCode HandCodeOf(PieceCode captured) {
  PieceCode flipped = static_cast<PieceCode>(captured ^ BlackBit);
  if (KindOf(captured) == King) return flipped;
  return static_cast<PieceCode>(flipped & ~PromotedBit);
}

// The first hole in the hand list, 0 when there is none.
int FirstHandHole(const Position& pos);

// Whether a move from `from` to `to` (flag allowed) touches only a board
// square or a hand entry in use, and `from` holds a piece.
bool MoveCellsUsable(const Position& pos, int from, int to);

// Debug builds check the position after every move and take-back.
inline void AssertPositionSound([[maybe_unused]] const Position& pos) {
  assert(PositionInvariantHolds(pos));
}

}  // namespace tovu
