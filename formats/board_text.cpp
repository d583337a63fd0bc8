#include "formats/board_text.h"

#include "formats/export_template.h"
#include "shell/file_reader.h"
#include "formats/file_writer.h"
#include "formats/move_text.h"
#include "formats/start_diagram.h"
#include "model/text.h"

namespace tovu {
namespace {

// Longest file names of %" and the most the clipboard takes of such a file.
constexpr std::size_t kFileNameMax = 511;
constexpr std::size_t kClipboardNameMax = 200;
constexpr std::size_t kClipboardInsertMax = 4095;

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The mark set of a marked move text: ▲ and △ for an even 指し手表記, ▲ and ▽
// for an odd one, or the user-defined characters when the output uses them.
int MarkSetFor(const Game& game, int variant) {
  bool odd = game.settings.moveStyle % 2 == 1;
  int user = variant == BoardFileVariant ? game.settings.privateCharFile
                                         : game.settings.privateCharClipboard;
  return (user != 0 ? 3 : 1) + (odd ? 1 : 0);
}

bool DenForm(const Game& game) {
  return game.settings.moveStyle >= 2;
}

class BoardTemplate {
 public:
  BoardTemplate(Game& game, const DateAndTime& dateTime, int variant)
      : game_(game), dateTime_(dateTime), variant_(variant) {}

  std::string Run(std::string_view tmpl);

 private:
  bool File() const { return variant_ == BoardFileVariant; }
  // Writes what `code` stands for; false when the variant does not take it.
  bool Code(char code);
  void MoveText(int n, int sameMode, bool marked, bool noSame);
  void InsertFile(std::string_view& rest);
  void Refuse(std::string_view code);

