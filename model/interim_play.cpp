// Stand-in until play mode is merged: a game that ends goes back to viewing.
#include "model/play.h"

namespace tovu {

void AfterMoveInGame(Game& game, MoveOutcome outcome) {
  if (outcome != GoesOn) game.view.mode = ViewMode::Viewing;
}

}  // namespace tovu
