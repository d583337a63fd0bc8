// Counting the leaves of the legal-move tree (perft), with the quick make
// and unmake of a legal move on one slot that the count runs on.
#pragma once

#include <cstdint>

#include "model/legality.h"

namespace tovu {

// What a quick make needs to be undone exactly.
struct MoveUndo {
  PieceCode piece;     // the moved piece as it stood
  PieceCode captured;  // 0 when nothing was taken
  PieceId capturedId;
  std::uint8_t handCell;  // hand entry the capture went to
  std::uint8_t handEnd;   // handEnd before the move
};

// Plays a move LegalMoves gave: the capture goes to the first hole in the
// hand list, or to its end.
void PlayOn(Position& pos, Move m, MoveUndo& undo);
// Takes back the move just played with PlayOn.
void TakeBackOn(Position& pos, Move m, const MoveUndo& undo);

// The number of leaf nodes `depth` plies below `pos` with `side` to move.
std::uint64_t Perft(Position& pos, Side side, int depth);

}  // namespace tovu
