#include "app/move_input.h"

#include <memory>

#include "app/play.h"
#include "app/timed_play.h"
#include "app/variation_navigation.h"
#include "formats/english.h"
#include "formats/move_text.h"
#include "model/designator.h"
#include "model/legality.h"
#include "model/text.h"

namespace tovu {

bool PickToPlay(Game& game, const BoardGeometry& geometry, int x, int y) {
  const ViewMode mode = game.view.mode;
  if (mode != ViewMode::Playing && (mode != ViewMode::Viewing || game.view.replayRunning))
    return false;
  // Viewing a resignation (which counts as a move): the move is tried in its
  // place, by the side that resigned, from the position before it.
  const int n = game.board.plyCount;
  const bool onEnd = mode == ViewMode::Viewing && n > 0 && IsEndMarker(game.record.entries[n].to);
  const Side side = onEnd ? OtherSide(game.board.sideToMove) : game.board.sideToMove;
  if (mode == ViewMode::Playing && (game.view.engineSides & (1u << SideIndex(side))) != 0)
    return false;
  const int k = geometry.HitTest(game.board.slot[0], game.view.rotated, PickToMove, side, x, y, 0);
  if (k <= 0) return false;
  if (onEnd) game.TakeBack(ReplayMove, Silent);
  game.view.pending.from = k;
  game.view.drag = DragState::Dragging;
  game.view.mode = mode == ViewMode::Playing ? ViewMode::PlayingLifted : ViewMode::ViewingLifted;
  return true;
}

void CancelLift(Game& game) {
  game.view.mode = LiftedFrom(game.view.mode);
  game.view.drag = DragState::None;
  game.ui().RedrawCell(game.view.pending.from);
}

bool ReleaseKeepsLifted(const Game& game, const BoardGeometry& geometry, int x, int y) {
  const Position& pos = game.board.slot[0];
  const int from = game.view.pending.from;
  if (game.view.mode == ViewMode::PlayingLifted || game.view.mode == ViewMode::ViewingLifted)
    return geometry.HitTest(pos, game.view.rotated, PickToMove, game.board.sideToMove, x, y, 0) ==
           from;
  if (game.view.mode == ViewMode::EditingLifted)
    return geometry.HitTest(pos, game.view.rotated, PickToEdit, Black, x, y, 0) == from ||
           (from >= 1 && from <= King && geometry.HitTestPieceBox(pos, x, y) == from);
  return false;
}

std::string PromotionQuestion(const Game& game, int from, int to) {
  // The move is not stored yet: its 森 form comes from a one-entry record.
  auto scratch = std::make_unique<GameRecord>();
  const Position& pos = game.board.slot[0];
  MoveEntry& e = scratch->entries[1];
  e = MoveEntry{};
  e.from = static_cast<std::uint8_t>(from);
  e.to = static_cast<std::uint8_t>(to);
  e.piece = pos.cells[from];
  e.captured = pos.cells[to & 0x7F];
  e.designator = ComputeDesignator(pos, from, to);
  scratch->recordLength = 1;
  const std::string mark = game.board.sideToMove == Black ? Sj("▲") : Sj("△");
  if (game.view.notation == MoveNotation::English) {
    // The question is asked before the choice: no "=" for a promotion
    // declined, and no padding, which English does not line up.
    e.designator = static_cast<std::uint8_t>(e.designator & ~NoPromotionFlag);
    return mark + EnglishMoveText(*scratch, 1, 0) + Sj("：成りますか？");
  }
  const std::string move = TovMoveText(*scratch, 1, 0, 12, true);
  return mark + move + Sj("：成りますか？");
}

DropResult DropToPlay(Game& game, const BoardGeometry& geometry, int x, int y,
                      DropModifiers modifiers,
                      const std::function<void(int from, int to)>& beforeQuestion) {
  UiPort& ui = game.ui();
  game.view.drag = DragState::None;
  const int f = game.view.pending.from;
  const Side side = game.board.sideToMove;
  Position& pos = game.board.slot[0];
  int d = geometry.HitTest(pos, game.view.rotated, DropToMove, side, x, y, f);
  if (d < 1) {
    ui.WarningSound();
    CancelLift(game);
    return DropResult::Cancelled;
  }
  const PromotionChoice p = IsSquare(f) ? PromotionOption(pos, f, d) : NoPromotion;
  if (p == MustPromote) d |= PromoteFlag;
  if ((d & ~PromoteFlag) == f) {
    CancelLift(game);
    return DropResult::Cancelled;
  }
  if (game.settings.ruleCheck) {
    const LegalityCode code = CheckMove(pos, f, d, side);
    if (code != Legal) {
      ui.ShowStatusText(LegalityText(code));
      ui.WarningSound();
      CancelLift(game);
      return DropResult::Refused;
    }
  }
  if (p == MayPromote) {
    if (modifiers.shift) {
      d |= PromoteFlag;
    } else if (!modifiers.ctrl) {
      if (beforeQuestion) beforeQuestion(f, d);
      if (ui.MessageBox(PromotionQuestion(game, f, d), Sj("成／不成選択"),
                        MbYesNo | MbIconQuestion) == IdYes)
        d |= PromoteFlag;
    }
  }
  ui.ShowStatusText("");
  // A move made after the time ran out (between two ticks, or while the
  // question was open) is not stored: the game is lost on time.
  if (TimeIsUp(game)) {
    CancelLift(game);
    EndByTimeLoss(game);
    return DropResult::GameEnded;
  }
  game.view.pending.to = d;
  if (game.view.mode == ViewMode::ViewingLifted) {
    game.view.mode = ViewMode::Viewing;
    PlayMoveOnLine(game, f, d);
    return DropResult::Moved;
  }
  const MoveOutcome r = game.MakeMove(PlayMove, f, d, WithSound);
  game.view.mode = ViewMode::Playing;
  AfterMoveInGame(game, r);
  return r == GoesOn ? DropResult::Moved : DropResult::GameEnded;
}

}  // namespace tovu
