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
// Parses `sfen` into `pos` (ids not yet assigned) and `side`; a malformed
// string, or one with more pieces of a kind than the set holds, returns false
// with a message in `error` and leaves both untouched.
bool ParseSfen(std::string_view sfen, Position& pos, Side& side, std::string* error);
// Reads `sfen` into slot 0 as the record's start position (the record is
// cleared and the start committed). A malformed string returns false with a
// message in `error` and changes nothing.
bool FromSfen(Game& game, std::string_view sfen, std::string* error);

}  // namespace tovu
