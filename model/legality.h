// Move legality: the check that accepts or refuses a move with its reason,
// and the rule primitives (attacks, destinations, promotion, drops, pins,
// pawn-drop mate) that the rest of the program uses.
#pragma once

#include <cstdint>

#include "model/position.h"

namespace tovu {

// Why CheckMove accepts or refuses a move.
enum LegalityCode : int {
  Legal = 0,                  // the move is allowed
  PawnDropMate = 2,           // a pawn dropped to give mate (打歩詰)
  BadOrigin = 3,              // the origin is neither a square nor a hand entry
  EmptyOrigin = 4,            // nothing stands on the origin
  OpponentOrigin = 5,         // the piece on the origin is the other side's
  OwnPieceOnDestination = 6,  // the destination holds a piece of the mover's
  DropOnOccupied = 7,         // a drop onto an occupied square
  DeadSquareDrop = 8,         // a drop where the piece could never move again
  PromotionNotPossible = 9,   // promoting a drop, out of the zone, or a piece with no promoted form
  PromotionRequired = 10,     // a pawn, lance or knight left where it could never move
  CannotReach = 11,           // the piece does not move that way, or is blocked
  KingInCheck = 12,           // the mover's king would stand in check
  TwoPawns = 13,              // a second unpromoted pawn in the file (二歩)
  NotASquare = 14,            // the destination is not a board square
  HandIndexBeyondEnd = 15,    // a hand index past the end of the hand list
};

// What PromotionOption allows for a board move.
enum PromotionChoice : int {
  NoPromotion = 0,  // the move cannot promote
  MayPromote = 1,   // the mover chooses
  MustPromote = 2,  // the piece would have no move left unpromoted
};

struct PinEntry {
  std::uint8_t pinned;     // cell of the pinned piece
  std::uint8_t direction;  // absolute ray offset
  std::uint8_t pinner;     // cell of the pinning slider
};
struct PinBlock {
  int count = 0;
  PinEntry entry[8];
};
// One block for Black's king, one for White's.
struct PinTable {
  PinBlock black, white;
  const PinBlock& For(Side s) const { return s == Black ? black : white; }
};

// Room for any list of cells: list[0] is the count, cells follow.
using CellList = std::uint8_t[48];

// Whether `cell` lies in `side`'s promotion zone (its three farthest ranks).
inline bool InPromotionZone(int cell, Side side) {
  const int r = RankOf(cell);
  return side == Black ? r >= 1 && r <= 3 : r >= 7;
}

// Inline: CheckMove and ComputeDesignator both ask it for every move read.
inline PromotionChoice PromotionOption(const Position& pos, int from, int to) {
  to &= ~PromoteFlag;
  if (from < 11 || from > 99) return NoPromotion;
  PieceCode p = pos.cells[from];
  const int kind = KindOf(p);
  if (p == Offboard || kind == Empty || kind == Gold || kind == King || IsPromoted(p))
    return NoPromotion;
  Side side = SideOf(p);
  if (!InPromotionZone(from, side) && !InPromotionZone(to, side)) return NoPromotion;
  int r = RankOf(to);
  bool lastRank = side == Black ? r == 1 : r == 9;
  bool lastTwo = side == Black ? r <= 2 : r >= 8;
  if ((kind == Pawn || kind == Lance) && lastRank) return MustPromote;
  if (kind == Knight && lastTwo) return MustPromote;
  return MayPromote;
}

LegalityCode CheckMove(Position& pos, int from, int to, Side side);
int DropAllowed(const Position& pos, int kind, int to, Side side);
int PawnInFile(const Position& pos, int to, Side side);
int Attackers(const Position& pos, int target, Side side, int max, std::uint8_t* list);
int Destinations(const Position& pos, int from, Side side, std::uint8_t* list);
int Reaches(const Position& pos, int cell, int target);
void ComputePins(const Position& pos, PinTable& pins);
int IsPawnDropMate(Position& pos, const PinTable& pins, int from, int to);

// The status-bar text of a refusal (" 打歩詰です。", "二歩です。", ...), CP932.
const char* LegalityText(LegalityCode code);

// A move as the record stores it: from (square or hand index) and to (+0x80
// when promoting).
struct Move {
  std::uint8_t from, to;
};
inline constexpr int MaxLegalMoves = 600;
struct MoveList {
  int count = 0;
  Move move[MaxLegalMoves];
};
// Every board move (with and without promotion) and every drop (one per kind
// in hand) that CheckMove accepts for `side`.
void LegalMoves(Position& pos, Side side, MoveList& out);

}  // namespace tovu
