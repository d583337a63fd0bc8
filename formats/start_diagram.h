// The start diagram of the TOV and TO2 records: both hand lines around the
// nine board rows, and the side-to-move line where the first mover is not the
// usual one.
#pragma once

#include <string>
#include <string_view>

#include "model/position.h"

namespace tovu {

// "先手の持駒：飛　金二　歩十八　" (先/後, or 下/上 with a handicap above 0),
// or the side word with "手の持駒：なし"; no line end.
std::string HandLine(const Position& pos, Side side, int handicap);

// One board row of rank 1..9: "|", files 9 to 1, "|" and the rank numeral.
std::string DiagramRow(const Position& pos, int rank);

// The whole start diagram of `start`, appended to `out`, lines ending in `eol`.
void AppendStartDiagram(const StartPosition& start, int handicap, std::string& out,
                        std::string_view eol = "\n");

}  // namespace tovu
