// SFEN, the position string of today's shogi programs: board, side to move,
// hands and move number.
#pragma once

#include <string>
#include <string_view>

#include "model/game.h"

namespace tovu {

std::string ToSfen(const Position& pos, Side sideToMove, int moveNumber);
// The SFEN of slot s of the board (slot 0: its side to move and plyCount + 1).
std::string ToSfen(const Board& board, int s = 0);
// Reads `sfen` into slot 0 as the record's start position (the record is
// cleared and the start committed). A malformed string returns false with a
// message in `error` and changes nothing.
bool FromSfen(Game& game, std::string_view sfen, std::string* error);

}  // namespace tovu
