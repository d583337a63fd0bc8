// English move texts and the English record.
#include <cstdio>

#include "formats/english.h"
#include "formats/export_lines.h"
#include "formats/vocabulary.h"
#include "model/designator.h"
#include "platform/file_writer.h"

namespace tovu {
namespace {

constexpr const char* kMoveLetters[16] = {"",  "P",  "L",  "N",  "S",  "G", "B",  "R",
                                          "K", "+P", "+L", "+N", "+S", "",  "+B", "+R"};
constexpr const char* kBoardLetters[16] = {"",  "P",  "L",  "N",  "S",  "G", "B",  "R",
                                           "K", "P+", "L+", "N+", "S+", "",  "B+", "R+"};

const char* EnglishEndWord(int code) {
  switch (code) {
    case Resign:
      return "resigns";
    case Suspend:
      return "quit";
    case Impasse:
      return "jishogi";
    case Mated:
      return "mated";
    case Repetition:
      return "sennichite";
    case TimeLoss:
      return "time out";
    default:
      return "";
  }
}

constexpr int kTextsPerLine = 8;

// Numbers every move pair, as chess records do; a White first move gets
// "  1. ..." in front of it.
void WriteChessNumbered(const Game& game, std::string& out) {
  const GameRecord& r = game.record;
  const Side first = game.board.start.sideToMove;
  int texts = 0;
  char number[16];
  for (int i = 1; i <= r.recordLength; ++i) {
    const Side mover = (i % 2 == 1) ? first : OtherSide(first);
    if (i == 1 && first == White) {
      out += "  1. ...   ";
      ++texts;
    }
    if (mover == Black) {
      std::snprintf(number, sizeof number, "%3d.", i / 2 + 1);
      out += number;
    }
    out += EnglishMoveText(game, i, 7);
    if (++texts >= kTextsPerLine) {
      out += kCrLf;
      texts = 0;
    }
    if (const std::string* c = r.CommentOf(i)) {
      if (texts > 0) out += kCrLf;
      AppendStarredComment(*c, out);
      texts = 0;
    }
  }
  if (texts > 0) out += kCrLf;
}

// Numbers every move, in columns of ten characters; a text that runs past
// its column pushes the next number right and narrows it by one.
void WriteShogiNumbered(const Game& game, std::string& out) {
  const GameRecord& r = game.record;
  int column = 0;
  std::size_t lineStart = out.size();
  char number[16];
  for (int i = 1; i <= r.recordLength; ++i) {
    const std::size_t used = out.size() - lineStart;
    const std::size_t columnStart = static_cast<std::size_t>(column) * 10;
    const bool overrun = used > columnStart;
    if (!overrun) out.append(columnStart - used, ' ');
    std::snprintf(number, sizeof number, overrun && i < 100 ? "%2d." : "%3d.", i);
    out += number;
    out += EnglishMoveText(game, i, 0);
    if (++column < kTextsPerLine) {
      out += ' ';
    } else {
      out += kCrLf;
      column = 0;
      lineStart = out.size();
    }
    if (const std::string* c = r.CommentOf(i)) {
      if (column > 0) out += kCrLf;
      AppendStarredComment(*c, out);
      column = 0;
      lineStart = out.size();
    }
  }
  if (column > 0) out += kCrLf;
}

}  // namespace

const char* EnglishMoveLetters(int kind) {
  return kind >= 0 && kind < 16 ? kMoveLetters[kind] : "";
}
const char* EnglishBoardLetters(int kind) {
  return kind >= 0 && kind < 16 ? kBoardLetters[kind] : "";
}

std::string EnglishSquare(int d) {
  if (!IsSquare(d)) return "";
  char text[16];  // room for any int, though a square has one digit
  std::snprintf(text, sizeof text, "%d%c", d / 10, static_cast<char>('a' + d % 10 - 1));
  return text;
}

std::string EnglishMoveText(const Game& game, int n, int width) {
  return EnglishMoveText(game.record, n, width);
}

std::string EnglishMoveText(const GameRecord& record, int n, int width) {
  const MoveEntry& e = record.entries[static_cast<std::size_t>(n)];
  std::string text;
  if (IsEndMarker(e.to)) {
    text = EnglishEndWord(e.to);
  } else {
    const bool drop = !IsSquare(e.from);
    text = EnglishMoveLetters(KindOf(e.piece));
    // The origin is named only when another piece of the kind could have gone there.
    if (!drop && (e.designator & 0x3F) >= Forward) text += EnglishSquare(e.from);
    text += drop ? "*" : (e.captured != 0 ? "x" : "-");
    text += EnglishSquare(e.to & 0x7F);
    if (e.to & PromoteFlag) {
      text += '+';
    } else if (e.designator & NoPromotionFlag) {
      text += '=';
    }
  }
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.append(static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string MarkedEnglishMoveText(const GameRecord& record, int n, int markSet, int width) {
  const MoveEntry& e = record.entries[static_cast<std::size_t>(n)];
  std::string text = SideMark(markSet, SideOf(e.piece)) + EnglishMoveText(record, n, 0);
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.append(static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

void BuildEnglishRecordText(const Game& game, std::string& out) {
  const GameRecord& r = game.record;
  const Board& b = game.board;
  if (r.handicap > 0) {
    out += "Handicap: ";
    out += HandicapEnglishName(r.handicap);
    out += kCrLf;
  }
  if (b.startIsCustom) {
    WriteEnglishDiagram(game, b.start.pos, false, false, out);
    if (b.start.sideToMove == Black && r.handicap > 0) {
      out += "Black to Move";
      out += kCrLf;
    } else if (b.start.sideToMove == White && r.handicap == 0) {
      out += "White to Move";
      out += kCrLf;
    }
  }
  if (!r.blackName.empty()) out += "Black: " + r.blackName + kCrLf;
  if (!r.whiteName.empty()) out += "White: " + r.whiteName + kCrLf;
  out += kCrLf;
  if (const std::string* c = r.CommentOf(0)) AppendStarredComment(*c, out);
  if (game.settings.englishNumbering == ShogiNumbering) {
    WriteShogiNumbered(game, out);
  } else {
    WriteChessNumbered(game, out);
  }
  out += kCrLf;
}

WriteResult WriteEnglishRecordFile(const Game& game, const std::string& path) {
  std::string text;
  BuildEnglishRecordText(game, text);
  return WriteFileAtomically(path, text);
}

}  // namespace tovu