  Game& game_;
  const DateAndTime& dateTime_;
  int variant_;
  std::string out_;
};

std::string BoardTemplate::Run(std::string_view tmpl) {
  while (!tmpl.empty()) {
    char c = tmpl[0];
    if (c != '%') {
      // Two-byte characters are copied whole.
      std::size_t len = IsLeadByte(static_cast<unsigned char>(c)) && tmpl.size() > 1 ? 2 : 1;
      out_.append(tmpl.substr(0, len));
      tmpl.remove_prefix(len);
      continue;
    }
    tmpl.remove_prefix(1);
    if (tmpl.empty()) break;  // a "%" at the very end stands for nothing
    char code = tmpl[0];
    if (code == '"') {
      tmpl.remove_prefix(1);
      InsertFile(tmpl);
      continue;
    }
    std::size_t len = IsLeadByte(static_cast<unsigned char>(code)) && tmpl.size() > 1 ? 2 : 1;
    if (len == 1 && Code(code)) {
      tmpl.remove_prefix(1);
      continue;
    }
    if (!File()) Refuse(tmpl.substr(0, len));
    tmpl.remove_prefix(len);
  }
  return ToCrLf(out_);
}

bool BoardTemplate::Code(char code) {
  const GameRecord& record = game_.record;
  const Board& board = game_.board;
  const int m = board.plyCount;
  // Codes told apart by case.
  switch (code) {
    case 'a':
    case 'A':
      MoveText(m, Caption, code == 'A', false);
      return true;
    case 'l':
    case 'L':
      MoveText(m, StandAlone, code == 'L', false);
      return true;
    case 'p':
    case 'P':
      if (m >= 2) MoveText(m - 1, StandAlone, code == 'P', true);
      return true;
    case 'f':
      out_ += record.recordName;
      return true;
    case 'F':
      if (!File()) return false;
      out_ += game_.settings.recordFolder + record.recordName;
      return true;
    case '*':
      if (const std::string* comment = record.CommentOf(m)) {
        std::size_t start = 0;
        while (start < comment->size()) {
          std::size_t end = comment->find('\n', start);
          if (end == std::string::npos) end = comment->size();
          out_ += '*';
          out_.append(*comment, start, end - start);
          out_ += '\n';
          start = end + 1;
        }
      }
      return true;
    case '{':
      if (!File()) return false;
      out_ += '{';
      return true;
    default:
      break;
  }
  switch (Lower(code)) {
    case 'd':
      WriteBoardDiagram(game_, out_);
      return true;
    case 'n':
      out_ += std::to_string(m);
      return true;
    case 'h':
    case 'o':
      if (!File()) return false;
      break;
    case 'c':
      out_ += '\n';
      return true;
    default:
      break;
  }
  return AppendRecordCode(game_, dateTime_, code, out_);
}

void BoardTemplate::MoveText(int n, int sameMode, bool marked, bool noSame) {
  if (n < 1 || n > game_.record.recordLength) return;
  int markSet = marked ? MarkSetFor(game_, variant_) : 0;
  if (DenForm(game_))
    out_ += To2MoveText(game_.record, n, sameMode, markSet, 0);
  else
    out_ += TovMoveText(game_.record, n, markSet, 0, noSame);
}

void BoardTemplate::InsertFile(std::string_view& rest) {
  std::size_t quote = rest.find('"');
  std::string_view name = rest.substr(0, quote);
  rest.remove_prefix(quote == std::string_view::npos ? rest.size() : quote + 1);
  std::size_t nameMax = File() ? kFileNameMax : kClipboardNameMax;
  std::string bytes;
  // The name is CP932 text; the file system takes UTF-8.
  if (name.size() > nameMax || !ReadWholeFile(Cp932ToUtf8(name), bytes)) {
    if (!File()) game_.ui().WarningSound();
    return;
  }
  if (!File()) bytes = CutToBytes(bytes, kClipboardInsertMax);  // whole characters only
  out_ += bytes;
}

void BoardTemplate::Refuse(std::string_view code) {
  std::string text = "%" + std::string(code) + Sj(" は、使用できません。");
  ErrorBox(game_.ui(), text, Sj("盤面書式エラー"));
}

}  // namespace

void WriteBoardDiagram(const Game& game, std::string& out) {
  static const char border[] = "+---------------------------+\n";
  const Position& pos = game.board.Work();
  const GameRecord& record = game.record;
  const bool handicap = record.handicap > 0;
  if (!record.whiteName.empty())
    out += (handicap ? Sj("上手：") : Sj("後手：")) + record.whiteName + "\n";
  out += HandLine(pos, White, record.handicap) + "\n";
  out += Sj("  ９ ８ ７ ６ ５ ４ ３ ２ １") + "\n";
  out += border;
  for (int rank = 1; rank <= 9; ++rank) out += DiagramRow(pos, rank) + "\n";
  out += border;
  if (!record.blackName.empty())
    out += (handicap ? Sj("下手：") : Sj("先手：")) + record.blackName + "\n";
  out += HandLine(pos, Black, record.handicap) + "\n";
}

std::string SideToMoveLine(const Game& game) {
  if (game.board.sideToMove == Black) return "";
  return (game.record.handicap > 0 ? Sj("上手番") : Sj("後手番")) + "\n";
}

void WriteBoardTemplate(Game& game, const DateAndTime& dateTime, int variant, std::string_view tmpl,
                        std::string& out) {
  out += BoardTemplate(game, dateTime, variant).Run(tmpl);
}

void WriteBoardTemplate(Game& game, const DateAndTime& dateTime, int variant, std::string& out) {
  std::string tmpl = game.settings.boardTemplate;  // a copy: the output may not alias it
  WriteBoardTemplate(game, dateTime, variant, tmpl, out);
}

int WriteBoardFile(Game& game, const DateAndTime& dateTime, const std::string& path) {
  std::string text;
  WriteBoardTemplate(game, dateTime, BoardFileVariant, text);
  text += ToCrLf(SideToMoveLine(game));
  return WriteFileAtomically(path, text);
}

void BuildBoardText(Game& game, const DateAndTime& dateTime, std::string& out) {
  WriteBoardTemplate(game, dateTime, BoardClipboardVariant, out);
  out += "\r\n";
  out += ToCrLf(SideToMoveLine(game));
}

}  // namespace tovu
