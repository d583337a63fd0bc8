// The analysis of a record's current line, move by move: every position
// from the start to the last move is searched, and each move played is
// measured against the engine's best move there: how much the evaluation
// dropped for the side that made it, and whether that makes it a mistake.
// The results go into the moves' comments as the lines other KIF readers
// show: "#評価値=123", "#読み筋=▲７六歩△３四歩...", and "#悪手" on a
// mistake.
#pragma once

#include <string>
#include <vector>

#include "engine/position_analysis.h"
#include "engine/search_root.h"
#include "model/game.h"

namespace tovu {

// A drop of this many centipawns or more makes a move a mistake, unless
// the caller sets another.
inline constexpr int DefaultMistakeThreshold = 300;

// Beyond this many centipawns either way a game counts as decided: drops
// are measured with both evaluations held within it, so that the noise of
// two searches in a won (or lost) game makes no mistakes.
inline constexpr int DecidedValue = 2000;

struct MoveAssessment {
  bool known = false;  // both positions have an evaluation
  bool best = false;   // the move played is the engine's best move
  int drop = 0;        // how much worse it left the mover than the best (0 for the best)
  bool mistake =
      false;  // the drop, both evaluations held within DecidedValue, reached the threshold
};

class RecordAnalysis {
 public:
  explicit RecordAnalysis(const Game& game);

  // The moves of the current line that replay (an end entry, or a move the
  // position cannot carry, ends it); positions 0..LastMove() are analysed.
  int LastMove() const { return static_cast<int>(roots_.size()) - 1; }
  const SearchRoot& Root(int n) const { return roots_[static_cast<std::size_t>(n)]; }
  // The USI text of move n (1..LastMove()).
  const std::string& Played(int n) const { return played_[static_cast<std::size_t>(n)]; }
  // Move n as the record writes it with its side mark ("▲７六歩").
  std::string PlayedText(int n) const;

  void Set(int n, PositionAnalysis analysis) {
    results_[static_cast<std::size_t>(n)] = std::move(analysis);
  }
  const PositionAnalysis& At(int n) const { return results_[static_cast<std::size_t>(n)]; }

  // Move n against the best move of the position before it.
  MoveAssessment Assess(int n, int threshold = DefaultMistakeThreshold) const;

 private:
  std::vector<SearchRoot> roots_;
  std::vector<std::string> played_;  // [0] unused
  std::vector<std::string> playedText_;
  std::vector<PositionAnalysis> results_;
};

// The comment lines of one position's analysis (CP932, each ended by "\n"):
// "#評価値=N" from Black's side, or "#詰み=先手勝ち:N手" for a mate;
// "#読み筋=" with the first line's moves (at most `pvMoves`), "#深さ=N",
// and "#エンジン=NAME" when a name is given. Empty when nothing is known.
std::string AnalysisCommentLines(const PositionAnalysis& analysis, const SearchRoot& root,
                                 const std::string& engineName, std::size_t pvMoves = 20);

// `comment` without the lines an earlier analysis wrote (the mistake mark
// "#悪手" among them), with `lines` after
// the rest.
std::string ReplaceAnalysisLines(const std::string& comment, const std::string& lines);

// Writes the lines of position n, if it was analysed, into the comment of
// its entry (the start's into the start comment), and the line "#悪手"
// when move n is a mistake at `threshold` (the position before it must
// have been analysed for that). False when the comment store refused it
// (the comment is then as it was).
bool WriteAnalysisComment(Game& game, const RecordAnalysis& analysis, int n,
                          const std::string& engineName, int threshold = DefaultMistakeThreshold);

// Writes every analysed position's lines. Returns the number of positions
// whose lines could not be stored (the comment store is full); the record
// counts as modified.
int WriteAnalysisComments(Game& game, const RecordAnalysis& analysis, const std::string& engineName,
                          int threshold = DefaultMistakeThreshold);

}  // namespace tovu
