// Where pieces go and which pieces attack a square, read from the move
// tables. The border cells stop every walk; no bounds checks are needed on
// the board beyond the knight's long offsets.
#include "model/legality.h"
#include "model/move_tables.h"

namespace tovu {

namespace {
// Cells a walk may read: the board with its border (100..110 are border).
constexpr bool InWalkRange(int c) {
  return c >= 0 && c <= 110;
}

int Sign(PieceCode p) {
  return SideOf(p) == Black ? -1 : 1;
}
int AbsDiff(int a, int b) {
  return a > b ? a - b : b - a;
}
}  // namespace

int Reaches(const Position& pos, int cell, int target) {
  if (!InWalkRange(cell)) return 0;
  PieceCode p = pos.cells[cell];
  const moves::KindMoves& k = moves::Table[KindOf(p)];
  int sign = Sign(p);
  for (int d = 0; d < k.count; ++d) {
    int off = sign * k.offset[d];
    int c = cell + off;
    if (c == target) return 1;
    if (!k.slides[d]) continue;
    while (InWalkRange(c) && pos.cells[c] == 0) {
      c += off;
      if (c == target) return 1;
    }
  }
  return 0;
}

int Destinations(const Position& pos, int from, Side side, std::uint8_t* list) {
  int n = 0;
  if (from >= 11 && from <= 99) {
    Side other = OtherSide(side);
    const moves::KindMoves& k = moves::Table[KindOf(pos.cells[from])];
    int sign = side == Black ? -1 : 1;
    for (int d = 0; d < k.count; ++d) {
      int off = sign * k.offset[d];
      for (int c = from + off; InWalkRange(c); c += off) {
        PieceCode q = pos.cells[c];
        if (q == 0) {
          list[++n] = static_cast<std::uint8_t>(c);
          if (!k.slides[d]) break;
          continue;
        }
        if (q != Offboard && SideOf(q) == other) list[++n] = static_cast<std::uint8_t>(c);
        break;
      }
    }
  }
  list[0] = static_cast<std::uint8_t>(n);
  return n;
}

int Attackers(const Position& pos, int target, Side side, int max, std::uint8_t* list) {
  int n = 0;
  int tf = FileOf(target), tr = RankOf(target);
  for (int id = 1; id <= IdCount && n < max; ++id) {
    int q = pos.cellOf[id];
    if (q < 11 || q > 99 || q == target) continue;
    PieceCode p = pos.cells[q];
    if (p == 0 || p == Offboard || SideOf(p) != side) continue;
    int qf = FileOf(q), qr = RankOf(q);
    int df = AbsDiff(qf, tf), dr = AbsDiff(qr, tr);
    bool adjacent = df <= 1 && dr <= 1;
    // Black moves towards rank 1, White towards rank 9.
    int forward = side == Black ? qr - tr : tr - qr;
    bool hits = false;
    switch (KindOf(p)) {
      case Pawn:
        hits = q == (side == Black ? target + 1 : target - 1);
        break;
      case Lance:
        hits = qf == tf && forward > 0 && Reaches(pos, q, target);
        break;
      case Knight:
        hits = df == 1 && forward == 2;
        break;
      case Bishop:
        hits = df == dr && Reaches(pos, q, target);
        break;
      case Rook:
        hits = (qf == tf || qr == tr) && Reaches(pos, q, target);
        break;
      case Horse:
        hits = adjacent || (df == dr && Reaches(pos, q, target));
        break;
      case Dragon:
        hits = adjacent || ((qf == tf || qr == tr) && Reaches(pos, q, target));
        break;
      default:  // silver, gold, king and the promoted short-range pieces
        hits = adjacent && Reaches(pos, q, target);
        break;
    }
    if (hits) list[++n] = static_cast<std::uint8_t>(q);
  }
  list[0] = static_cast<std::uint8_t>(n);
  return n;
}

}  // namespace tovu
