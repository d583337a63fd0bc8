#include "formats/csa_reader.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "formats/csa_setup.h"
#include "model/legality.h"
#include "model/text.h"
#include "platform/file_reader.h"
#include "platform/file_writer.h"
#include "platform/text_lines.h"

namespace tovu {
namespace {

struct CsaCode {
  char text[3];
  int kind;
};
constexpr CsaCode kCodes[] = {
    {"FU", Pawn},         {"KY", Lance},         {"KE", Knight},         {"GI", Silver},
    {"KI", Gold},         {"KA", Bishop},        {"HI", Rook},           {"OU", King},
    {"TO", PromotedPawn}, {"NY", PromotedLance}, {"NK", PromotedKnight}, {"NG", PromotedSilver},
    {"UM", Horse},        {"RY", Dragon},
};

constexpr bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}
// Where a code of two capital letters stands in kKindOfCode.
constexpr int CodeIndex(char first, char second) {
  return (first - 'A') * 26 + (second - 'A');
}
// The kind of every code of two capitals, 0 for none: a move line's code is
// looked up at once rather than compared with each code in turn.
constexpr std::array<std::uint8_t, 26 * 26> MakeKindOfCode() {
  std::array<std::uint8_t, 26 * 26> kinds{};
  for (const CsaCode& c : kCodes)
    kinds[static_cast<std::size_t>(CodeIndex(c.text[0], c.text[1]))] =
        static_cast<std::uint8_t>(c.kind);
  return kinds;
}
constexpr auto kKindOfCode = MakeKindOfCode();

// End keywords and the end entries they give. TORYO, CHUDAN and SENNICHITE
// (over its first nine letters) are the standard ones; the others name ends
// the record has words for. Keywords without one (KACHI, HIKIWAKE, ...) end
// the reading without an entry.
struct EndKeyword {
  const char* word;
  int code;
};
constexpr EndKeyword kEndKeywords[] = {
    {"TORYO", Resign},    {"CHUDAN", Suspend}, {"SENNICHIT", Repetition},
    {"JISHOGI", Impasse}, {"TSUMI", Mated},    {"TIME_UP", TimeLoss},
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// `line` without the blanks at its end. (A loop of its own: the library's
// search for "not one of these" looks each byte up among them with a call.)
std::string_view WithoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

class CsaReader {
 public:
  CsaReader(Game& game, std::string& errorText) : game_(game), errorText_(errorText) {}

  // `unreadable` characters of the file became 〓 before the text was read.
  OpenResult Read(std::string_view text, int unreadable);
  const ReadNotes& notes() const { return notes_; }

 private:
  void Reset();
  // One line; false ends the reading.
  bool HandleLine(std::string_view line);
  // A line after the first game ended: counts the games that follow.
  void CountLaterGame(std::string_view line);
  // Counts a line that is neither blank, a remark nor one of a record's.
  void NoteLine(std::string_view line);
  // One statement of a line; `comma` receives where another one follows.
  bool HandleStatement(std::string_view line, std::size_t& comma);
  void ReadName(std::string_view line);
  void ReadHeader(std::string_view line);
  bool ReadEnd(std::string_view line);
  void ReadTime(std::string_view line);
  bool ReadMove(std::string_view line);
  void CommitStart();
  // The error of a move line or a position line, with why (CP932); false.
  bool Fail(std::string_view line, const std::string& reason);
  bool FailPosition(std::string_view line);
  bool Stop(const std::string& reason);

  Game& game_;
  std::string& errorText_;
  CsaSetup setup_;
  Side startSide_ = Black;
  bool sideGiven_ = false;
  bool started_ = false;  // the start position is fixed (a move or end was read)
  OpenResult result_ = Opened;
  ReadNotes notes_;
  bool recordLineSeen_ = false;
  int lineNumber_ = 0;
  bool firstGameOver_ = false;  // its reading ended without an error; the rest is only counted
  bool separatorSeen_ = false;  // a "/" line, and no line of a game after it yet
  int timeCutEntry_ = 0;        // the entry whose time was last held at the limit
};

void CsaReader::Reset() {
  Board& board = game_.board;
  board.InitPositions();
  board.sideToMove = Black;
  GameRecord& record = game_.record;
  record.ClearRecord();
  record.ClearHeader();
  record.handicap = Even;
  record.blackName.clear();
  record.whiteName.clear();
  errorText_.clear();
  notes_ = ReadNotes();
  recordLineSeen_ = false;
  lineNumber_ = 0;
  firstGameOver_ = separatorSeen_ = false;
  timeCutEntry_ = 0;
}

OpenResult CsaReader::Read(std::string_view text, int unreadable) {
  Reset();
  notes_.unreadableCharacters = unreadable;
  std::string copy;
  // One search of the whole text spares one of every line.
  const bool anyNul = text.find('\0') != std::string_view::npos;
  ForEachTextLine(text, [&](std::string_view line) {
    if (firstGameOver_) {
      CountLaterGame(line);
      return true;
    }
    if (anyNul && line.find('\0') != std::string_view::npos) {
      copy.assign(line);
      notes_.unreadableCharacters += ReplaceNulBytes(copy);
      line = copy;
    }
    if (HandleLine(line)) return true;
    if (result_ != Opened) return false;
    // Only the first game is read; the others of a file of several, each
    // after a "/" line, are counted so that the user hears of them.
    firstGameOver_ = true;
    separatorSeen_ = !line.empty() && line[0] == '/';
    return true;
  });
  if (result_ == Opened && !recordLineSeen_ && notes_.linesNotUnderstood > 0) {
    // Nothing of a record, however much text: no empty record is made of it.
    result_ = OpenedWithError;
    errorText_ = Sj("棋譜として読める行がありません。");
    notes_.noRecord = true;
    notes_.stopReason = errorText_;
  }
  CommitStart();
  game_.GoToStart();
  game_.record.changeCount = 0;
  return result_;
}

void CsaReader::NoteLine(std::string_view line) {
  ++lineNumber_;
  if (WithoutTrailingBlanks(line).empty()) return;
  switch (line[0]) {
    case '\'':
    case 'V':
      return;  // a remark, the format's version
    case 'N':
    case '$':
    case 'P':
    case '%':
    case '/':
    case '+':
    case '-':
    case 'T':
      recordLineSeen_ = true;
      return;
    default:
      ++notes_.linesNotUnderstood;
  }
}

void CsaReader::CountLaterGame(std::string_view line) {
  if (line.empty()) return;
  if (line[0] == '/') {
    separatorSeen_ = true;
  } else if (separatorSeen_ &&
             std::string_view("VN$P+-T%").find(line[0]) != std::string_view::npos) {
    ++notes_.gamesNotRead;
    separatorSeen_ = false;
  }
}

bool CsaReader::HandleLine(std::string_view line) {
  NoteLine(line);
  // A comma after a move or time starts another statement on the same line
  // (a comment after the comma ends it).
  for (;;) {
    std::size_t comma = std::string_view::npos;
    if (!HandleStatement(line, comma)) return false;
    if (comma == std::string_view::npos) return true;
    line = line.substr(comma + 1);
    if (!line.empty() && line[0] == '\'') return true;
  }
}

bool CsaReader::HandleStatement(std::string_view line, std::size_t& comma) {
  if (line.empty()) return true;
  switch (line[0]) {
    case '\'':
      return true;
    case 'N':
      ReadName(line);
      return true;
    case '$':
      ReadHeader(line);
      return true;
    case 'P':
      // Position lines after the first move cannot change the start.
      if (!started_ && !setup_.ReadLine(line)) return FailPosition(line);
      return true;
    case '%':
      return ReadEnd(line);
    case '/':
      return false;  // the next game of a file of several: only the first is read
    default:
      break;
  }
  std::string_view bare = WithoutTrailingBlanks(line);
  if (bare.size() == 1 && (bare[0] == '+' || bare[0] == '-')) {
    if (!started_) {
      startSide_ = line[0] == '+' ? Black : White;
      sideGiven_ = true;
    }
    return true;
  }
  if (line[0] != 'T' && line[0] != '+' && line[0] != '-') return true;  // V2.2 and the like

  // A move statement is a few bytes: a plain loop beats a call to memchr.
  std::size_t end = 0;
  while (end < line.size() && line[end] != ',') ++end;
  comma = end < line.size() ? end : std::string_view::npos;
  std::string_view first = line.substr(0, comma);
  if (first[0] == 'T') {
    ReadTime(first);
    return true;
  }
  return ReadMove(first);
}

void CsaReader::ReadName(std::string_view line) {
  if (line.size() < 2 || (line[1] != '+' && line[1] != '-')) return;
  const bool black = line[1] == '+';
  (black ? game_.record.blackName : game_.record.whiteName) = notes_.namesCut.Take(
      line.substr(2), NameBytes / 2 - 1, black ? Sj("先手") : Sj("後手"));  // 39 bytes
}

void CsaReader::ReadHeader(std::string_view line) {
  struct Key {
    std::string_view key;
    std::string GameRecord::*field;
    const std::string* label;  // the field's name in the cut warning
  };
  static const Key keys[] = {
      {"$EVENT:", &GameRecord::event, &Sj("棋戦")},
      {"$START_TIME:", &GameRecord::startTime, &Sj("開始日時")},
      {"$END_TIME:", &GameRecord::endTime, &Sj("終了日時")},
      {"$OPENING:", &GameRecord::opening, &Sj("戦型")},
  };
  for (const Key& k : keys)
    if (line.substr(0, k.key.size()) == k.key) {
      game_.record.*k.field =
          notes_.headerCut.Take(line.substr(k.key.size()), HeaderBytes - 1, *k.label);
      return;
    }
}

bool CsaReader::ReadEnd(std::string_view line) {
  std::string_view word = line.substr(1);
  for (const EndKeyword& k : kEndKeywords) {
    std::string_view w = k.word;
    if (word.substr(0, w.size()) == w) {
      CommitStart();
      if (game_.record.recordLength < MaxEntries)
        game_.StoreEntry(0, k.code, 0);
      else
        notes_.recordCut = true;  // no room for the end
      break;
    }
  }
  return false;
}

void CsaReader::ReadTime(std::string_view line) {
  // The consumed seconds of the move read last; fractions are dropped, and
  // blanks before the number are passed over as a decimal conversion does.
  std::size_t i = 1;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = i < line.size() && line[i] == '-';
  if (negative || (i < line.size() && line[i] == '+')) ++i;
  if (i >= line.size() || !IsDigit(line[i])) return;
  long long seconds = 0;
  for (; i < line.size() && IsDigit(line[i]); ++i)
    seconds = seconds < 1'000'000 ? seconds * 10 + (line[i] - '0') : seconds;
  int n = game_.record.recordLength;
  if (n < 1 || IsEndMarker(game_.record.entries[n].to)) return;
  if (negative) seconds = 0;
  if (seconds > MaxEntrySeconds && n != timeCutEntry_) {
    ++notes_.timesCut;
    timeCutEntry_ = n;
  }
  game_.record.entries[n].seconds = ClampSeconds(seconds);
}

bool CsaReader::ReadMove(std::string_view line) {
  const std::string& unreadable = Sj("指し手が読めません。");
  if (line.size() < 7 || !IsDigit(line[1]) || !IsDigit(line[2]) || !IsDigit(line[3]) ||
      !IsDigit(line[4]))
    return Fail(line, unreadable);
  int from = (line[1] - '0') * 10 + (line[2] - '0');
  int to = (line[3] - '0') * 10 + (line[4] - '0');
  int kind = CsaPieceKind(line.substr(5, 2));
  if (kind == 0 || !IsSquare(to) || (from != 0 && !IsSquare(from))) return Fail(line, unreadable);
  Side mover = line[0] == '+' ? Black : White;

  if (!started_) {
    // Without a side line the first move says who begins.
    if (!sideGiven_) startSide_ = mover;
    CommitStart();
  }
  Board& board = game_.board;
  if (game_.record.recordLength >= MaxEntries) {
    notes_.recordCut = true;
    return false;
  }
  if (mover != board.sideToMove) return Fail(line, Sj("手番が違います。"));

  int n = board.plyCount + 1;
  if (from == 0) {
    if (kind > Rook) return Fail(line, Sj("成駒は打てません。"));  // pieces are dropped unpromoted
  } else {
    // The code names the piece after the move: its promoted kind means the
    // move promotes.
    PieceCode p = board.slot[0].cells[from];
    if (p == 0 || SideOf(p) != mover) return Fail(line, Sj("その位置に動かせる駒がありません。"));
    if (KindOf(p) == kind) {
    } else if (!IsPromoted(p) && KindOf(p) != Gold && KindOf(p) != King &&
               (KindOf(p) | PromotedBit) == kind) {
      to |= PromoteFlag;
    } else {
      return Fail(line, Sj("駒の種類が違います。"));
    }
    kind = KindOf(p);
  }
  // The origin is a square or 00, never a designator word to resolve: the
  // move's text is needed only for a warning.
  const int played = game_.AppendRecordedMove(n, from, to, kind, 0, nullptr);
  if (played < 0)
    return Fail(line, from == 0 ? Sj("打つ駒が持駒にありません。") : LegalityText(CannotReach));
  // A move the rules refuse stays, with the same warning as in a text record.
  if (played > 0) WarnOfRuleViolation(game_.ui(), n, std::string(line));
  return true;
}

void CsaReader::CommitStart() {
  if (started_) return;
  started_ = true;
  Board& board = game_.board;
  if (setup_.Given()) {
    board.slot[0] = setup_.Layout();
  } else if (startSide_ == Black) {
    return;  // the even setup of the reset, Black first
  }
  board.sideToMove = startSide_;
  game_.CommitStartPosition(startSide_);
}

bool CsaReader::Fail(std::string_view line, const std::string& reason) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", game_.board.plyCount + 1);
  errorText_ = std::string(number) + Sj("手目") + ":\"" + CutToBytes(line, 250) + "\"";
  return Stop(reason);
}

bool CsaReader::FailPosition(std::string_view line) {
  errorText_ = "\"" + CutToBytes(line, 250) + "\"";
  return Stop(Sj("局面の行が正しくありません。"));
}

bool CsaReader::Stop(const std::string& reason) {
  result_ = OpenedWithError;
  notes_.stopLine = lineNumber_;
  notes_.stopReason = reason;
  return false;
}

}  // namespace

