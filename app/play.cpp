#include "app/play.h"

#include <cstdio>

#include "app/clock_text.h"
#include "app/view_commands.h"
#include "model/text.h"

namespace tovu {
namespace {

bool ResignationAtCurrentMove(const Game& game) {
  const int n = game.board.plyCount;
  return n > 0 && n <= MaxEntries && game.record.entries[n].to == Resign;
}

// A standard setup is the start position as the record keeps it.
void KeepStandardStart(Game& game) {
  if (game.CheckStartIsCustom(game.record.handicap, game.board.sideToMove) == 0)
    game.board.SaveStartPosition();
}

void ShowWholeGame(UiPort& ui) {
  ui.DrawBoard();
  ui.UpdateCommentPane();
  ui.UpdateInfoPanel();
  ui.RefreshRecordWindow();
  ui.FollowCurrentMove();
  ui.UpdateTitle();
}

}  // namespace

std::string CutName(const std::string& name) {
  constexpr std::size_t limit = NameBytes - 1;
  std::size_t end = 0;
  while (end < name.size()) {
    const std::size_t width = IsLeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  return name.substr(0, end);
}

bool SetUpNewGame(Game& game, const NewGameChoice& choice) {
  if (choice.handicap < Even || choice.handicap > SixPieceHandicap) return false;
  if (!choice.timeControl.Playable()) return false;
  GameRecord& r = game.record;
  r.ClearHeader();
  if (choice.timeControl.Active())
    r.otherHeaders.push_back(
        {Sj("持ち時間"), TimeControlHeaderText(choice.timeControl, choice.handicap != Even)});
  game.gameClock = GameClock(choice.timeControl);
  r.title = choice.title;
  r.event = choice.event;
  r.opening = choice.opening;
  r.userValue = choice.userValue;
  r.handicap = choice.handicap;
  r.blackName = CutName(choice.blackName);
  r.whiteName = CutName(choice.whiteName);
  game.resumedGame = false;
  Board& b = game.board;
  b.SetUpHandicap(choice.handicap, 0);
  b.SaveStartPosition();
  b.plyCount = 0;
  r.ReleaseCommentsFrom(1);
  r.ClearRecord();
  KeepStandardStart(game);
  r.recordName = Sj("(新規棋譜)");
  return true;
}

void PrepareContinue(Game& game) {
  if (ResignationAtCurrentMove(game)) game.TakeBack(PlayMove, Silent);
  game.resumedGame = false;
  game.gameClock = GameClock();
  game.record.ReleaseCommentsFrom(game.board.plyCount + 1);
  if (game.board.plyCount == 0) KeepStandardStart(game);
  if (game.record.recordLength == 0) game.record.recordName = Sj("(新規棋譜)");
}

void GoToSuspendedPosition(Game& game) {
  game.resumedGame = true;
  game.gameClock = GameClock();
  Board& b = game.board;
  GameRecord& r = game.record;
  if (ResignationAtCurrentMove(game)) {
    game.TakeBack(PlayMove, Silent);
  } else {
    while (b.plyCount < r.recordLength) {
      const int n = b.plyCount + 1;
      const int to = r.entries[n].to;
      if (IsEndMarker(static_cast<std::uint8_t>(to))) {
        r.TruncateRecord(b.plyCount);
        break;
      }
      const int before = b.plyCount;
      game.MakeMove(QuietMove, game.HandIndexFor(n), to, Silent);
      // A stored move the board cannot carry ends the record here.
      if (b.plyCount == before) {
        r.TruncateRecord(b.plyCount);
        break;
      }
    }
  }
  r.ReleaseCommentsFrom(b.plyCount + 1);
  if (b.plyCount == 0) {
    r.ClearRecord();
    KeepStandardStart(game);
  }
  if (r.recordName.empty()) r.recordName = Sj("(新規棋譜)");
}

void StartPlay(Game& game, const std::string& startTime) {
  game.record.changeCount = 0;
  game.ui().SetModified(false);
  if (game.board.plyCount == 0) {
    game.record.startTime = startTime;
    if (game.record.recordName.empty()) game.record.recordName = Sj("(新規棋譜)");
  }
  game.view.mode = ViewMode::Playing;
  game.view.drag = DragState::None;
  ShowWholeGame(game.ui());
  game.clockRef = game.clock().Now();
  AfterMove(game);
}

bool AfterMove(Game& game) {
  if (game.board.plyCount < MaxEntries) {
    game.StartPlayClock();
    game.playClockStarted = true;
    return true;
  }
  std::string text = Sj("棋譜の大きさが限界(%d手)に達しましたので、対局を中止します。");
  text.replace(text.find("%d"), 2, std::to_string(MaxEntries));
  WarningBox(game.ui(), text, kProductName);
  EndGame(game);
  return false;
}

void EndGame(Game& game) {
  UiPort& ui = game.ui();
  game.StopPlayClock();
  game.playClockStarted = false;
  ui.RedrawRecordRow(game.board.plyCount);
  ui.OfferSaveAtGameEnd();
  game.view.mode = ViewMode::Viewing;
  game.view.drag = DragState::None;
  ui.UpdateCommentPane();
  ui.UpdateInfoPanel();
  ui.UpdateTitle();
}

bool GameEndStored(const Game& game) {
  if (!InGame(game.view.mode)) return false;
  const GameRecord& r = game.record;
  const int n = r.recordLength, ply = game.board.plyCount;
  if (n < 1 || n > MaxEntries || !IsEndMarker(r.entries[n].to)) return false;
  return n == ply + 1 || (n == ply && r.entries[n].to == Resign);
}

void EndByMarker(Game& game, int code) {
  if (!InGame(game.view.mode)) return;
  game.view.pending.to = code;
  game.MakeMove(PlayMove, game.view.pending.from, code, WithSound);
  EndGame(game);
}

void StepInGame(Game& game, int step) {
  if (!InGame(game.view.mode)) return;
  const int before = game.board.plyCount;
  if (step != StepForward) {
    // A take-back restarts the clock itself.
    game.MakeMove(PlayMove, 0, step, WithAnimation);
    game.ui().FollowCurrentMove();
    return;
  }
  // The stored move is replayed, not entered again: its time and the rest of
  // the stored continuation stay; the clock counts from now.
  game.MakeMove(ReplayMove, 0, StepForward, WithAnimation);
  game.ui().FollowCurrentMove();
  if (game.board.plyCount == before) return;
  game.StopPlayClock();
  game.clockRef = game.clock().Now();
  AfterMove(game);
}

void ChangePlayers(Game& game, const std::string& black, const std::string& white) {
  GameRecord& r = game.record;
  const std::string b = CutName(black), w = CutName(white);
  if (b == r.blackName && w == r.whiteName) return;
  r.blackName = b;
  r.whiteName = w;
  // New names are a change of the record like any other: the exit asks.
  ++r.changeCount;
  game.ui().SetModified(true);
  game.ui().UpdateInfoPanel();
}

void AfterMoveInGame(Game& game, MoveOutcome outcome) {
  if (!InGame(game.view.mode)) return;
  if (outcome == EndReached || outcome == FourfoldRepetition) {
    EndGame(game);
    return;
  }
  AfterMove(game);
}

}  // namespace tovu
