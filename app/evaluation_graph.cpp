#include "app/evaluation_graph.h"

#include <algorithm>

#include "formats/analysis_comment.h"

namespace tovu {

std::vector<GraphPoint> EvaluationGraphPoints(const GameRecord& record) {
  int last = record.recordLength;
  if (last > 0 && IsEndMarker(record.entries[last].to)) --last;
  std::vector<GraphPoint> points(static_cast<std::size_t>(last) + 1);
  for (int n = 0; n <= last; ++n) {
    GraphPoint& p = points[static_cast<std::size_t>(n)];
    p.move = n;
    const std::string* comment = record.CommentOf(n);
    if (comment == nullptr) continue;
    p.mistake = n > 0 && CommentMarksMistake(*comment);
    const CommentEvaluation e = ReadCommentEvaluation(*comment);
    switch (e.kind) {
      case CommentEvaluation::Centipawns:
        p.known = true;
        p.value = std::clamp(e.cp, -GraphLimit, GraphLimit);
        break;
      case CommentEvaluation::Mate:
        p.known = true;
        p.mate = true;
        p.value = e.mateSign > 0 ? GraphLimit : -GraphLimit;
        break;
      case CommentEvaluation::None:
        break;
    }
  }
  return points;
}

}  // namespace tovu
