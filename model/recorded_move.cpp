// Moves read from a file: the readers add a record one move at a time, with
// the origin found from designator words when the text gives none.
#include <cstring>

#include "model/designator.h"
#include "model/game.h"
#include "model/legality.h"
#include "model/moves_detail.h"
#include "model/text.h"

namespace tovu {

int Game::AppendRecordedMove(int n, int from, int to, int kind, int seconds, const char* text) {
  Position& pos = board.slot[0];
  PieceCode piece =
      static_cast<PieceCode>((kind & 0x0F) | (SideOfEntry(n) == Black ? BlackBit : 0));
  if (to >= 11) {
    if (from >= 1 && from <= 10) {
      const char* rest = text != nullptr ? text : "";
      from = ResolveOrigin(pos, to & 0x7F, piece, rest, &rest);
      const std::string& promote = Sj("成");
      if (std::strncmp(rest, promote.c_str(), promote.size()) == 0) to |= PromoteFlag;
    }
    if (from == 0) {
      for (int i = HandBase; i < pos.handEnd && from == 0; ++i)
        if (pos.cells[i] == piece) from = i;
      if (from == 0) return -1;
    }
    // Moves the cells cannot carry are refused, whatever rule checking says.
    if (!MoveCellsUsable(pos, from, to)) return -1;
    int dest = to & 0x7F;
    bool drop = !IsSquare(from);
    if (drop && (pos.cells[dest] != 0 || (to & PromoteFlag))) return -1;
    if (!drop && pos.cells[dest] != 0 && SideOf(pos.cells[dest]) == SideOf(pos.cells[from]))
      return -1;
  }

  int result = 0;
  if (to >= 11 && settings.ruleCheck) result = CheckMove(pos, from, to, SideOf(pos.cells[from]));
  // A gold, a king or a promoted piece has no promoted form: playing "成" on
  // it would make a piece code that cannot exist, so the move is kept as a
  // plain move (with rule checking on it still warns).
  if (to >= 11 && (to & PromoteFlag)) {
    int moving = KindOf(pos.cells[from]);
    if (moving == Gold || moving == King || IsPromoted(pos.cells[from])) to &= ~PromoteFlag & 0xFF;
  }

  StoreEntry(from, to, seconds);
  ApplyMoveQuiet(pos, from, to);
  ++board.plyCount;
  board.sideToMove = OtherSide(board.sideToMove);
  AssertPositionSound(pos);
  return result;
}

}  // namespace tovu
