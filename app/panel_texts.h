// The information panel's texts: the names, the times, the handicap, the
// move number, the last move and the side to move, built from the game.
// Texts are CP932; the board view paints them.
#pragma once

#include <array>
#include <string>

#include "formats/time_text.h"
#include "model/game.h"

namespace tovu {

// The panel's lines, top to bottom.
enum PanelLine : int {
  BlackNameLine = 0,
  BlackTimeLine = 1,
  WhiteNameLine = 2,
  WhiteTimeLine = 3,
  HandicapLine = 4,
  MoveNumberLine = 5,
  LastMoveLine = 6,
  SideToMoveLine = 7,
};
inline constexpr int kPanelLineCount = 8;

// Every line's text and the line the running clock is on (-1: none).
struct PanelTexts {
  std::array<std::string, kPanelLineCount> line;
  int runningLine = -1;
};

// A player's name padded with blanks or cut to 20 bytes, never splitting a
// two-byte character.
std::string FitPanelName(const std::string& name);
// The time line (BlackTimeLine or WhiteTimeLine) of the player of move n.
int TimeLineOf(const Game& game, int n);
std::string MoveNumberText(int plyCount);
// The last move in the view's notation.
std::string LastMoveText(const Game& game);
std::string SideToMoveText(const Game& game);
std::string HandicapText(const Game& game);

// All lines; `elapsed` >= 0 puts the running clock of the side to move on
// its line (move plyCount - 1).
PanelTexts BuildPanelTexts(const Game& game, int elapsed = -1);

}  // namespace tovu
