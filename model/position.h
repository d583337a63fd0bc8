// One position slot: the cell array with its off-board border, the hand list
// with its holes, and the identity of the 40 physical pieces; the board
// object that holds the three slots and the record's start position.
#pragma once

#include <array>
#include <cstdint>

#include "model/types.h"

namespace tovu {

struct Position {
  PieceCode cells[CellCount];        // board 11..99, border 0xFF, hand list 111..148
  std::uint8_t handEnd;              // one past the last used hand entry
  PieceId idAt[CellCount];           // piece id on each cell or hand entry
  std::uint8_t cellOf[IdCount + 1];  // cell of each id, 0 = in the piece box
};

// The start position of a record; also the layout of every snapshot.
struct StartPosition {
  Position pos;
  Side sideToMove;
};

// The even setup and where each piece id stands in it.
extern const PieceCode InitialCells[100];
extern const std::uint8_t InitialCellOfId[IdCount + 1];

// A slot with border cells set, an empty board and hand, every id in the box.
Position EmptyPosition();

// Lays out the standard setup of `handicap` (0..7); 8 or more changes nothing.
// Returns false when nothing was changed.
bool SetUpHandicap(Position& pos, int handicap);

// Empties `cell` and sends its piece to the piece box.
void RemovePiece(Position& pos, int cell);

// Reassigns every piece id from the cells, drops surplus pieces, trims the
// hand list; returns the handicap deduced from the pieces in the box.
int RebuildIdentity(Position& pos);

// Gives a lone king the id of its side (board editing can change a king's side).
void CorrectKingIds(Position& pos);

// Same board and the same number of each kind in each hand (order and holes
// of the hand lists do not matter).
bool PositionsEqual(const Position& a, const Position& b);

// Consistency of ids, cells and the border; used by tests and debug checks.
bool PositionInvariantHolds(const Position& pos);

// How many pieces of each base kind (index 1..8) `side` holds in hand.
using HandCounts = std::array<int, 9>;
HandCounts CountHand(const Position& pos, Side side);

// The board: three slots (0 current, 1 scratch, 2 spare), the slot the rule
// routines act on, the side to move and move number of slot 0, and the start
// position of the record.
class Board {
 public:
  Board();  // as after start-up: even setup in slot 0 and in the start position

  Position slot[3];
  int workSlot = 0;
  Side sideToMove = Black;
  int plyCount = 0;
  StartPosition start;
  std::uint8_t startIsCustom = 0;

  Position& Work() { return slot[workSlot]; }
  const Position& Work() const { return slot[workSlot]; }

  void InitPositions();
  // Lays out the setup in `s`; for slot 0 also sets the side to move.
  void SetUpHandicap(int handicap, int s);
  void ResetStartPosition();
  void TakeSnapshot(StartPosition& record) const;
  void RestoreSnapshot(const StartPosition& record, int s);
  void SaveStartPosition() { TakeSnapshot(start); }
  void LoadStartPosition(int s) { RestoreSnapshot(start, s); }
  // Sets and returns startIsCustom by comparing slot 0 with the setup.
  int CheckStartIsCustom(int handicap, Side side);
  // Makes slot 0 the record's start position; returns the deduced handicap,
  // which the caller stores in the record.
  int CommitStartPosition(Side side);
};

}  // namespace tovu
