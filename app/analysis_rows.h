// What the analysis window (検討) shows of a search, one row per MultiPV
// line: the score from Black's side, depth/seldepth, nodes, speed and the
// line of play in the record's notation, and the moves to keep as a
// variation. Texts CP932.
#pragma once

#include <string>
#include <vector>

#include "engine/analysis_state.h"
#include "engine/evaluation.h"
#include "engine/search_root.h"

namespace tovu {

struct AnalysisRow {
  int multipv = 1;
  Evaluation eval;    // Black's side
  std::string score;  // "+123", "-45", "+詰み 7" (Black mates), "-詰み" (White mates)
  std::string depth;  // "12/20", "12", ""
  std::string nodes;  // "1234567", ""
  std::string nps;    // "850000", ""
  std::string pv;     // "▲７六歩△３四歩"
  std::vector<std::string> moves;  // USI, the legal prefix of the line
};

// The score as the window shows it.
std::string AnalysisScoreText(const Evaluation& e);

// The rows of the lines given so far, in MultiPV order; lines not yet
// given are left out. The lines of play are spelt in `notation`.
std::vector<AnalysisRow> AnalysisRows(const AnalysisState& state, const SearchRoot& root,
                                      MoveNotation notation = MoveNotation::Japanese);

}  // namespace tovu
