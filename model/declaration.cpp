#include "model/declaration.h"

#include "model/legality.h"

namespace tovu {
namespace {

int PointsOf(PieceCode p) {
  const int kind = BaseKindOf(p);
  return kind == Bishop || kind == Rook ? 5 : 1;
}

bool InCamp(int cell, Side side) {
  const int rank = RankOf(cell);
  return side == Black ? rank >= 1 && rank <= 3 : rank >= 7 && rank <= 9;
}

}  // namespace

DeclarationCount CountDeclaration(const Position& pos, Side side) {
  DeclarationCount c;
  int king = 0;
  for (int cell = 11; cell <= 99; ++cell) {
    const PieceCode p = pos.cells[cell];
    if (!IsSquare(cell) || p == 0 || p == Offboard || SideOf(p) != side) continue;
    if (KindOf(p) == King) {
      king = cell;
      continue;
    }
    if (!InCamp(cell, side)) continue;
    ++c.piecesInCamp;
    c.points += PointsOf(p);
  }
  for (int h = HandBase; h < pos.handEnd; ++h) {
    const PieceCode p = pos.cells[h];
    if (p != 0 && SideOf(p) == side) c.points += PointsOf(p);
  }
  c.kingInCamp = king != 0 && InCamp(king, side);
  if (king != 0) {
    CellList attackers;
    c.inCheck = Attackers(pos, king, OtherSide(side), 1, attackers) > 0;
  }
  return c;
}

DeclarationResult JudgeDeclaration(const Position& pos, Side side, DeclarationRule rule) {
  const DeclarationCount c = CountDeclaration(pos, side);
  if (!c.kingInCamp || c.inCheck || c.piecesInCamp < 10) return DeclarationResult::Refused;
  if (rule == DeclarationRule::Points27)
    return c.points >= (side == Black ? 28 : 27) ? DeclarationResult::Win
                                                 : DeclarationResult::Refused;
  if (c.points >= 31) return DeclarationResult::Win;
  return c.points >= 24 ? DeclarationResult::Draw : DeclarationResult::Refused;
}

}  // namespace tovu
