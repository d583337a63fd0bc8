#include "app/timed_play.h"

#include "app/play.h"
#include "model/text.h"

namespace tovu {

bool TimeIsUp(const Game& game) {
  return InGame(game.view.mode) && game.gameClock.FlagFallen(game.clock().NowMilliseconds());
}

void EndByTimeLoss(Game& game) {
  if (!InGame(game.view.mode)) return;
  const Side loser = game.board.sideToMove;
  game.view.pending.to = TimeLoss;
  game.MakeMove(PlayMove, game.view.pending.from, TimeLoss, Silent);
  const bool handicap = game.record.handicap > 0;
  const std::string& side =
      loser == Black ? (handicap ? Sj("下手") : Sj("先手")) : (handicap ? Sj("上手") : Sj("後手"));
  game.ui().WarningSound();
  game.ui().MessageBox(side + Sj("の時間切れです。"), std::string(), MbOk | MbIconInformation);
  EndGame(game);
}

bool EndGameIfTimeIsUp(Game& game) {
  // Its message closing lets a tick in before the save question.
  if (game.view.mode != ViewMode::Playing || GameEndStored(game) || !TimeIsUp(game)) return false;
  EndByTimeLoss(game);
  return true;
}

}  // namespace tovu
