#include "model/perft.h"

namespace tovu {

void PlayOn(Position& pos, Move m, MoveUndo& undo) {
  int from = m.from;
  int to = m.to & ~PromoteFlag;
  PieceCode piece = pos.cells[from];
  PieceId id = pos.idAt[from];
  undo.piece = piece;
  undo.captured = 0;
  undo.capturedId = 0;
  undo.handCell = 0;
  undo.handEnd = pos.handEnd;
  if (from <= 99) {
    PieceCode captured = pos.cells[to];
    if (captured != 0) {
      PieceId cid = pos.idAt[to];
      int h = HandBase;
      while (h < pos.handEnd && pos.cells[h] != 0) ++h;
      undo.captured = captured;
      undo.capturedId = cid;
      if (h < CellCount) {
        if (h == pos.handEnd) ++pos.handEnd;
        pos.cells[h] = static_cast<PieceCode>(SideOf(piece) | BaseKindOf(captured));
        pos.idAt[h] = cid;
        pos.cellOf[cid] = static_cast<std::uint8_t>(h);
        undo.handCell = static_cast<std::uint8_t>(h);
      } else {
        pos.cellOf[cid] = 0;  // no room left: only after a king was taken
      }
    }
    if (m.to & PromoteFlag) piece = static_cast<PieceCode>(piece | PromotedBit);
  }
  pos.cells[from] = 0;
  pos.idAt[from] = 0;
  pos.cells[to] = piece;
  pos.idAt[to] = id;
  pos.cellOf[id] = static_cast<std::uint8_t>(to);
}

void TakeBackOn(Position& pos, Move m, const MoveUndo& undo) {
  int from = m.from;
  int to = m.to & ~PromoteFlag;
  PieceId id = pos.idAt[to];
  pos.cells[from] = undo.piece;
  pos.idAt[from] = id;
  pos.cellOf[id] = static_cast<std::uint8_t>(from);
  pos.cells[to] = undo.captured;
  pos.idAt[to] = undo.capturedId;
  if (undo.captured != 0) {
    pos.cellOf[undo.capturedId] = static_cast<std::uint8_t>(to);
    if (undo.handCell != 0) {
      pos.cells[undo.handCell] = 0;
      pos.idAt[undo.handCell] = 0;
    }
  }
  pos.handEnd = undo.handEnd;
}

std::uint64_t Perft(Position& pos, Side side, int depth) {
  if (depth <= 0) return 1;
  MoveList list;
  LegalMoves(pos, side, list);
  if (depth == 1) return static_cast<std::uint64_t>(list.count);
  std::uint64_t nodes = 0;
  Side next = OtherSide(side);
  for (int i = 0; i < list.count; ++i) {
    MoveUndo undo;
    PlayOn(pos, list.move[i], undo);
    nodes += Perft(pos, next, depth - 1);
    TakeBackOn(pos, list.move[i], undo);
  }
  return nodes;
}

}  // namespace tovu