int CsaPieceKind(std::string_view code) {
  if (code.size() != 2 || !IsCapital(code[0]) || !IsCapital(code[1])) return 0;
  return kKindOfCode[CodeIndex(code[0], code[1])];
}

namespace {
OpenResult ReadText(Game& game, std::string_view cp932Text, int unreadable, std::string& errorText,
                    ReadNotes* notes) {
  CsaReader reader(game, errorText);
  const OpenResult result = reader.Read(cp932Text, unreadable);
  WarnOfReadNotes(game.ui(), reader.notes());
  if (notes != nullptr) *notes = reader.notes();
  return result;
}
}  // namespace

OpenResult ReadCsaText(Game& game, std::string_view cp932Text, std::string& errorText,
                       ReadNotes* notes) {
  return ReadText(game, cp932Text, 0, errorText, notes);
}

OpenResult ReadCsaFile(Game& game, const std::string& path, std::string& errorText,
                       ReadNotes* notes, Pipes pipes) {
  std::string bytes;
  std::string reason;
  if (!ReadWholeFile(path, bytes, &reason, pipes)) return CannotRead(reason, errorText, notes);
  return ReadCsaFileBytes(game, bytes, errorText, notes);
}

OpenResult ReadCsaFileBytes(Game& game, std::string_view bytes, std::string& errorText,
                            ReadNotes* notes) {
  int unreadable = 0;
  const std::string text = FileTextToCp932(bytes, &unreadable);
  return ReadText(game, text, unreadable, errorText, notes);
}

}  // namespace tovu
