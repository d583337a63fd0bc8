// The record window's texts: one line for the start position and one per
// entry (number, comment mark ("?" for a move an analysis marked a
// mistake), move text with "+" when the move has other
// choices, time of the move and the player's total), and the caption with
// the number of moves. Texts are CP932.
#pragma once

#include <string>

#include "model/game.h"

namespace tovu {

// Line `n` (0 the start position, n the entry n); the move in the view's
// notation.
std::string RecordLineText(const Game& game, int n);
// "棋譜 %d手": the entries less a final end marker.
std::string RecordCaption(const GameRecord& record);
// Lines 0..recordLength that the user can choose: not beyond the record,
// and not a final end marker.
bool RecordLineSelectable(const GameRecord& record, int line);

}  // namespace tovu
