// Moving through a record that was read: to the start, to move N, counting
// its moves.
#pragma once

#include "model/game.h"

namespace tovu::cli {

// The number of entries that are moves (end markers not counted).
int MoveCount(const GameRecord& record);

// Shows move n (0 the start position; beyond the record: its last entry):
// the start position, then entries 1..n replayed quietly as the record holds
// them. Returns the move number reached.
int GoToMove(Game& game, int n);

}  // namespace tovu::cli
