// The record's lines on the live board: the choices at the move shown, a
// switch to another of them, the way back to where the lines divide,
// promoting or deleting the line shown, and a move tried at a past position
// that becomes a line of its own while the stored continuation stays.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace tovu {

// The moves tried at one ply, in order (choice 0 is the main line's).
struct MoveChoices {
  int ply = 0;      // the move they stand for; 0 when the record has none
  int current = 0;  // the choice the record shows
  std::vector<MoveEntry> moves;
  bool HasAlternatives() const { return moves.size() > 1; }
};
// The choices at the move shown (move 1 at the start).
MoveChoices ChoicesAtCurrentMove(const Game& game);

// The choices' texts in the 森 form (or the English notation the view
// shows) with the side marks the record lines show (CP932), in their order.
std::vector<std::string> ChoiceTexts(const Game& game, const MoveChoices& choices);

// What the line commands would do with move `shown` on the board: the move
// GoToBranchPoint goes to (0 none), the fork DeleteCurrentVariation
// deletes back to (0 on the main line), and whether PromoteCurrentLine
// changes anything. The command enabling reads them.
int BranchPointBehind(const GameRecord& record, int shown);
int VariationShown(const GameRecord& record, int shown);
bool LineCanBePromoted(const GameRecord& record);

// Shows choice k of the move shown: the board goes back one move, the line
// switches, and the chosen move is played. False when there is no such
// choice (or its comments would not fit the store).
bool SwitchToVariation(Game& game, int k);

// Goes to the last move before the one shown where the lines divide (the
// move shown itself when the board stands before it). False when there is
// none.
bool GoToBranchPoint(Game& game);

// The line shown becomes the main line. False when it already was.
bool PromoteCurrentLine(Game& game);

// Deletes the variation shown (back to where it left the main line, which
// is then shown). False on the main line.
bool DeleteCurrentVariation(Game& game);

// Outside a game: a move made at the position shown. The stored next move,
// or a stored choice with the same move, is followed; any other move
// becomes a new choice there, and the stored continuation stays as another.
// The move is assumed legal (the move input checks it); one that does not
// move a piece of the side to move onto the board changes nothing. On a
// resignation (which counts as a move) the move is tried in its place.
void PlayMoveOnLine(Game& game, int from, int to);

}  // namespace tovu
