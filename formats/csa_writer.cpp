#include "formats/csa_writer.h"

#include "model/text.h"
#include "platform/file_writer.h"

namespace tovu {
namespace {

void AppendLine(std::string_view text, std::string& out, std::string_view eol) {
  out += text;
  out += eol;
}

char Digit(int d) {
  return static_cast<char>('0' + d);
}

void AppendSquare(int cell, std::string& out) {
  out += Digit(cell / 10 % 10);
  out += Digit(cell % 10);
}

// "$KEY:value" when the value is not empty.
void AppendHeader(std::string_view key, const std::string& value, std::string& out,
                  std::string_view eol) {
  if (value.empty()) return;
  out += key;
  out += value;
  out += eol;
}

// The program's date "1998/11/05(木) 10:00:00" as CSA writes it, without
// the weekday: "1998/11/05 10:00:00". Any other text stays as it is.
std::string CsaTime(const std::string& text) {
  const std::size_t open = text.find('(');
  if (open != 10 || text.size() < 12) return text;
  const std::size_t close = text.find(')', open);
  if (close == std::string::npos || close > open + 3) return text;
  return text.substr(0, open) + text.substr(close + 1);
}

// The start is the even setup with some pieces taken off and no piece in
// hand: the cells taken off, else false.
bool RemovedFromEven(const Position& pos, std::string& removed) {
  for (int c = HandBase; c < pos.handEnd; ++c)
    if (pos.cells[c] != 0) return false;
  for (int c = 11; c <= 99; ++c)
    if (IsSquare(c) && pos.cells[c] != InitialCells[c] && pos.cells[c] != 0) return false;
  // As handicaps are written: the rook and bishop first (PI82HI22KA), then
  // the smaller pieces, from the ninth file on.
  removed.clear();
  for (int kind : {Rook, Bishop, Gold, Silver, Knight, Lance, Pawn, King})
    for (int c = 99; c >= 11; --c)
      if (IsSquare(c) && pos.cells[c] == 0 && InitialCells[c] != 0 &&
          KindOf(InitialCells[c]) == kind) {
        AppendSquare(c, removed);
        removed += CsaPieceCode(kind);
      }
  return true;
}

void AppendHand(const Position& pos, Side side, std::string& out, std::string_view eol) {
  const HandCounts count = CountHand(pos, side);
  std::string line = side == Black ? "P+" : "P-";
  for (int kind = Rook; kind >= Pawn; --kind)
    for (int i = 0; i < count[kind]; ++i) {
      line += "00";
      line += CsaPieceCode(kind);
    }
  if (line.size() > 2) AppendLine(line, out, eol);
}

// A comment as "'*" lines, one a line of the comment.
void AppendCsaComment(const std::string* comment, std::string& out, std::string_view eol) {
  if (comment == nullptr) return;
  std::size_t start = 0;
  while (start < comment->size()) {
    std::size_t end = comment->find('\n', start);
    if (end == std::string::npos) end = comment->size();
    std::size_t stop = end;
    if (stop > start && (*comment)[stop - 1] == '\r') --stop;
    out += "'*";
    out.append(*comment, start, stop - start);
    out += eol;
    start = end + 1;
  }
}

}  // namespace

std::string_view CsaPieceCode(int kind) {
  static constexpr std::string_view codes[16] = {"",   "FU", "KY", "KE", "GI", "KI", "KA", "HI",
                                                 "OU", "TO", "NY", "NK", "NG", "",   "UM", "RY"};
  return kind >= 0 && kind < 16 ? codes[kind] : std::string_view();
}

std::string CsaMoveText(const MoveEntry& e) {
  std::string text(1, SideOf(e.piece) == Black ? '+' : '-');
  if (IsSquare(e.from))
    AppendSquare(e.from, text);
  else
    text += "00";
  AppendSquare(e.to & 0x7F, text);
  // The piece as it stands after the move.
  text += CsaPieceCode(KindOf(e.piece) | ((e.to & PromoteFlag) ? PromotedBit : 0));
  return text;
}

std::string_view CsaEndKeyword(int code) {
  switch (code) {
    case Resign:
      return "%TORYO";
    case Suspend:
      return "%CHUDAN";
    case Impasse:
      return "%JISHOGI";
    case Mated:
      return "%TSUMI";
    case Repetition:
      return "%SENNICHITE";
    case TimeLoss:
      return "%TIME_UP";
    case EnteringKing:
      return "%KACHI";
    case IllegalLoss:
      return "%ILLEGAL_MOVE";
    default:
      return {};
  }
}

void AppendCsaStart(const StartPosition& start, std::string& out, std::string_view eol) {
  std::string removed;
  if (RemovedFromEven(start.pos, removed)) {
    AppendLine("PI" + removed, out, eol);
  } else {
    for (int rank = 1; rank <= 9; ++rank) {
      std::string row = "P";
      row += Digit(rank);
      for (int file = 9; file >= 1; --file) {
        const PieceCode p = start.pos.cells[file * 10 + rank];
        if (p == 0) {
          row += " * ";
        } else {
          row += SideOf(p) == Black ? '+' : '-';
          row += CsaPieceCode(KindOf(p));
        }
      }
      AppendLine(row, out, eol);
    }
    AppendHand(start.pos, Black, out, eol);
    AppendHand(start.pos, White, out, eol);
  }
  AppendLine(start.sideToMove == Black ? "+" : "-", out, eol);
}

int AppendCsaMoves(const GameRecord& record, int first, int last, std::string& out,
                   std::string_view eol) {
  for (int n = first; n <= last; ++n) {
    const MoveEntry& e = record.entries[n];
    if (IsEndMarker(e.to)) {
      const std::string_view keyword = CsaEndKeyword(e.to);
      if (!keyword.empty()) AppendLine(keyword, out, eol);
      AppendCsaComment(record.CommentOf(n), out, eol);
      return n + 1;
    }
    AppendLine(CsaMoveText(e), out, eol);
    AppendLine("T" + std::to_string(e.seconds), out, eol);
    AppendCsaComment(record.CommentOf(n), out, eol);
  }
  return last + 1;
}

std::string CsaText(const Game& game, std::string_view eol) {
  const GameRecord& record = game.record;
  std::string out;
  out.reserve(512 + 16 * static_cast<std::size_t>(record.recordLength));
  AppendLine("V2.2", out, eol);
  AppendLine("N+" + record.blackName, out, eol);
  AppendLine("N-" + record.whiteName, out, eol);
  AppendHeader("$EVENT:", record.event, out, eol);
  AppendHeader("$START_TIME:", CsaTime(record.startTime), out, eol);
  AppendHeader("$END_TIME:", CsaTime(record.endTime), out, eol);
  AppendHeader("$OPENING:", record.opening, out, eol);
  AppendCsaStart(game.board.start, out, eol);
  AppendCsaComment(record.CommentOf(0), out, eol);
  AppendCsaMoves(record, 1, record.recordLength, out, eol);
  return out;
}

WriteResult WriteCsaFile(const Game& game, const std::string& path) {
  return WriteFileAtomically(path, CsaText(game, "\r\n"));
}

}  // namespace tovu
