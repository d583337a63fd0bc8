// Play mode: a game between two people on one board, from a new game, the
// current position or a suspended record, with its clock, its end by
// resignation, suspension, impasse, mate, repetition or the move limit, and
// take-backs.
#pragma once

#include "model/game.h"

namespace tovu {

// After a move entered on the board in a game (MakeMove's outcome): the game
// ends on an end marker or a fourfold repetition, the 2,000-move limit is
// checked, and the move clock restarts.
void AfterMoveInGame(Game& game, MoveOutcome outcome);

}  // namespace tovu
