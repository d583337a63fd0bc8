// Whether the 伝 form of each recorded move reads back as that move. The
// reader finds the moving piece from the destination and the designator
// words; a move the rules refuse (a bishop that jumps a piece, a piece that
// cannot step so) may have no such piece or another one, and then only the
// 森 form with its origin names it.
#pragma once

#include <vector>

#include "model/game.h"

namespace tovu {

// Entry by entry (index 0 unused): false where the 伝 form of the entry, as
// the records write it (同 for the previous destination), would be read as
// another move or not at all. The record is replayed from its start
// position; from an entry the position cannot carry on, the rest count as
// readable, since nothing tells otherwise.
std::vector<bool> DenFormsThatReadBack(const Game& game);

}  // namespace tovu
