// The move check with its reasons, promotion and drop rules, pins and the
// pawn-drop-mate test.
#include "model/legality.h"

#include "model/move_tables.h"
#include "model/text.h"

namespace tovu {

namespace {
constexpr PieceId KingIdOf(Side s) {
  return s == Black ? BlackKingId : WhiteKingId;
}

// The pin search walks these rays from the king, in this order.
constexpr int KingRays[8] = {-10, -11, -1, 9, 10, 11, 1, -9};

// True when the piece on `q` slides by `off` (a real cell difference).
bool SlidesBy(PieceCode piece, int off) {
  const moves::KindMoves& k = moves::Table[KindOf(piece)];
  int sign = SideOf(piece) == Black ? -1 : 1;
  for (int d = 0; d < k.count; ++d) {
    if (k.slides[d] && sign * k.offset[d] == off) return true;
  }
  return false;
}

void PinsOfKing(const Position& pos, int king, Side s, PinBlock& block) {
  block.count = 0;
  if (!IsSquare(king)) return;
  Side other = OtherSide(s);
  for (int d : KingRays) {
    int p = king + d;
    while (pos.cells[p] == 0) p += d;
    if (pos.cells[p] == Offboard || SideOf(pos.cells[p]) != s) continue;
    int q = p + d;
    while (pos.cells[q] == 0) q += d;
    PieceCode pinner = pos.cells[q];
    if (pinner == Offboard || SideOf(pinner) != other) continue;
    if (!moves::IsSlidingKind(KindOf(pinner)) || !SlidesBy(pinner, -d)) continue;
    block.entry[block.count++] = {static_cast<std::uint8_t>(p),
                                  static_cast<std::uint8_t>(d < 0 ? -d : d),
                                  static_cast<std::uint8_t>(q)};
  }
}

// A pinned piece may still take on `to` when `to` lies on its pin line
// between it and its king: the capture keeps the line closed.
bool TakesAlongPin(const Position& pos, const PinEntry& e, int to) {
  int step = e.pinned > e.pinner ? e.direction : -e.direction;  // towards the king
  for (int c = e.pinned + step; pos.cells[c] == 0; c += step) {
    if (c == to) return true;
  }
  return false;
}

// Whether the piece on `from` reaches the square `to` in one step or along
// a line of empty squares, read from the attack masks; knights, which the
// masks leave out, are walked.
bool MoveReaches(const Position& pos, int from, int to) {
  const PieceCode p = pos.cells[from];
  if (KindOf(p) == Knight) return Reaches(pos, from, to) != 0;
  // The piece stands at to + k * ray; the cells are file * 10 + rank.
  const int delta = from - to;
  int i;
  if (FileOf(from) == FileOf(to))
    i = delta > 0 ? 4 : 3;  // +1 or -1
  else if (RankOf(from) == RankOf(to))
    i = delta > 0 ? 6 : 1;  // +10 or -10
  else if (FileOf(from) + RankOf(from) == FileOf(to) + RankOf(to))
    i = delta > 0 ? 5 : 2;  // +9 or -9
  else if (FileOf(from) - RankOf(from) == FileOf(to) - RankOf(to))
    i = delta > 0 ? 7 : 0;  // +11 or -11
  else
    return false;
  const int ray = moves::Ray[i];
  if (delta == ray) return (moves::Masks.step[p] >> i & 1) != 0;
  if ((moves::Masks.slide[p] >> i & 1) == 0) return false;
  for (int c = to + ray; c != from; c += ray)
    if (pos.cells[c] != 0) return false;
  return true;
}

const PinEntry* FindPin(const PinBlock& block, int cell) {
  for (int i = 0; i < block.count; ++i) {
    if (block.entry[i].pinned == cell) return &block.entry[i];
  }
  return nullptr;
}
}  // namespace

int PawnInFile(const Position& pos, int to, Side side) {
  int file = FileOf(to);
  if (file == 0) return 0;
  PieceCode pawn = static_cast<PieceCode>(side | Pawn);
  for (int c = file * 10 + 1; c <= file * 10 + 9; ++c) {
    if (pos.cells[c] == pawn) return 1;
  }
  return 0;
}

int DropAllowed(const Position& pos, int kind, int to, Side side) {
  if (!IsSquare(to)) return 0;
  int r = RankOf(to);
  bool lastRank = side == Black ? r == 1 : r == 9;
  bool lastTwo = side == Black ? r <= 2 : r >= 8;
  if (kind == Pawn && PawnInFile(pos, to, side)) return 0;
  if ((kind == Pawn || kind == Lance) && lastRank) return 0;
  if (kind == Knight && lastTwo) return 0;
  return 1;
}

void ComputePins(const Position& pos, PinTable& pins) {
  PinsOfKing(pos, pos.cellOf[BlackKingId], Black, pins.black);
  PinsOfKing(pos, pos.cellOf[WhiteKingId], White, pins.white);
}

int IsPawnDropMate(Position& pos, const PinTable& pins, int from, int to) {
  if (!IsHandIndex(from) || !IsSquare(to)) return 0;
  PieceCode pawn = pos.cells[from];
  if (pawn == Offboard || KindOf(pawn) != Pawn) return 0;
  Side s = SideOf(pawn);
  Side other = OtherSide(s);
  int k = s == Black ? to - 1 : to + 1;
  PieceCode king = static_cast<PieceCode>(other | King);
  if (pos.cells[k] != king) return 0;

  // A defender other than the king that can take the pawn saves the king.
  CellList defenders;
  Attackers(pos, to, other, IdCount, defenders);
  const PinBlock& block = pins.For(other);
  for (int i = 1; i <= defenders[0]; ++i) {
    int d = defenders[i];
    if (d == k) continue;
    const PinEntry* pin = FindPin(block, d);
    if (pin == nullptr || TakesAlongPin(pos, *pin, to)) return 0;
  }

  // The king's squares are judged with the pawn placed and the king lifted,
  // so that a slider aiming through the king's own square counts.
  pos.cells[to] = static_cast<PieceCode>(s | Pawn);
  CellList squares;
  Destinations(pos, k, other, squares);
  pos.cells[k] = 0;
  int result = 1;
  CellList attacker;
  for (int i = 1; i <= squares[0]; ++i) {
    if (Attackers(pos, squares[i], s, 1, attacker) == 0) {
      result = 0;
      break;
    }
  }
  pos.cells[k] = king;
  pos.cells[to] = 0;
  return result;
}

LegalityCode CheckMove(Position& pos, int from, int to, Side side) {
  // Border cells are neither squares nor hand entries.
  if (from < 11 || from >= CellCount || (from <= 99 && !IsSquare(from)) ||
      (from > 99 && from < HandBase)) {
    return BadOrigin;
  }
  PieceCode piece = pos.cells[from];
  if (piece == 0) return EmptyOrigin;
  if (SideOf(piece) != side) return OpponentOrigin;
  bool drop = from > 99;
  bool promote = false;
  if (to & PromoteFlag) {
    if (drop) return PromotionNotPossible;
    promote = true;
    to &= ~PromoteFlag;
  }
  if (!IsSquare(to)) return NotASquare;
  PieceCode target = pos.cells[to];
  if (target != 0 && SideOf(target) == side) return OwnPieceOnDestination;

  int kind = KindOf(piece);
  if (drop) {
    if (from >= pos.handEnd) return HandIndexBeyondEnd;
    if (target != 0) return DropOnOccupied;
    if (kind == Pawn && PawnInFile(pos, to, side)) return TwoPawns;
    if (!DropAllowed(pos, kind, to, side)) return DeadSquareDrop;
    // Only a pawn dropped in front of the other king can mate, and only
    // then are the pins needed.
    if (kind == Pawn && pos.cells[side == Black ? to - 1 : to + 1] == (OtherSide(side) | King)) {
      PinTable pins;
      ComputePins(pos, pins);
      if (IsPawnDropMate(pos, pins, from, to)) return PawnDropMate;
    }
  } else {
    PromotionChoice p = PromotionOption(pos, from, to);
    if (p == NoPromotion && promote) return PromotionNotPossible;
    if (p == MustPromote && !promote) return PromotionRequired;
    int rf = RankOf(from), rt = RankOf(to);
    // Such cell differences match a knight's jump, but across the board's edge.
    if (kind == Knight && ((rf == 1 && rt == 9) || (rf == 9 && rt == 1))) return CannotReach;
    // The destination holds no piece of the mover's, so reaching it is
    // moving there.
    if (!MoveReaches(pos, from, to)) return CannotReach;
  }

  int king = pos.cellOf[KingIdOf(side)];
  if (!IsSquare(king)) return Legal;  // no king of the mover: a mating problem
  pos.cells[from] = 0;
  pos.cells[to] = piece;
  bool checks = moves::AttackedBy(pos.cells, from == king ? to : king, OtherSide(side));
  pos.cells[from] = piece;
  pos.cells[to] = target;
  return checks ? KingInCheck : Legal;
}

const char* LegalityText(LegalityCode code) {
  switch (code) {
    case Legal:
      return "";
    case PawnDropMate:
      return Sj(" 打歩詰です。").c_str();
    case TwoPawns:
      return Sj("二歩です。").c_str();
    default:
      return Sj("動きが正しくありません。").c_str();
  }
}

}  // namespace tovu
