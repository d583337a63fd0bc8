// Stand-in for navigation until it lands: stored moves stepped on and taken
// back through MakeMove and TakeBack.
#include "model/navigation.h"

namespace tovu {

namespace {

bool StepOn(Game& game, int mode, int feedback) {
  const int before = game.board.plyCount;
  const std::uint8_t ruleCheck = game.settings.ruleCheck;
  game.settings.ruleCheck = 0;  // the reader checked every move already
  game.MakeMove(mode, 0, StepForward, feedback);
  game.settings.ruleCheck = ruleCheck;
  return game.board.plyCount != before;
}

void Shown(Game& game) {
  UiPort& ui = game.ui();
  for (int file = 1; file <= 9; ++file)
    for (int rank = 1; rank <= 9; ++rank) ui.RedrawCell(file * 10 + rank);
  ui.RedrawStands();
  ui.RedrawLastMoveMark();
  ui.UpdateCommentPane();
  ui.UpdateInfoPanel();
}

}  // namespace

void JumpToMove(Game& game, int n) {
  if (n < game.board.plyCount) game.GoToStart();
  while (game.board.plyCount < n && game.board.plyCount < game.record.recordLength &&
         StepOn(game, QuietMove, Silent)) {
  }
  Shown(game);
}

void JumpToStart(Game& game) {
  game.GoToStart();
  Shown(game);
}

void JumpToEnd(Game& game) {
  JumpToMove(game, game.record.recordLength);
}

bool ReplayForward(Game& game, bool animate) {
  if (game.board.plyCount >= game.record.recordLength) return false;
  const bool moved = StepOn(game, QuietMove, Silent);
  if (moved) {
    if (animate) game.ui().PieceSound();
    Shown(game);
  }
  return moved;
}

bool ReplayBack(Game& game) {
  if (game.board.plyCount == 0) return false;
  JumpToMove(game, game.board.plyCount - 1);
  return true;
}

}  // namespace tovu
