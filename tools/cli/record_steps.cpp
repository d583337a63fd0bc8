#include "record_steps.h"

namespace tovu::cli {

int MoveCount(const GameRecord& record) {
  int moves = 0;
  for (int n = 1; n <= record.recordLength; ++n) {
    if (!IsEndMarker(record.entries[n].to)) ++moves;
  }
  return moves;
}

int GoToMove(Game& game, int n) {
  game.GoToStart();
  if (n > game.record.recordLength) n = game.record.recordLength;
  // The reader has played every entry already (a rule violation was only a
  // warning), so the replay follows the record without checking it again.
  std::uint8_t ruleCheck = game.settings.ruleCheck;
  game.settings.ruleCheck = 0;
  for (int i = 1; i <= n; ++i) {
    int before = game.board.plyCount;
    game.MakeMove(QuietMove, 0, StepForward, Silent);
    if (game.board.plyCount == before) break;  // an end marker
  }
  game.settings.ruleCheck = ruleCheck;
  return game.board.plyCount;
}

}  // namespace tovu::cli
