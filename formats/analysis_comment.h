// The evaluation a move's comment holds, as analysing programs write it: a
// line "#評価値=-102" (or "*評価値=80", the form some programs write as
// "**" in KIF), or "#詰み=先手勝ち:15手" / "#詰み=後手勝ち" for a mate,
// always from Black's side; and the line "#悪手" that marks a move whose
// evaluation dropped by more than the analysis allowed. Texts are CP932.
#pragma once

#include <string>
#include <string_view>

namespace tovu {

struct CommentEvaluation {
  enum Kind { None, Centipawns, Mate };
  Kind kind = None;
  int cp = 0;         // Centipawns: Black's side
  int mateSign = 0;   // Mate: +1 Black mates, -1 White mates
  int matePlies = 0;  // Mate: plies to it, 0 when the comment gives none
  bool operator==(const CommentEvaluation&) const = default;
};

// The evaluation of the last evaluation line of `comment` (an analysis
// writes its lines after the rest, so the newest wins); None without one.
// A line whose value does not read as a whole number counts for nothing.
CommentEvaluation ReadCommentEvaluation(std::string_view comment);

// The line that marks a mistake, ended by "\n".
const std::string& MistakeLine();
// Whether `comment` holds that line.
bool CommentMarksMistake(std::string_view comment);

}  // namespace tovu
