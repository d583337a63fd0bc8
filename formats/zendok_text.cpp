// The zendok/Win text, for another shogi program's clipboard import.
#include <cstdio>

#include "formats/clipboard_text.h"
#include "formats/export_lines.h"

namespace tovu {

void BuildZendokText(const Game& game, std::string& out) {
  const GameRecord& r = game.record;
  out += "zendok/Win";
  out += kCrLf;
  out += "T:" + std::to_string(r.handicap) + kCrLf;
  out += "+:" + r.blackName + kCrLf;
  out += "-:" + r.whiteName + kCrLf;
  char line[96];
  for (int i = 1; i <= r.recordLength; ++i) {
    const MoveEntry& e = r.entries[static_cast<std::size_t>(i)];
    // An end entry's piece byte holds the side whose turn it was.
    const int side = SideOf(e.piece) == Black ? 0 : 1;
    const bool end = IsEndMarker(e.to);
    const int kind = end ? 0 : KindOf(e.piece);
    const int from = end || !IsSquare(e.from) ? 0 : e.from;
    const int to = end ? e.to : (e.to & 0x7F);
    const int promotes = !end && (e.to & PromoteFlag) ? 1 : 0;
    std::snprintf(line, sizeof line, "%04d,%d,%02d,%02d,%02d,%d,%04d,%06ld", i, side, kind, from,
                  to, promotes, static_cast<int>(e.seconds), static_cast<long>(r.TimeUsedUpTo(i)));
    out += line;
    out += kCrLf;
  }
}

}  // namespace tovu
