// The declaration of a win by entering king (入玉宣言): whether the side to
// move may claim the game under the 27-point rule, or under the 24-point
// rule, where a count short of a win is a draw (持将棋).
#pragma once

#include "model/position.h"

namespace tovu {

enum class DeclarationRule {
  Points27,  // Black needs 28 points, White 27
  Points24,  // 31 points win, 24 to 30 draw
};

enum class DeclarationResult {
  Win,
  Draw,     // the 24-point rule's 持将棋
  Refused,  // the conditions are not met: a false declaration loses
};

// What the declaration counts: the king in the enemy camp (the three ranks
// nearest the opponent), the pieces other than the king there, and the
// points of those pieces and of the hand (rook and bishop, promoted or not,
// 5; every other piece 1); whether the king stands in check.
struct DeclarationCount {
  bool kingInCamp = false;
  bool inCheck = false;
  int piecesInCamp = 0;
  int points = 0;
};

DeclarationCount CountDeclaration(const Position& pos, Side side);
DeclarationResult JudgeDeclaration(const Position& pos, Side side, DeclarationRule rule);

}  // namespace tovu
