#include "app/mate_report.h"

#include <algorithm>
#include <memory>

#include "app/panel_texts.h"
#include "engine/line_variation.h"
#include "engine/usi_move.h"
#include "formats/english.h"
#include "formats/move_text.h"
#include "formats/usi_text.h"
#include "model/legality.h"
#include "model/text.h"

namespace tovu {
namespace {

std::string Engine(const std::string& name) {
  return Sj("エンジン「") + name + Sj("」");
}

std::string Joined(const std::vector<std::string>& moves) {
  std::string text;
  for (const std::string& m : moves) text += (text.empty() ? "" : " ") + m;
  return text;
}

// The whole line played from the root leaves the side to move without a
// legal move, and that side is the one mated.
bool EndsInMate(const SearchRoot& root, const std::vector<std::string>& moves) {
  if (moves.size() % 2 == 0) return false;
  Position pos = root.pos;
  Side side = root.side;
  for (const std::string& text : moves) {
    Move m{};
    if (!IsLegalUsiMove(pos, side, text, &m)) return false;
    ApplyMoveQuiet(pos, m.from, m.to);
    side = OtherSide(side);
  }
  auto replies = std::make_unique<MoveList>();
  LegalMoves(pos, side, *replies);
  return replies->count == 0;
}

// The record's current line from `from` on continues with `moves`, the
// board stepped on to its end and put back: the record ends there.
int ExtendRecord(Game& game, const std::vector<std::string>& moves, std::size_t first) {
  GameRecord& record = game.record;
  const Board shown = game.board;
  while (game.board.plyCount < record.recordLength) {
    const int n = game.board.plyCount + 1;
    game.MakeMove(QuietMove, game.HandIndexFor(n), record.entries[n].to, Silent);
  }
  const int start = record.recordLength + 1;
  record.ReleaseCommentsFrom(start);
  for (std::size_t i = first; i < moves.size(); ++i) {
    Position& pos = game.board.slot[0];
    Move m{};
    if (game.board.plyCount + 1 > MaxEntries ||
        !IsLegalUsiMove(pos, game.board.sideToMove, moves[i], &m) ||
        game.AppendRecordedMove(game.board.plyCount + 1, m.from, m.to, KindOf(pos.cells[m.from]), 0,
                                nullptr) < 0)
      break;
  }
  game.board = shown;
  return record.recordLength >= start ? start : 0;
}

}  // namespace

int MateSearchMs(int seconds) {
  return std::clamp(seconds, kMateSecondsMin, kMateSecondsMax) * 1000;
}

bool MateTargetOnBoard(const Board& board) {
  const Side mated = OtherSide(board.sideToMove);
  const Position& pos = board.slot[0];
  for (int cell = 11; cell <= 99; ++cell)
    if (IsSquare(cell) && pos.cells[cell] != 0 && KindOf(pos.cells[cell]) == King &&
        SideOf(pos.cells[cell]) == mated)
      return true;
  return false;
}

SearchRoot MateSearchRoot(const Game& game) {
  return RootAt(game, game.board.plyCount);
}

std::string MatePositionText(const Game& game) {
  const int n = MateSearchRoot(game).moves;
  if (n <= 0) return Sj("開始局面　") + SideToMoveText(game);
  const Settings& s = game.settings;
  const int markSet = MarksWhiteDown(s.moveStyle) ? 2 : 1;
  // The record's own line text: its 伝 form needs the rule check's codes.
  const bool den = (s.moveStyle == DenWhiteUp || s.moveStyle == DenWhiteDown) && s.ruleCheck;
  // Standing alone, the move names its square even where the record says 同.
  const std::string move = game.view.notation == MoveNotation::English
                               ? MarkedEnglishMoveText(game.record, n, markSet, 0)
                           : den ? To2MoveText(game.record, n, StandAlone, markSet, 0)
                                 : TovMoveText(game.record, n, markSet, 0, true);
  return Sj("第") + std::to_string(n) + Sj("手 ") + move + Sj("まで　") + SideToMoveText(game);
}

std::string MateSearchingText(const std::string& engineName, int elapsed, int limit) {
  return Engine(engineName) + Sj("で詰みを探しています...(") + std::to_string(elapsed) + "/" +
         std::to_string(limit) + Sj("秒)");
}

MateReport ReportMateAnswer(const MateAnswer& answer, const SearchRoot& root,
                            const Settings& settings, const std::string& engineName, bool stopped,
                            MoveNotation notation) {
  MateReport report;
  switch (answer.outcome) {
    case MateOutcome::Mate: {
      const std::size_t given = answer.moves.size();
      const int plies = answer.plies > 0 ? answer.plies : static_cast<int>(given);
      // A line as long as the mate it names must end in mate; a mate score
      // with only the start of its line cannot be checked.
      if (given == 0 || (static_cast<int>(given) >= plies && !EndsInMate(root, answer.moves))) {
        report.headline = Engine(engineName) + Sj("の詰み手順は詰んでいません(") +
                          CutToBytes(Joined(answer.moves), 60) + Sj(")。");
        return report;
      }
      report.kind = MateReportKind::Mate;
      report.headline = std::to_string(plies) + Sj("手詰");
      if (static_cast<int>(given) < plies)
        report.headline += Sj("(手順は") + std::to_string(given) + Sj("手目まで)");
      report.moves = answer.moves;
      report.moveTexts = MateMoveTexts(root, answer.moves, settings, notation);
      for (const std::string& text : report.moveTexts) report.line += text;
      return report;
    }
    case MateOutcome::NoMate:
      if (stopped) break;
      report.kind = MateReportKind::NoMate;
      report.headline = Sj("不詰");
      return report;
    case MateOutcome::Timeout:
      if (stopped) break;
      report.kind = MateReportKind::Timeout;
      report.headline = Sj("制限時間内に詰みは見つかりませんでした。");
      return report;
    case MateOutcome::NotImplemented:
      report.kind = MateReportKind::NotImplemented;
      report.headline = Engine(engineName) + Sj("は詰み探索に対応していません。");
      return report;
    case MateOutcome::Failed:
      if (stopped) break;
      report.headline = Engine(engineName) + Sj("から詰み探索の答えがありませんでした。");
      return report;
  }
  report.kind = MateReportKind::Stopped;
  report.headline = Sj("探索を中止しました。");
  return report;
}

MateReport ReportMateRun(const MateSearchRun& run, const Settings& settings,
                         MoveNotation notation) {
  if (run.Failed() && !run.Answered()) {
    MateReport report;
    report.headline = run.FailureText();
    return report;
  }
  if (!run.Answered()) {
    MateReport report;
    report.kind = MateReportKind::Stopped;
    report.headline = Sj("探索を中止しました。");
    return report;
  }
  return ReportMateAnswer(run.Answer(), run.Root(), settings, run.Session().DisplayName(),
                          run.Cancelled(), notation);
}

std::vector<std::string> MateMoveTexts(const SearchRoot& root, const std::vector<std::string>& line,
                                       const Settings& settings, MoveNotation notation) {
  int first = 1;
  const auto played = PlayLine(root, line, line.size(), first);
  const GameRecord& record = played->record;
  const int markSet = MarksWhiteDown(settings.moveStyle) ? 2 : 1;
  const bool den = settings.moveStyle == DenWhiteUp || settings.moveStyle == DenWhiteDown;
  std::vector<std::string> texts;
  for (int n = first; n <= record.recordLength; ++n)
    texts.push_back(notation == MoveNotation::English ? MarkedEnglishMoveText(record, n, markSet, 0)
                    : den                             ? To2MoveText(record, n, InRecord, markSet, 0)
                                                      : TovMoveText(record, n, markSet, 0));
  return texts;
}

std::string MateLineText(const SearchRoot& root, const std::vector<std::string>& line,
                         const Settings& settings) {
  std::string text;
  for (const std::string& move : MateMoveTexts(root, line, settings)) text += move;
  return text;
}

int AddMateLine(Game& game, const SearchRoot& root, const std::vector<std::string>& moves) {
  const int n = root.moves;
  GameRecord& record = game.record;
  if (moves.empty() || n < 0 || n > record.recordLength ||
      RootAt(game, n).positionLine != root.positionLine)
    return 0;
  // The moves of the line the record plays already.
  std::size_t same = 0;
  while (same < moves.size() && n + 1 + static_cast<int>(same) <= record.recordLength &&
         UsiMoveText(record.entries[n + 1 + same]) == moves[same])
    ++same;
  int ply = 0;
  if (same == moves.size()) {
    ply = 0;
  } else if (n + static_cast<int>(same) == record.recordLength) {
    // The record ends on the line: the rest continues it.
    ply = ExtendRecord(game, moves, same);
    if (ply > 0) ++record.changeCount;
  } else {
    ply = AddLineAsVariation(game, n, moves);
  }
  if (ply > 0) {
    UiPort& ui = game.ui();
    ui.RefreshRecordWindow();
    ui.SetModified(true);
    ui.UpdateTitle();
  }
  return ply;
}

std::string MateLineAddedText(int ply) {
  if (ply <= 0) return Sj("この手順はすでに棋譜にあります。");
  return Sj("第") + std::to_string(ply) + Sj("手からの手順として棋譜に加えました。");
}

}  // namespace tovu
