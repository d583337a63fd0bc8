// The points of the evaluation graph: for the start and each move of the
// record's current line, the evaluation its comment holds (Black's side),
// clamped to the graph's range, a mate at its edge. Read from the comments
// alone, so that a record analysed earlier, by tovu-cli or by another
// program shows its graph as it is opened.
#pragma once

#include <vector>

#include "engine/record_analysis.h"
#include "model/game.h"

namespace tovu {

// The graph's range in centipawns, either way: beyond it the differences
// no longer read, and a mate stands at its edge.
inline constexpr int GraphLimit = DecidedValue;

struct GraphPoint {
  int move = 0;        // 0 the start position
  bool known = false;  // the comment holds an evaluation
  int value = 0;       // Black's side, within ±GraphLimit
  bool mate = false;
  bool mistake = false;  // the analysis marked the move
  bool operator==(const GraphPoint&) const = default;
};

// One point for each position of the current line: the start and every
// move up to the last (a final end marker has none).
std::vector<GraphPoint> EvaluationGraphPoints(const GameRecord& record);

}  // namespace tovu
