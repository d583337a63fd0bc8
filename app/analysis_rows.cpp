#include "app/analysis_rows.h"

#include "model/text.h"

namespace tovu {

std::string AnalysisScoreText(const Evaluation& e) {
  if (!e.known) return "";
  std::string text;
  if (e.mate) {
    text = (e.mateSign >= 0 ? "+" : "-") + Sj("詰み");
    if (e.mateLengthKnown && e.matePlies > 0) text += " " + std::to_string(e.matePlies);
  } else {
    text = e.cp > 0 ? "+" + std::to_string(e.cp) : std::to_string(e.cp);
  }
  if (e.bound == ScoreBound::Lower) text += Sj("↑");
  if (e.bound == ScoreBound::Upper) text += Sj("↓");
  return text;
}

std::vector<AnalysisRow> AnalysisRows(const AnalysisState& state, const SearchRoot& root,
                                      MoveNotation notation) {
  std::vector<AnalysisRow> rows;
  const std::vector<UsiInfo>& lines = state.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const UsiInfo& info = lines[i];
    if (!info.HasLine()) continue;
    AnalysisRow row;
    row.multipv = static_cast<int>(i) + 1;
    row.eval = FromBlackSide(info.score, root.side);
    row.score = AnalysisScoreText(row.eval);
    const int depth = info.depth >= 0 ? info.depth : state.Depth();
    const int seldepth = info.seldepth >= 0 ? info.seldepth : state.SelDepth();
    if (depth >= 0)
      row.depth = std::to_string(depth) + (seldepth >= 0 ? "/" + std::to_string(seldepth) : "");
    const std::int64_t nodes = info.nodes >= 0 ? info.nodes : state.Nodes();
    if (nodes >= 0) row.nodes = std::to_string(nodes);
    const std::int64_t nps = info.nps >= 0 ? info.nps : state.Nps();
    if (nps >= 0) row.nps = std::to_string(nps);
    const int legal = LegalPrefix(root, info.pv);
    row.moves.assign(info.pv.begin(), info.pv.begin() + legal);
    row.pv = LineText(root, row.moves, 1000, notation);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tovu
