// How often a position has occurred: the record is replayed from its start
// position in the scratch slot, comparing every position with the same side
// to move.
#include "model/game.h"

namespace tovu {

int Game::RepetitionCount(int slot, Side side) {
  if (board.plyCount > MaxEntries || slot < 0 || slot > 1) return 0;
  int saved = board.workSlot;
  int scratch = slot + 1;
  board.LoadStartPosition(scratch);
  board.workSlot = scratch;
  const Position& current = board.slot[slot];
  Position& replay = board.slot[scratch];
  // Before entry i the side to move is the start side for odd i.
  bool startSide = side == board.start.sideToMove;
  int count = 1;
  for (int i = 1; i <= board.plyCount; ++i) {
    bool odd = (i % 2) == 1;
    if (odd == startSide && PositionsEqual(current, replay)) ++count;
    const MoveEntry& e = record.entries[i];
    ApplyMoveQuiet(replay, e.from, e.to);
  }
  board.workSlot = saved;
  return count;
}

}  // namespace tovu
