// What the board view is doing: the mode every command's enabling, the title
// and every drawing routine read, the rotation of the board, the piece being
// moved and the drag that carries it. One per board view, held by the Game.
#pragma once

#include <cstdint>

namespace tovu {

// The board's mode. The values are those the record formats and the command
// enabling rely on: lifting a piece adds 1, dropping or cancelling takes 1
// (in a game and in editing; viewing, whose next value is taken, has its own).
enum class ViewMode : std::uint8_t {
  Playing = 0,        // a game is played; no piece lifted
  PlayingLifted = 1,  // a piece is lifted during a game
  Editing = 2,        // board editing; the piece box replaces the comment box
  EditingLifted = 3,  // board editing with a lifted piece
  Viewing = 4,        // ordinary record viewing (the mode at start)
  Replaying = 5,      // the replay window is open
  ViewingLifted = 6,  // a piece is lifted while viewing: a move tried on the record's lines
  Preview = 8,        // the print preview is drawn instead of the board
};

constexpr bool InGame(ViewMode m) {
  return m == ViewMode::Playing || m == ViewMode::PlayingLifted;
}
constexpr bool InEditing(ViewMode m) {
  return m == ViewMode::Editing || m == ViewMode::EditingLifted;
}
constexpr bool IsLifted(ViewMode m) {
  return m == ViewMode::PlayingLifted || m == ViewMode::EditingLifted ||
         m == ViewMode::ViewingLifted;
}
// The mode a lift starts from and goes back to.
constexpr ViewMode LiftedFrom(ViewMode m) {
  switch (m) {
    case ViewMode::PlayingLifted:
      return ViewMode::Playing;
    case ViewMode::EditingLifted:
      return ViewMode::Editing;
    case ViewMode::ViewingLifted:
      return ViewMode::Viewing;
    default:
      return m;
  }
}

// How a lifted piece follows the mouse.
enum class DragState : std::uint8_t {
  None = 0,      // nothing lifted
  Dragging = 1,  // carried with the button held
  Lifted = 2,    // lifted by a click; the next click drops it
};

// The move being entered: the picked cell (a square 11..99, a hand index
// 111..148, or in editing a piece-box kind 1..8) and its destination, which
// also carries an end code or step command to MakeMove.
struct PendingMove {
  int from = 0;
  int to = 0;
};

// How the window spells moves and the board's coordinates: in the record's
// own Japanese, or in English notation (P-7f, ranks a to i) for an English
// display. Files keep their own notation whatever this says.
enum class MoveNotation : std::uint8_t { Japanese, English };

struct ViewState {
  ViewMode mode = ViewMode::Viewing;
  bool rotated = false;  // 盤面回転: the board turned by 180°
  DragState drag = DragState::None;
  PendingMove pending;
  int lastDestination = 0;     // the square the last-move mark was drawn on
  bool replayRunning = false;  // an automatic replay is stepping
  MoveNotation notation = MoveNotation::Japanese;
  // The sides an engine plays in the game in play (bit 0 Black, bit 1
  // White): the board lifts none of their pieces.
  std::uint8_t engineSides = 0;
  // The comment shows beside the record lines in one window, not in the
  // board's box.
  bool commentDocked = false;
};

}  // namespace tovu
