#include "formats/to2_writer.h"

#include <cstdio>

#include "formats/file_writer.h"
#include "formats/move_text.h"
#include "formats/start_diagram.h"
#include "formats/tov_writer.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {
namespace {

constexpr int CellBytes = 12;  // the column width of the marked styles

void AppendTo2Text(const Game& game, std::string& out, bool rotatedLine, bool clipboard) {
  const GameRecord& record = game.record;
  const Settings& settings = game.settings;
  if (rotatedLine) out += Sj("盤面回転") + "\n";
  AppendHeaderLines(game, out);
  if (record.handicap > 0) out += Sj("手合割：") + HandicapName(record.handicap) + "\n";
  bool hasBlack = !record.blackName.empty();
  bool hasWhite = !record.whiteName.empty();
  if (game.board.startIsCustom) {
    if (hasWhite) out += NameLine(game, White) + "\n";
    AppendStartDiagram(game.board.start, record.handicap, out);
    if (hasBlack) out += NameLine(game, Black) + "\n";
  } else {
    if (hasBlack) out += NameLine(game, Black) + "\n";
    if (hasWhite) out += NameLine(game, White) + "\n";
  }
  out += '\n';
  AppendCommentLines(record.CommentOf(0), out);

  const int style = settings.to2Style;
  const int k = settings.to2Columns > 0 ? settings.to2Columns : 1;
  const bool privateMarks =
      clipboard ? settings.privateCharClipboard != 0 : settings.privateCharFile != 0;
  const int markSet = (style == To2MarkedDown ? 2 : 1) + (privateMarks ? 2 : 0);
  // Without rule checking a traditional text may not resolve on reading, so
  // the file keeps the origin square.
  const bool marked = style == To2MarkedUp || style == To2MarkedDown;
  const bool tovForm = marked && !clipboard && !settings.ruleCheck;
  const int n = record.recordLength;
  int column = 1;
  std::size_t lineStart = out.size();
  auto endLine = [&] {
    out += '\n';
    column = 1;
    lineStart = out.size();
  };
  char number[16];
  for (int i = 1; i <= n; ++i) {
    std::uint8_t to = record.entries[i].to;
    if (IsEndMarker(to)) {
      if (!clipboard) {
        if (column != 1) endLine();
        break;
      }
      if (to != Suspend) {
        endLine();
        break;
      }
    }
    if (!marked) {
      std::snprintf(number, sizeof number, "%3d ", i);
      out += number;
      if (style == To2Classic)
        out += TovMoveText(record, i, 0, clipboard ? 0 : 12);
      else
        out += To2MoveText(record, i, InRecord, 0, 10);
      if (i % k != 0 && i != n) out += ' ';
    } else {
      std::size_t want = static_cast<std::size_t>(column - 1) * CellBytes;
      std::size_t length = out.size() - lineStart;
      if (length < want) out.append(want - length, ' ');
      out += tovForm ? TovMoveText(record, i, markSet, 0)
                     : To2MoveText(record, i, InRecord, markSet, 0);
    }
    ++column;
    if (column > k || i == n) endLine();
    const std::string* comment = record.CommentOf(i);
    if (comment != nullptr && !comment->empty()) {
      if (column > 1) endLine();
      AppendCommentLines(comment, out);
      lineStart = out.size();
      column = 1;
    }
  }
  out += '\n';
  std::string closing = ClosingLine(game);
  if (!closing.empty()) out += closing + "\n";
}

}  // namespace

void WriteTo2Body(const Game& game, std::string& out, bool rotated, bool forMail) {
  AppendTo2Text(game, out, rotated && !forMail, false);
}

int WriteTo2File(Game& game, const std::string& path, bool rotated) {
  std::string text;
  WriteTo2Body(game, text, rotated, false);
  int result = WriteFileAtomically(path, ToCrLf(text));
  if (result == WriteOk) game.record.changeCount = 0;
  return result;
}

void BuildTo2Text(const Game& game, std::string& buffer) {
  std::string text;
  AppendTo2Text(game, text, false, true);
  buffer += ToCrLf(text);
}

}  // namespace tovu
