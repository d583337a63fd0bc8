#include "formats/den_form_check.h"

#include "model/designator.h"

namespace tovu {
namespace {

// The cell entry `e` moves from in `pos`: its square, or the hand entry
// holding its piece; 0 when the position does not hold the piece there.
int OriginIn(const Position& pos, const MoveEntry& e) {
  if (IsSquare(e.from)) return pos.cells[e.from] == e.piece ? e.from : 0;
  for (int i = HandBase; i < pos.handEnd && i < CellCount; ++i)
    if (pos.cells[i] == e.piece) return i;
  return 0;
}

// What the reader does with the 伝 form: without 打 a drop is taken from
// the board if any piece there can be the one; a board move takes the piece
// that the designator words single out.
bool DenFormNames(const Position& pos, const MoveEntry& e) {
  const int to = e.to & 0x7F;
  if (!IsSquare(e.from)) {
    if (e.designator == 0) return true;  // written with 打
    return ResolveOrigin(pos, to, e.piece, "") == 0;
  }
  return ResolveOrigin(pos, to, e.piece, DesignatorWord(e.designator & 0x3F)) == e.from;
}

}  // namespace

std::vector<bool> DenFormsThatReadBack(const Game& game) {
  const GameRecord& record = game.record;
  std::vector<bool> readable(static_cast<std::size_t>(record.recordLength) + 1, true);
  Position pos = game.board.start.pos;
  for (int n = 1; n <= record.recordLength; ++n) {
    const MoveEntry& e = record.entries[n];
    if (IsEndMarker(e.to)) continue;
    const int from = OriginIn(pos, e);
    if (from == 0) break;
    readable[static_cast<std::size_t>(n)] = DenFormNames(pos, e);
    ApplyMoveQuiet(pos, from, e.to);
  }
  return readable;
}

}  // namespace tovu
