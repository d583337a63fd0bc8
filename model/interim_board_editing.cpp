// Stand-in until board editing is merged: a piece moves between empty
// squares, nothing else.
#include "model/board_editing.h"

namespace tovu {

bool EditPick(Game& game, const BoardGeometry& geometry, int x, int y) {
  const int k = geometry.HitTest(game.board.slot[0], game.view.rotated, PickToEdit, Black, x, y, 0);
  if (k <= 0) return false;
  game.view.pending.from = k;
  game.view.mode = ViewMode::EditingLifted;
  return true;
}

void EditDrop(Game& game, const BoardGeometry& geometry, int x, int y) {
  const int from = game.view.pending.from;
  const int d =
      geometry.HitTest(game.board.slot[0], game.view.rotated, DropToEdit, Black, x, y, from);
  game.view.mode = ViewMode::Editing;
  if (IsSquare(d) && IsSquare(from) && d != from && game.board.slot[0].cells[d] == 0) {
    MovePiece(game.board.slot[0], from, d);
    game.ui().RedrawCell(d);
  }
  game.ui().RedrawCell(from);
}

}  // namespace tovu
