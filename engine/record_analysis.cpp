#include "engine/record_analysis.h"

#include <algorithm>

#include "formats/analysis_comment.h"
#include "formats/ki2_words.h"
#include "formats/ki2_writer.h"
#include "formats/usi_text.h"
#include "model/text.h"

namespace tovu {
namespace {

// Lines an analysis writes start with one of these.
bool IsAnalysisLine(std::string_view line) {
  for (const std::string* key :
       {&Sj("#評価値="), &Sj("#読み筋="), &Sj("#詰み="), &Sj("#深さ="), &Sj("#エンジン=")}) {
    if (line.substr(0, key->size()) == *key) return true;
  }
  // The mistake mark is a whole line: a remark of the user's starting so stays.
  return line == Sj("#悪手");
}

}  // namespace

RecordAnalysis::RecordAnalysis(const Game& game) {
  // The moves that replay are those the position line of the whole record holds.
  const int last = RootAt(game, game.record.recordLength).moves;
  const GameRecord& record = game.record;
  const Ki2Codes codes = Ki2CodesOf(record, game.board.start.pos, 1, last);
  roots_.reserve(static_cast<std::size_t>(last) + 1);
  played_.resize(static_cast<std::size_t>(last) + 1);
  playedText_.resize(static_cast<std::size_t>(last) + 1);
  results_.resize(static_cast<std::size_t>(last) + 1);
  for (int n = 0; n <= last; ++n) {
    roots_.push_back(RootAt(game, n));
    if (n == 0) continue;
    const std::size_t i = static_cast<std::size_t>(n);
    played_[i] = UsiMoveText(record.entries[n]);
    playedText_[i] = Ki2MoveText(record, n, codes.code[i], codes.readable[i]);
  }
}

std::string RecordAnalysis::PlayedText(int n) const {
  return playedText_[static_cast<std::size_t>(n)];
}

MoveAssessment RecordAnalysis::Assess(int n, int threshold) const {
  MoveAssessment m;
  if (n < 1 || n > LastMove()) return m;
  const PositionAnalysis& before = At(n - 1);
  const PositionAnalysis& after = At(n);
  m.best = before.done && before.bestMove == Played(n);
  if (!before.eval.known || !after.eval.known) return m;
  m.known = true;
  const Side mover = Root(n - 1).side;
  // The engine's own move loses nothing: what differs then is only the
  // noise of two searches.
  const int was = ValueFor(before.eval, mover), is = ValueFor(after.eval, mover);
  m.drop = m.best ? 0 : was - is;
  auto held = [](int v) { return std::clamp(v, -DecidedValue, DecidedValue); };
  m.mistake = !m.best && held(was) - held(is) >= threshold;
  return m;
}

std::string AnalysisCommentLines(const PositionAnalysis& a, const SearchRoot& root,
                                 const std::string& engineName, std::size_t pvMoves) {
  std::string lines;
  if (a.eval.known) {
    if (a.eval.mate) {
      lines += Sj("#詰み=") + (a.eval.mateSign > 0 ? Sj("先手勝ち") : Sj("後手勝ち"));
      if (a.eval.mateLengthKnown && a.eval.matePlies > 0)
        lines += ":" + std::to_string(a.eval.matePlies) + Sj("手");
      lines += "\n";
    } else {
      lines += Sj("#評価値=") + std::to_string(a.eval.cp) + "\n";
    }
  }
  const std::string pv = LineText(root, a.pv, pvMoves);
  if (!pv.empty()) lines += Sj("#読み筋=") + pv + "\n";
  if (lines.empty()) return lines;
  if (a.depth >= 0) lines += Sj("#深さ=") + std::to_string(a.depth) + "\n";
  if (!engineName.empty()) lines += Sj("#エンジン=") + engineName + "\n";
  return lines;
}

std::string ReplaceAnalysisLines(const std::string& comment, const std::string& lines) {
  std::string kept;
  std::size_t start = 0;
  while (start < comment.size()) {
    std::size_t end = comment.find('\n', start);
    if (end == std::string::npos) end = comment.size();
    const std::string_view line(comment.data() + start, end - start);
    if (!IsAnalysisLine(line)) {
      kept.append(line);
      kept += '\n';
    }
    start = end + 1;
  }
  return kept + lines;
}

bool WriteAnalysisComment(Game& game, const RecordAnalysis& analysis, int n,
                          const std::string& engineName, int threshold) {
  GameRecord& record = game.record;
  const PositionAnalysis& a = analysis.At(n);
  if (!a.done) return true;
  std::string lines = AnalysisCommentLines(a, analysis.Root(n), engineName);
  if (lines.empty()) return true;
  const std::string moreLines = analysis.Assess(n, threshold).mistake ? MistakeLine() : "";
  const std::string* old = record.CommentOf(n);
  const std::string before = old != nullptr ? *old : std::string();
  std::string text = ReplaceAnalysisLines(before, lines + moreLines);
  // A long line of play is shortened rather than the comment refused.
  for (std::size_t moves = 16; text.size() > MaxCommentBytes && moves > 0; moves /= 2) {
    lines = AnalysisCommentLines(a, analysis.Root(n), engineName, moves);
    text = ReplaceAnalysisLines(before, lines + moreLines);
  }
  if (text.size() > MaxCommentBytes) return false;
  record.DeleteComment(n);
  if (record.AddComment(n, text) == CommentStored) return true;
  if (!before.empty()) record.AddComment(n, before);
  return false;
}

int WriteAnalysisComments(Game& game, const RecordAnalysis& analysis, const std::string& engineName,
                          int threshold) {
  int refused = 0;
  for (int n = 0; n <= analysis.LastMove(); ++n)
    if (!WriteAnalysisComment(game, analysis, n, engineName, threshold)) ++refused;
  return refused;
}

}  // namespace tovu
