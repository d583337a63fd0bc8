// Lines of the record on the live board.
#include "app/variation_navigation.h"

#include <memory>

#include "app/navigation.h"
#include "formats/english.h"
#include "formats/move_text.h"
#include "model/variations.h"

namespace tovu {
namespace {

// Everything that shows the record after its line changed.
void RedrawLine(Game& game) {
  UiPort& ui = game.ui();
  ui.DrawBoard();
  ui.RedrawLastMoveMark();
  ui.UpdateCommentPane();
  ui.RefreshRecordWindow();
  ui.FollowCurrentMove();
  ui.UpdateInfoPanel();
}

void MarkChanged(Game& game) {
  ++game.record.changeCount;
  game.ui().SetModified(true);
}

// Steps quietly onto the stored move n (the board at n-1).
void StepOnto(Game& game, int n) {
  if (n > game.record.recordLength) return;
  const MoveEntry& e = game.record.entries[n];
  if (IsEndMarker(e.to)) return;
  game.MakeMove(QuietMove, game.HandIndexFor(n), e.to, Silent);
}

}  // namespace

MoveChoices ChoicesAtCurrentMove(const Game& game) {
  MoveChoices choices;
  const GameRecord& record = game.record;
  const int ply = game.board.plyCount > 0 ? game.board.plyCount : 1;
  if (ply > record.recordLength) return choices;
  choices.ply = ply;
  const VariationTree& tree = record.variations;
  choices.current = tree.CurrentChoice(ply);
  for (int k = 0; k < tree.ChoiceCount(ply); ++k) {
    const LineMove* m = tree.ChoiceMove(ply, k);
    choices.moves.push_back(m ? m->entry : record.entries[ply]);
  }
  return choices;
}

std::vector<std::string> ChoiceTexts(const Game& game, const MoveChoices& choices) {
  std::vector<std::string> texts;
  if (choices.ply == 0) return texts;
  // Each choice as entry 2 of a scratch record after the move before it,
  // so that a move to the same square reads 同 as on the line itself.
  auto scratch = std::make_unique<GameRecord>();
  if (choices.ply > 1) scratch->entries[1] = game.record.entries[choices.ply - 1];
  scratch->recordLength = 2;
  const int n = choices.ply > 1 ? 2 : 1;
  // The side marks the record lines show (▲/▽ or ▲/△ by 指し手表記).
  const int markSet = MarksWhiteDown(game.settings.moveStyle) ? 2 : 1;
  for (const MoveEntry& move : choices.moves) {
    scratch->entries[n] = move;
    scratch->entries[n].comment = 0;
    texts.push_back(game.view.notation == MoveNotation::English
                        ? MarkedEnglishMoveText(*scratch, n, markSet, 0)
                        : TovMoveText(*scratch, n, markSet, 0));
  }
  return texts;
}

int BranchPointBehind(const GameRecord& record, int shown) {
  int target = 0;
  for (int ply : record.variations.ForkPlies())
    if (ply < shown || (ply == shown + 1 && shown == 0)) target = ply;
  return target;
}

int VariationShown(const GameRecord& record, int shown) {
  return record.variations.BranchPointAtOrBefore(shown > 0 ? shown : 1);
}

bool LineCanBePromoted(const GameRecord& record) {
  for (const auto& [ply, fork] : record.variations.Forks())
    if (ply <= record.recordLength && fork.rank != 0) return true;
  return false;
}

bool SwitchToVariation(Game& game, int k) {
  const MoveChoices choices = ChoicesAtCurrentMove(game);
  if (choices.ply == 0 || k < 0 || k >= static_cast<int>(choices.moves.size())) return false;
  if (k == choices.current) return true;
  const int ply = choices.ply;
  const bool atStart = game.board.plyCount == 0;
  JumpToMove(game, ply - 1);
  if (!SwitchToChoice(game.record, ply, k)) {
    game.ui().WarningSound();
    if (!atStart) StepOnto(game, ply);
    RedrawLine(game);
    return false;
  }
  if (!atStart) StepOnto(game, ply);
  RedrawLine(game);
  return true;
}

bool GoToBranchPoint(Game& game) {
  const int target = BranchPointBehind(game.record, game.board.plyCount);
  if (target == 0) return false;
  JumpToMove(game, target);
  game.ui().FollowCurrentMove();
  game.ui().RefreshRecordWindow();
  return true;
}

bool PromoteCurrentLine(Game& game) {
  if (!PromoteToMainLine(game.record)) return false;
  MarkChanged(game);
  game.ui().RefreshRecordWindow();
  return true;
}

bool DeleteCurrentVariation(Game& game) {
  GameRecord& record = game.record;
  const int ply = VariationShown(record, game.board.plyCount);
  if (ply == 0) return false;
  JumpToMove(game, ply - 1);
  if (DeleteVariationAt(record, ply) == 0) {
    game.ui().WarningSound();
    RedrawLine(game);
    return false;
  }
  StepOnto(game, ply);
  game.ui().SetModified(true);
  RedrawLine(game);
  return true;
}

void PlayMoveOnLine(Game& game, int from, int to) {
  GameRecord& record = game.record;
  // Never a move after an end: on a resignation (it counts a move, and
  // leaves the cells as they were) the move is tried in its place.
  if (game.board.plyCount > 0 && IsEndMarker(record.entries[game.board.plyCount].to))
    game.TakeBack(QuietMove, Silent);
  const int n = game.board.plyCount + 1;
  if (n > MaxEntries) return;
  // A piece of the side to move onto the board, or nothing is forked: a
  // stale pick (the record replaced under it) must not cut the lines.
  const Position& pos = game.board.slot[0];
  const bool fromUsable = IsSquare(from) || (from >= HandBase && from < pos.handEnd);
  if (!fromUsable || !IsSquare(to & 0x7F) || pos.cells[from] == 0 ||
      SideOf(pos.cells[from]) != game.board.sideToMove)
    return;
  MoveEntry tried;
  tried.from = static_cast<std::uint8_t>(from);
  tried.to = static_cast<std::uint8_t>(to);
  tried.piece = pos.cells[from];
  // A stored move is followed, not stored again.
  const int known = n <= record.recordLength ? FindChoice(record, n, tried) : -1;
  if (known >= 0) {
    if (known != record.variations.CurrentChoice(n)) SwitchToChoice(record, n, known);
    game.MakeMove(ReplayMove, game.HandIndexFor(n), record.entries[n].to, WithSound);
    RedrawLine(game);
    return;
  }
  KeepContinuation(record, n);
  // Stored outside a game: no thinking time is counted.
  const bool clockStarted = game.playClockStarted;
  game.playClockStarted = false;
  game.clockRef = game.clock().Now();
  game.MakeMove(PlayMove, from, to, WithSound);
  game.playClockStarted = clockStarted;
  MarkChanged(game);
  RedrawLine(game);
}

}  // namespace tovu
