// The window's mate search (詰み探索) without the window: the position it
// searches, the time it is given, what it shows of the engine's answer (the
// mating line in the notation of 指し手表記 with its length, 不詰, no mate in
// the time, or why the engine failed) and the mating line kept in the
// record. Texts CP932.
#pragma once

#include <string>
#include <vector>

#include "engine/mate_run.h"
#include "model/game.h"

namespace tovu {

// The time the search is offered with, and its bounds, in seconds.
inline constexpr int kMateSecondsDefault = 10;
inline constexpr int kMateSecondsMin = 1;
inline constexpr int kMateSecondsMax = 3600;
// The seconds asked for as the milliseconds of "go mate", within the bounds.
int MateSearchMs(int seconds);

// The position shown can be searched for a mate: the side that is not to
// move (the one to be mated) has its king on the board.
bool MateTargetOnBoard(const Board& board);
// The position shown, as the record's moves reach it (an edited start, a
// handicap and the line shown included).
SearchRoot MateSearchRoot(const Game& game);

// The position searched as the dialog names it: "開始局面　先手番", or
// "第140手 ▽６四玉まで　先手番" in the notation of 指し手表記.
std::string MatePositionText(const Game& game);

// The dialog's text while the engine searches, `elapsed` of `limit` seconds.
std::string MateSearchingText(const std::string& engineName, int elapsed, int limit);

enum class MateReportKind { Mate, NoMate, Timeout, NotImplemented, Stopped, Failed };

struct MateReport {
  MateReportKind kind = MateReportKind::Failed;
  std::string headline;  // "3手詰", "不詰", or the sentence that says what happened
  std::string line;      // Mate: "▲５二金打△同　玉▲５三金打"
  std::vector<std::string> moveTexts;  // Mate: the line's moves one by one
  std::vector<std::string> moves;      // Mate: the line in USI, what AddMateLine keeps
};

// The answer of the search from `root` as the dialog shows it, its moves
// in `notation`. A mating line that does not end in mate is the engine's
// failure.
MateReport ReportMateAnswer(const MateAnswer& answer, const SearchRoot& root,
                            const Settings& settings, const std::string& engineName, bool stopped,
                            MoveNotation notation = MoveNotation::Japanese);
// The same for a run that has answered or failed.
MateReport ReportMateRun(const MateSearchRun& run, const Settings& settings,
                         MoveNotation notation = MoveNotation::Japanese);

// `line` (USI) in the notation of 指し手表記: the 森 or 伝 form with ▲ and
// △ (or ▽), a move to the square of the one before it written 同.
std::string MateLineText(const SearchRoot& root, const std::vector<std::string>& line,
                         const Settings& settings);
// The same text move by move ("▲５二金打", "△同　玉", ...); in English
// notation "▲G*5b", "△Kx5b", ...
std::vector<std::string> MateMoveTexts(const SearchRoot& root, const std::vector<std::string>& line,
                                       const Settings& settings,
                                       MoveNotation notation = MoveNotation::Japanese);

// Keeps the mating line from `root` in the record: a new line after the
// move shown (the moves the record plays already are passed over, and
// nothing is added when the record has the whole line), or the record's
// continuation when it ends there. The board stays where it is; the record
// counts as modified. Returns the first ply added, or 0 for nothing (also
// when the record no longer leads to `root`).
int AddMateLine(Game& game, const SearchRoot& root, const std::vector<std::string>& moves);
// What the dialog says after AddMateLine gave `ply`.
std::string MateLineAddedText(int ply);

}  // namespace tovu
