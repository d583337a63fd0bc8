#include "app/panel_texts.h"

#include <cstdio>

#include "app/clock_text.h"
#include "formats/english.h"
#include "formats/move_text.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {
namespace {

constexpr std::size_t kNameBytes = 20;

// The text of entry n on the last-move line, without "まで".
std::string MoveOnLine(const Game& game, int n) {
  const GameRecord& record = game.record;
  const Settings& s = game.settings;
  if ((s.moveStyle == DenWhiteUp || s.moveStyle == DenWhiteDown) && s.ruleCheck)
    return To2MoveText(record, n, Caption, 0, 10);
  return TovMoveText(record, n, 0, 10);
}

}  // namespace

std::string FitPanelName(const std::string& name) {
  std::size_t n = FitBytes(name, kNameBytes);
  std::string fitted = name.substr(0, n);
  // A name cut inside a character shows one byte less; otherwise it is
  // padded to the full width.
  if (n == kNameBytes || name.size() <= kNameBytes) fitted.resize(kNameBytes, ' ');
  return fitted;
}

int TimeLineOf(const Game& game, int n) {
  bool odd = ((n % 2) + 2) % 2 == 1;
  bool blackStarts = game.board.start.sideToMove == Black;
  return odd == blackStarts ? BlackTimeLine : WhiteTimeLine;
}

std::string MoveNumberText(int plyCount) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d ", plyCount);
  return Sj("手　数：") + buf;
}

std::string LastMoveText(const Game& game) {
  int n = game.board.plyCount;
  // A 中断 entry leaves the move before it on the line.
  while (n > 0 && game.record.entries[n].to == Suspend) --n;
  const bool english = game.view.notation == MoveNotation::English;
  // English has no "まで": the line is the move alone (nothing at the start).
  if (n <= 0) return english ? std::string() : Sj("　　　　　　") + Sj("まで　");
  // The mark is that of the side that made move n: the side to move at n
  // is the other one.
  bool blackMoved =
      n == game.board.plyCount ? game.board.sideToMove == White : game.SideOfEntry(n) == Black;
  std::string mark =
      blackMoved ? Sj("▲") : (MarksWhiteDown(game.settings.moveStyle) ? Sj("▽") : Sj("△"));
  if (english) return mark + EnglishMoveText(game.record, n, 10);
  return mark + MoveOnLine(game, n) + Sj("まで　");
}

std::string SideToMoveText(const Game& game) {
  bool handicap = game.record.handicap > 0;
  if (game.board.sideToMove == Black) return handicap ? Sj("下手番") : Sj("先手番");
  return handicap ? Sj("上手番") : Sj("後手番");
}

std::string HandicapText(const Game& game) {
  return Sj("手合割：") + HandicapName(game.record.handicap);
}

PanelTexts BuildPanelTexts(const Game& game, int elapsed) {
  PanelTexts t;
  const GameRecord& r = game.record;
  int ply = game.board.plyCount;
  t.line[BlackNameLine] = Sj("▲") + FitPanelName(r.blackName);
  t.line[WhiteNameLine] = Sj("△") + FitPanelName(r.whiteName);
  t.line[TimeLineOf(game, ply)] = MoveTimeText(r, ply);
  t.line[TimeLineOf(game, ply - 1)] = MoveTimeText(r, ply - 1);
  if (elapsed >= 0) {
    t.runningLine = TimeLineOf(game, ply - 1);
    t.line[t.runningLine] = RunningClockText(r, ply - 1, elapsed);
  }
  GameClockTexts(game, t.line[BlackTimeLine], t.line[WhiteTimeLine]);
  t.line[HandicapLine] = HandicapText(game);
  t.line[MoveNumberLine] = MoveNumberText(ply);
  t.line[LastMoveLine] = LastMoveText(game);
  t.line[SideToMoveLine] = SideToMoveText(game);
  return t;
}

}  // namespace tovu
