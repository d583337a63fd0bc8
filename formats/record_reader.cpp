// The order in which a text record's lines are tried, the start position
// rules, and reading a whole text or file.
#include "formats/record_reader.h"

#include <cstring>
#include <utility>

#include "formats/line_scan.h"
#include "formats/vocabulary.h"
#include "model/text.h"
#include "model/variations.h"
#include "platform/file_reader.h"
#include "platform/file_writer.h"
#include "platform/text_lines.h"

namespace tovu {

namespace {
// A line that begins a record's moves: its first word starts with a side
// mark, or it reads as "%3d %12s". Full-width spaces before a mark count as
// spaces too, since the compact line skips them and plays the move.
bool LooksLikeMoveLine(const char* line) {
  const char* mark = scan::SkipSpaces(line);
  while (scan::StartsWith(mark, Sj("　"))) mark += 2;
  if (SideMarkLength(mark) > 0) return true;
  int n = 0;
  const char* p = scan::ScanInt(line, 3, n);
  return p != nullptr && *scan::SkipSpaces(p) != '\0';
}

// A line of white space alone (full-width spaces too).
bool IsBlank(const char* line) {
  for (const char* p = scan::SkipSpaces(line); *p != '\0'; p = scan::SkipSpaces(p + 2))
    if (!scan::StartsWith(p, Sj("　"))) return false;
  return true;
}

// Lines that only lay a record out: the heading of a move table, and the
// frame, file numbers and rows of a diagram that is not read (a second one,
// or one after the moves).
bool IsLayoutLine(const char* line) {
  const char* p = scan::SkipSpaces(line);
  return *p == '|' || scan::StartsWith(p, ":|") || scan::StartsWith(p, "+--") ||
         scan::StartsWith(p, Sj("手数--")) || scan::StartsWith(p, Sj("９ ８ ７"));
}

// Without a line for White's hand, every piece of the set that is neither
// on the board nor in Black's hand is White's.
void FillWhiteHand(Position& pos) {
  for (int k = Pawn; k <= Rook; ++k)
    for (int id = IdRange[k].first; id <= IdRange[k].last; ++id)
      if (pos.cellOf[id] == 0 && pos.handEnd < CellCount) {
        pos.cells[pos.handEnd] = static_cast<PieceCode>(k | White);
        pos.idAt[pos.handEnd] = 0;
        ++pos.handEnd;
      }
}
}  // namespace

void RecordReader::Reset() {
  Board& b = game_.board;
  b.workSlot = 0;
  b.slot[0] = EmptyPosition();
  b.ResetStartPosition();
  b.sideToMove = Black;
  b.plyCount = 0;
  GameRecord& r = game_.record;
  r.ClearRecord();
  r.ClearHeader();
  r.blackName.clear();
  r.whiteName.clear();
  r.handicap = Even;
  rows_ = 0;
  lineNumber_ = 0;
  moveLineSeen_ = startFixed_ = gameEnded_ = whiteHand_ = rotated_ = full_ = sideLineSeen_ = false;
  handicap_ = Even;
  namedSetup_ = nullptr;
  side_ = Black;
  result_ = Opened;
  errorText_.clear();
  notes_ = ReadNotes();
  fullCommentEntry_ = -1;
  commentStoreFull_ = false;
  recordLineSeen_ = lineRecognised_ = false;
  variationStart_ = 0;
  skippingBlock_ = false;
  userFieldStarts_.reset();
  for (const std::string& name : game_.settings.userFieldNames)
    if (!name.empty()) userFieldStarts_.set(static_cast<unsigned char>(name[0]));
}

void RecordReader::BeginLine() {
  ++lineNumber_;
  lineRecognised_ = false;
}

bool RecordReader::ReadLine(const char* line) {
  BeginLine();
  if (ReadVariationLine(line)) return true;
  if (ParseHeaderLine(line)) return true;
  // The steps between here and the moves each take only a line that begins
  // with "#", "*", a Japanese key, ":" or "|": any other line (a numbered
  // move's, with its digits or blanks first) goes to the moves at once.
  const unsigned char first = static_cast<unsigned char>(line[0]);
  if (!IsLeadByte(first) && first != '#' && first != '*' && first != ':' && first != '|')
    return StopsBefore(line) || ReadMoveLine(line);
  if (line[0] == '#') return true;
  if (ReadCommentLine(line)) return true;
  // Lines after a line's end are passed over: a variation may still follow.
  if (StopsBefore(line)) return true;
  if (ParseSetupLine(line)) return true;
  if (ParseNameOrHandLine(line)) return true;
  bool wasRow = false;
  if (!ReadBoardRowLine(line, wasRow)) return false;
  if (wasRow) return true;
  return ReadMoveLine(line);
}

bool RecordReader::ReadCommentLine(const char* line) {
  if (line[0] != '*') return false;
  Recognised();
  GameRecord& r = game_.record;
  const int n = r.recordLength;
  // Once a comment is full, its later lines go too, so what is kept is its
  // beginning and not lines picked from here and there; once the store is
  // full, an entry without a comment gets none (and no slot is searched).
  const bool first = r.CommentOf(n) == nullptr;
  bool room = n != fullCommentEntry_ && !(commentStoreFull_ && first);
  // The store takes a new comment of any length (the editor's whole text);
  // a line read is held to the limit from the first one on.
  const std::string_view text(line + 1);
  if (room && first && text.size() + 1 > MaxCommentBytes) room = false;
  int added = room ? r.AddComment(n, text) : -3;
  if (added == 0) return true;
  if (added == -2) commentStoreFull_ = true;
  if (added == -3) fullCommentEntry_ = n;
  ++notes_.commentLinesCut;
  return true;
}

bool RecordReader::StopsBefore(const char* /*line*/) const {
  return gameEnded_ || skippingBlock_;
}

bool RecordReader::ReadBoardRowLine(const char* line, bool& wasRow) {
  const int row = ParseBoardRow(line);
  wasRow = row > 0;
  if (row >= 0) return true;
  result_ = OpenedWithError;
  errorText_.clear();
  notes_.stopLine = lineNumber_;
  notes_.stopReason = Sj("盤面の行が正しくありません。");
  return false;
}

bool RecordReader::ReadMoveLine(const char* line) {
  if (!moveLineSeen_ && LooksLikeMoveLine(line)) {
    FixStartPosition();
    moveLineSeen_ = true;
  }
  const int entries = game_.record.recordLength;
  int r = ParseTovMoveLine(line);
  if (r == MoveNothing || r == MoveResigned) r = ParseTo2MoveLine(line);
  if (r != MoveNothing || game_.record.recordLength != entries || IsLayoutLine(line))
    Recognised();
  else if (!lineRecognised_ && !IsBlank(line) && !(!moveLineSeen_ && KeepOtherHeaderLine(line)))
    ++notes_.linesNotUnderstood;
  if (r == MoveError) {
    if (variationStart_ > 0) {
      // A variation the position refuses: what was read of it stays.
      RefuseVariation(notes_.stopReason);
      return true;
    }
    result_ = OpenedWithError;
    return false;
  }
  if (r == MoveGameEnded) gameEnded_ = true;
  if (full_ && variationStart_ > 0) {
    // A variation that runs past the record's length ends there.
    full_ = false;
    skippingBlock_ = true;
    return true;
  }
  // A full record stops at the next move, so the last move's comment is kept.
  return !full_;
}

// A 手合割 name outside the table, or その他, stays その他 unless the board
// is exactly one of the table's setups: 右香落ち lacks a lance, as 香落ち
// does, but not the same one.
void KeepOtherHandicap(Game& game, int named) {
  int& handicap = game.record.handicap;
  if (named != OtherHandicap || handicap == OtherHandicap) return;
  Position standard = EmptyPosition();
  SetUpHandicap(standard, handicap);
  if (PositionsEqual(game.board.start.pos, standard)) return;
  handicap = OtherHandicap;
  game.board.startIsCustom = 1;
}

bool RecordReader::KeepOtherHeaderLine(const char* line) {
  // "key：value" with a short key of no blanks, as other programs write
  // their header lines (場所, 持ち時間, 先手詳細 …).
  const std::string& colon = Sj("：");
  const char* at = std::strstr(line, colon.c_str());
  if (at == nullptr || at == line || at - line > 32) return false;
  const std::string key(line, static_cast<std::size_t>(at - line));
  if (key.find(' ') != std::string::npos || (key[0] >= '0' && key[0] <= '9')) return false;
  GameRecord& r = game_.record;
  if (r.otherHeaders.size() >= MaxOtherHeaders) return false;
  // A longer value is no header line we keep whole: it is counted as not
  // understood rather than cut without a word.
  std::string value = at + colon.size();
  if (value.size() > OtherHeaderBytes) return false;
  r.otherHeaders.push_back({key, std::move(value)});
  Recognised();
  return true;
}

void RecordReader::FixStartPosition() {
  if (startFixed_) return;
  startFixed_ = true;
  Board& b = game_.board;
  Position& pos = b.slot[0];
  b.sideToMove = side_;
  if (rows_ == 0) {
    if (handicap_ <= SixPieceHandicap) {
      SetUpHandicap(pos, handicap_);
    } else if (namedSetup_ != nullptr) {
      SetUpHandicap(pos, Even);
      for (const unsigned char* c = namedSetup_; *c != 0; ++c) RemovePiece(pos, *c);
    }
    game_.CommitStartPosition(side_);
    KeepOtherHandicap(game_, handicap_);
    return;
  }
  if (diagramStart_ == DiagramStart::AsRead) {
    // The identities and the handicap as CommitStartPosition gives them,
    // but no comparison with the standard setups.
    CorrectKingIds(pos);
    game_.record.handicap = RebuildIdentity(pos);
    b.SaveStartPosition();
    b.startIsCustom = 1;
  } else {
    game_.CommitStartPosition(side_);
  }
  if (!whiteHand_) {
    FillWhiteHand(pos);
    game_.CommitStartPosition(side_);
  }
  KeepOtherHandicap(game_, handicap_);
}

OpenResult RecordReader::Finish() {
  if (result_ == Opened && !recordLineSeen_ && notes_.linesNotUnderstood > 0) {
    // Nothing of a record, however much text: no empty record is made of it.
    result_ = OpenedWithError;
    errorText_ = Sj("棋譜として読める行がありません。");
    notes_.noRecord = true;
    notes_.stopReason = errorText_;
  }
  FixStartPosition();
  EndVariationBlock();
  game_.GoToStart();
  // The variations read made their own lines current: the main line is the
  // record shown.
  ReturnToMainLine(game_.record);
  game_.record.changeCount = 0;
  return result_;
}

namespace {
// `unreadable` characters of the file became 〓 before the text was read.
// The text is the reader's own, so that each line can be ended in place.
OpenResult ReadText(Game& game, std::string text, int unreadable, std::string& errorText,
                    ReadNotes* notes) {
  RecordReader reader(game);
  reader.Reset();
  reader.NoteUnreadable(unreadable);
  // Lines are taken whole, however long: a piece of a long line must not
  // read as a line of its own (the tail of a long comment as a comment).
  // One search of the whole text spares one of every line.
  if (text.find('\0') == std::string::npos) {
    // The steps take zero-terminated lines: a zero byte over each line's end
    // (the text's own one after the last line) makes one where it stands,
    // once the line search has passed it.
    char* const data = text.data();
    ForEachTextLine(text, [&](std::string_view line) {
      data[line.data() - data + line.size()] = '\0';
      return reader.ReadLine(line.data());
    });
  } else {
    std::string copy;
    ForEachTextLine(text, [&](std::string_view line) {
      copy.assign(line);
      reader.NoteUnreadable(ReplaceNulBytes(copy));
      return reader.ReadLine(copy.c_str());
    });
  }
  const OpenResult result = reader.Finish();
  errorText = reader.errorText();
  game.view.rotated = reader.rotated();
  WarnOfReadNotes(game.ui(), reader.notes());
  if (notes != nullptr) *notes = reader.notes();
  return result;
}
}  // namespace

OpenResult ReadRecordText(Game& game, std::string_view cp932Text, std::string& errorText,
                          ReadNotes* notes) {
  return ReadText(game, std::string(cp932Text), 0, errorText, notes);
}

OpenResult ReadRecordFile(Game& game, const std::string& path, std::string& errorText,
                          ReadNotes* notes, Pipes pipes) {
  std::string bytes;
  std::string reason;
  if (!ReadWholeFile(path, bytes, &reason, pipes)) return CannotRead(reason, errorText, notes);
  return ReadRecordFileBytes(game, bytes, path, errorText, notes);
}

OpenResult ReadRecordFileBytes(Game& game, std::string_view bytes, const std::string& path,
                               std::string& errorText, ReadNotes* notes) {
  int unreadable = 0;
  std::string text = FileTextToCp932(bytes, &unreadable, EncodingOfFileName(path));
  return ReadText(game, std::move(text), unreadable, errorText, notes);
}

}  // namespace tovu
