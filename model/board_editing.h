// Board editing: setting up any position with the piece box, the six
// operations of the menu, turning pieces, and every change committed as the
// record's start position.
#pragma once

#include "model/board_geometry.h"
#include "model/game.h"

namespace tovu {

// A press at (x, y) in Editing: picks a piece on a square, in either stand
// or in the piece box (pending.from; the mode becomes EditingLifted). False
// when there is nothing to pick there.
bool EditPick(Game& game, const BoardGeometry& geometry, int x, int y);
// The drop of the picked piece at (x, y) in EditingLifted, with every
// refusal and the forced promotion of dead pieces; the mode is Editing again.
void EditDrop(Game& game, const BoardGeometry& geometry, int x, int y);

}  // namespace tovu
