#include "formats/tov_writer.h"

#include <cstdio>

#include "formats/file_writer.h"
#include "formats/move_text.h"
#include "formats/start_diagram.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {
namespace {

// The side that made entry k: the first mover for odd k.
Side SideOfMove(const Game& game, int k) {
  Side first = game.board.start.sideToMove;
  return k % 2 == 1 ? first : OtherSide(first);
}

void AppendLabelled(const std::string& label, const std::string& value, std::string& out) {
  if (value.empty()) return;
  out += label;
  out += value;
  out += '\n';
}

// Everything but the first three lines, shared by the file and the clipboard.
void AppendTovBody(const Game& game, std::string& out) {
  const GameRecord& record = game.record;
  AppendHeaderLines(game, out);
  out += Sj("手合割：") + HandicapName(record.handicap) + "\n";
  if (game.board.startIsCustom) AppendStartDiagram(game.board.start, record.handicap, out);
  out += NameLine(game, Black) + "\n";
  out += NameLine(game, White) + "\n";
  out += Sj("手数----指手---------消費時間--") + "\n";
  AppendCommentLines(record.CommentOf(0), out);
  char number[16];
  for (int i = 1; i <= record.recordLength; ++i) {
    std::snprintf(number, sizeof number, "%4d ", i);
    out += number;
    out += TovMoveText(record, i, 0, 12);
    out += " (";
    out += TimeText(record, i);
    out += ")\n";
    AppendCommentLines(record.CommentOf(i), out);
  }
  out += '\n';
  std::string closing = ClosingLine(game);
  if (!closing.empty()) out += closing + "\n";
}

std::string TitleLine() {
  return "# ----  Tovu for Windows95 V3.44 " + Sj("棋譜ファイル") + "  ----\n";
}

}  // namespace

void AppendHeaderLines(const Game& game, std::string& out) {
  const GameRecord& record = game.record;
  AppendLabelled(Sj("開始日時："), record.startTime, out);
  AppendLabelled(Sj("終了日時："), record.endTime, out);
  AppendLabelled(Sj("表題："), record.title, out);
  AppendLabelled(Sj("棋戦："), record.event, out);
  AppendLabelled(Sj("戦型："), record.opening, out);
  for (int f = 0; f < UserFieldCount; ++f) {
    const std::string& name = game.settings.userFieldNames[f];
    if (name.empty() || record.userValue[f].empty()) continue;
    out += name + Sj("：") + record.userValue[f] + "\n";
  }
}

void AppendCommentLines(const std::string* comment, std::string& out) {
  if (comment == nullptr || comment->empty()) return;
  std::size_t start = 0;
  while (start < comment->size()) {
    std::size_t end = comment->find('\n', start);
    if (end == std::string::npos) end = comment->size();
    out += '*';
    out.append(*comment, start, end - start);
    out += '\n';
    start = end + 1;
  }
}

std::string ClosingLine(const Game& game) {
  const GameRecord& record = game.record;
  int n = record.recordLength;
  if (n <= 0) return std::string();
  int code = record.entries[n].to;
  if (code != Resign && code != Impasse && code != Mated && code != Repetition && code != TimeLoss)
    return std::string();
  char played[32];
  std::snprintf(played, sizeof played, "%d", n - 1);
  std::string line = Sj("まで") + played + Sj("手で");
  switch (code) {
    case Impasse:
      line += Sj("持将棋");
      break;
    case Mated:
      line += Sj("詰み");
      break;
    case Repetition:
      line += Sj("千日手");
      break;
    default:  // resignation and loss on time: the maker of the last move wins
      line += SideWord(SideOfMove(game, n - 1), record.handicap) + Sj("手の勝ち");
      break;
  }
  return line;
}

std::string NameLine(const Game& game, Side side) {
  const GameRecord& record = game.record;
  const std::string& name = side == Black ? record.blackName : record.whiteName;
  return SideWord(side, record.handicap) + Sj("手：") + name;
}

std::string TimeText(const GameRecord& record, int n) {
  int own = record.entries[n].seconds;
  int total = 0;
  for (int k = n; k >= 1; k -= 2) total += record.entries[k].seconds;
  char text[48];
  std::snprintf(text, sizeof text, "%2d:%02d/%02d:%02d:%02d", own / 60, own % 60,
                total / 3600 % 100, total / 60 % 60, total % 60);
  return text;
}

std::string TovFileText(const Game& game, const std::string& path, bool rotated) {
  std::string out = TitleLine();
  // Paths are UTF-8 on this system; the record is CP932.
  out += Sj("# ファイル名：") + FileTextToCp932(path) + "\n";
  if (rotated) out += Sj("盤面回転") + "\n";
  AppendTovBody(game, out);
  return out;
}

int WriteTovFile(Game& game, const std::string& path, bool rotated) {
  int result = WriteFileAtomically(path, ToCrLf(TovFileText(game, path, rotated)));
  if (result == WriteOk) game.record.changeCount = 0;
  return result;
}

void BuildTovText(const Game& game, std::string& buffer) {
  std::string text = TitleLine();
  AppendTovBody(game, text);
  buffer += ToCrLf(text);
}

}  // namespace tovu
