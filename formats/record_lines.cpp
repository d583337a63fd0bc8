#include "formats/record_lines.h"

#include <algorithm>
#include <cstdio>

#include "formats/analysis_comment.h"
#include "formats/english.h"
#include "formats/move_text.h"
#include "formats/time_text.h"
#include "model/text.h"

namespace tovu {
namespace {

// The 伝 form's designators are only known when the rule check ran.
bool UsesTo2Form(const Settings& settings) {
  return (settings.moveStyle == DenWhiteUp || settings.moveStyle == DenWhiteDown) &&
         settings.ruleCheck != 0;
}

}  // namespace

std::string RecordLineText(const Game& game, int n) {
  const GameRecord& record = game.record;
  const std::string* comment = record.CommentOf(n);
  // A move an analysis found a mistake shows "?" where others show "*".
  const char mark = comment == nullptr ? ' ' : n > 0 && CommentMarksMistake(*comment) ? '?' : '*';
  if (n == 0) return Sj(" ==") + mark + Sj("開始局面 ==    消費時間(1手/累積)");
  char number[8];
  std::snprintf(number, sizeof number, n < 1000 ? "%3d" : "%03d", n % 1000);
  const int markSet = MarksWhiteDown(game.settings.moveStyle) ? 2 : 1;
  std::string line = number;
  line += mark;
  const std::size_t moveStart = line.size();
  if (game.view.notation == MoveNotation::English) {
    // English writes a promotion as "+": a move with other choices says so
    // apart from its text.
    std::string text = MarkedEnglishMoveText(record, n, markSet, 0);
    if (record.variations.ChoiceCount(n) > 1) text += " (+)";
    text.resize(std::max<std::size_t>(text.size(), 16), ' ');
    return line + text + ' ' + MoveTimeText(record, n);
  }
  if (UsesTo2Form(game.settings))
    AppendTo2MoveText(record, n, InRecord, markSet, 16, line);
  else
    AppendTovMoveText(record, n, markSet, 16, false, line);
  line += ' ';
  if (record.variations.ChoiceCount(n) > 1) {
    // A move with other choices: "+" right after its text, in the first
    // blank of its padding (or the blank before the times), so that every
    // column stays where it is. No CP932 byte of a text is a blank.
    std::size_t end = line.size() - 1;
    while (end > moveStart && line[end - 1] == ' ') --end;
    line[end] = '+';
  }
  line += MoveTimeText(record, n);
  return line;
}

std::string RecordCaption(const GameRecord& record) {
  int moves = record.recordLength;
  if (moves > 0 && IsEndMarker(record.entries[moves].to)) --moves;
  return Sj("棋譜 ") + std::to_string(moves) + Sj("手");
}

bool RecordLineSelectable(const GameRecord& record, int line) {
  if (line < 0 || line > record.recordLength) return false;
  return !(line == record.recordLength && line > 0 && IsEndMarker(record.entries[line].to));
}

}  // namespace tovu
