// The check convert makes before it writes a record: the text must read
// back to the record it came from, or the file is not written.
#pragma once

#include <string>
#include <string_view>

#include "model/game.h"

namespace tovu::cli {

// What differs when `text` (CP932, as the file would hold it) is read back
// by the record reader: its start position or its moves (end entries apart,
// which a TO2 text keeps only in its closing line). Empty when nothing does.
std::string ReadBackDifference(const Game& game, std::string_view text);

}  // namespace tovu::cli
