// Moving through the record without changing it: to the start, the end,
// one move on or back, or any move number, with the redraws each asks for.
#pragma once

#include "model/game.h"

namespace tovu {

// Shows move `n` of the record (clamped to 0..the last stored move).
void JumpToMove(Game& game, int n);
void JumpToStart(Game& game);
void JumpToEnd(Game& game);
// One move on (with the piece sound and, when asked, the animation) or back.
// False when there is no move to go to.
bool ReplayForward(Game& game, bool animate);
bool ReplayBack(Game& game);

}  // namespace tovu
