#include "formats/kif_header.h"

#include "formats/start_diagram.h"
#include "formats/tov_writer.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {
namespace {

// A start the 手合割 line names: the even setup without the cells given
// (zero-terminated), no pieces in hand, the usual first mover. Only names
// that our reader sets up again are written; any other start is a diagram.
struct NamedSetup {
  const char* name;  // UTF-8
  int handicap;      // the setup it is based on
  unsigned char removed[4];
};
constexpr NamedSetup kNamedSetups[] = {
    {"平手", Even, {}},
    {"香落ち", LanceHandicap, {}},
    {"右香落ち", Even, {91}},
    {"角落ち", BishopHandicap, {}},
    {"飛車落ち", RookHandicap, {}},
    {"飛香落ち", RookLanceHandicap, {}},
    {"二枚落ち", TwoPieceHandicap, {}},
    {"四枚落ち", FourPieceHandicap, {}},
    {"六枚落ち", SixPieceHandicap, {}},
    {"八枚落ち", SixPieceHandicap, {31, 71}},
    {"十枚落ち", SixPieceHandicap, {31, 71, 41, 61}},
};

Position SetupOf(const NamedSetup& s) {
  Position pos = EmptyPosition();
  SetUpHandicap(pos, s.handicap);
  for (unsigned char cell : s.removed)
    if (cell != 0) RemovePiece(pos, cell);
  return pos;
}

const NamedSetup* FindNamedSetup(const StartPosition& start) {
  for (const NamedSetup& s : kNamedSetups) {
    const bool even = s.handicap == Even && s.removed[0] == 0;
    if (start.sideToMove != (even ? Black : White)) continue;
    if (PositionsEqual(start.pos, SetupOf(s))) return &s;
  }
  return nullptr;
}

void AppendLine(const std::string& text, std::string& out, std::string_view eol) {
  out += text;
  out += eol;
}

}  // namespace

std::string KifHandicapName(const StartPosition& start) {
  const NamedSetup* s = FindNamedSetup(start);
  return s != nullptr ? Utf8ToCp932(s->name) : std::string();
}

bool KifHandicapWords(const Game& game) {
  const NamedSetup* s = FindNamedSetup(game.board.start);
  if (s != nullptr) return s != &kNamedSetups[0];
  const int handicap = game.record.handicap;
  return handicap > Even && handicap < OtherHandicap;
}

void AppendKifDiagram(const StartPosition& start, bool handicapWords, std::string& out,
                      std::string_view eol) {
  static const char border[] = "+---------------------------+";
  const int words = handicapWords ? LanceHandicap : Even;  // which side words HandLine writes
  AppendLine(HandLine(start.pos, White, words), out, eol);
  AppendLine(Sj("  ９ ８ ７ ６ ５ ４ ３ ２ １"), out, eol);
  AppendLine(border, out, eol);
  for (int rank = 1; rank <= 9; ++rank) AppendLine(DiagramRow(start.pos, rank), out, eol);
  AppendLine(border, out, eol);
  AppendLine(HandLine(start.pos, Black, words), out, eol);
  // Always written: a reader without it would guess the first mover.
  AppendLine(SideWord(start.sideToMove, words) + Sj("手番"), out, eol);
}

void AppendKifHeader(const Game& game, std::string& out, std::string_view eol) {
  AppendHeaderLines(game, out, eol);
  for (const OtherHeader& h : game.record.otherHeaders)
    AppendLine(h.key + Sj("：") + h.value, out, eol);
  const std::string name = KifHandicapName(game.board.start);
  const bool handicapWords = KifHandicapWords(game);
  if (!name.empty())
    AppendLine(Sj("手合割：") + name, out, eol);
  else
    AppendKifDiagram(game.board.start, handicapWords, out, eol);
  const int words = handicapWords ? LanceHandicap : Even;
  AppendLine(SideWord(Black, words) + Sj("手：") + game.record.blackName, out, eol);
  AppendLine(SideWord(White, words) + Sj("手：") + game.record.whiteName, out, eol);
}

std::string KifClosingLine(const Game& game, int last) {
  const GameRecord& record = game.record;
  if (last < 1 || last > record.recordLength || !IsEndMarker(record.entries[last].to))
    return std::string();
  const int words = KifHandicapWords(game) ? LanceHandicap : Even;
  // The side to move at the end entry is the one who resigned, lost on time
  // or declared; the other made the last move.
  const Side mover = game.SideOfEntry(last);
  const std::string winner = SideWord(OtherSide(mover), words) + Sj("手の");
  std::string line = Sj("まで") + std::to_string(last - 1) + Sj("手で");
  switch (record.entries[last].to) {
    case Resign:
      return line + winner + Sj("勝ち");
    case Suspend:
      return line + Sj("中断");
    case Impasse:
      return line + Sj("持将棋");
    case Mated:
      return line + Sj("詰み");
    case Repetition:
      return line + Sj("千日手");
    case TimeLoss:
      return line + Sj("時間切れにより") + winner + Sj("勝ち");
    case EnteringKing:
      return line + SideWord(mover, words) + Sj("手の入玉勝ち");
    case IllegalLoss:
      return line + SideWord(mover, words) + Sj("手の反則負け");
    default:
      return std::string();
  }
}

std::string KifFileBytes(std::string_view cp932, KifEncoding encoding, std::string_view utf8Line,
                         std::string_view eol) {
  if (encoding == KifEncoding::ShiftJis) return std::string(cp932);
  std::string bytes(utf8Line);
  bytes += eol;
  bytes += Cp932ToUtf8(cp932);
  return bytes;
}

}  // namespace tovu
