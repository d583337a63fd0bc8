// Move legality: the check that accepts or refuses a move with its reason,
// and the rule primitives (attacks, destinations, promotion, drops, pins,
// pawn-drop mate) that the rest of the program uses.
#pragma once

#include <cstdint>

#include "model/position.h"

namespace tovu {

enum LegalityCode : int {
  Legal = 0,
  PawnDropMate = 2,
  BadOrigin = 3,
  EmptyOrigin = 4,
  OpponentOrigin = 5,
  OwnPieceOnDestination = 6,
  DropOnOccupied = 7,
  DeadSquareDrop = 8,
  PromotionNotPossible = 9,
  PromotionRequired = 10,
  CannotReach = 11,
  KingInCheck = 12,
  TwoPawns = 13,
  NotASquare = 14,
  HandIndexBeyondEnd = 15,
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

int CheckMove(Position& pos, int from, int to, Side side);
int PromotionOption(const Position& pos, int from, int to);
int DropAllowed(const Position& pos, int kind, int to, Side side);
int PawnInFile(const Position& pos, int to, Side side);
int Attackers(const Position& pos, int target, Side side, int max, std::uint8_t* list);
int Destinations(const Position& pos, int from, Side side, std::uint8_t* list);
int Reaches(const Position& pos, int cell, int target);
void ComputePins(const Position& pos, PinTable& pins);
int IsPawnDropMate(Position& pos, const PinTable& pins, int from, int to);

// The status-bar text of a refusal (" 打歩詰です。", "二歩です。", ...), CP932.
const char* LegalityText(int code);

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
