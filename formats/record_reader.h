// The one reader of text records other than CSA: TOV and TO2 records, board
// texts (.bod) and the KIF and KI2 records of other programs. Each line is
// classified by its content, so one file may mix header lines, a diagram,
// comments and both kinds of move lines. Every move is played on the board
// while it is read, so the record that results always replays.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "formats/read_notes.h"
#include "model/game.h"
#include "platform/file_reader.h"

namespace tovu {

// Replaces the record of `game` with the text (CP932 bytes, LF or CR LF).
// Returns 0, or 1 for an error in the text: `errorText` then holds
// "%d手目:\"%s\"" for a move (empty for a malformed diagram row) and what was
// read before the failing line stays. Rule violations under ルール確認 are
// warnings shown through game.ui(), not errors; so is what is cut at its
// limit (the record, comments, names, header texts, times), once per kind. Afterwards the board
// shows the start position and the record counts as not modified; the 盤面回転 flag of the text
// goes to game.view.rotated. `notes`, when given, receives what was cut or passed over.
OpenResult ReadRecordText(Game& game, std::string_view cp932Text, std::string& errorText,
                          ReadNotes* notes = nullptr);

// The same for a file; UTF-8 files are converted first. -1 when the file
// cannot be read (a file over MaxInputBytes, a pipe unless `pipes` accepts
// it, a device): nothing has changed and `errorText` says why.
OpenResult ReadRecordFile(Game& game, const std::string& path, std::string& errorText,
                          ReadNotes* notes = nullptr, Pipes pipes = Pipes::Refused);
// The same for the bytes the file `path` holds, read already (the name may
// tell their encoding).
OpenResult ReadRecordFileBytes(Game& game, std::string_view bytes, const std::string& path,
                               std::string& errorText, ReadNotes* notes = nullptr);

// After the start position was committed: a start named その他 (or by a name
// outside the handicap table) keeps that handicap unless its board is
// exactly a table setup, whatever the piece box suggests.
void KeepOtherHandicap(Game& game, int named);

// What one move text or move line gave.
enum MoveLineResult : int {
  MoveError = -1,      // cannot be read or played: reading stops with 1
  MoveNothing = 0,     // not a move (or not the next one)
  MovePlayed = 1,      // a move was played
  MoveResigned = 2,    // 投了: stored, reading goes on
  MoveGameEnded = 3,   // an end code 1..10: the game has ended
  MoveRecordFull = 4,  // the record holds 2,000 entries: reading stops, the rest is cut
  MoveEndAgain = 5     // an end right after an end: not stored, the line ends
};

// How a diagram becomes the start position.
enum class DiagramStart : int {
  Commit,  // as the position stands after CommitStartPosition (files)
  AsRead   // kept as a diagram position; compared with the standard setups
           // only when White's hand was filled in (pasted text)
};

// The reader's state for one run, with each parsing step as its own
// operation so that other readers (the pasted text) can run them in their
// own order. Lines are zero-terminated, without their line end.
class RecordReader {
 public:
  explicit RecordReader(Game& game, DiagramStart diagramStart = DiagramStart::Commit)
      : game_(game), diagramStart_(diagramStart) {}

  // Clears the record, header, names and board before the first line.
  void Reset();
  // Counts the next line; every order of steps calls it before a line.
  void BeginLine();
  // Takes one line through every step in order; false when reading stops.
  bool ReadLine(const char* line);

  // Pieces of ReadLine that every order of steps shares.
  // A "*" line: its text goes to the comment of the last entry read; a line
  // past the comment limits is counted as cut. True when the line was one.
  bool ReadCommentLine(const char* line);
  // True when the line is passed over: the line being read has ended (its
  // game is over), or a variation block that does not fit is being skipped.
  bool StopsBefore(const char* line) const;
  // A "変化：N手" line of another program's variations: the latest line that
  // reaches move N-1 becomes current there, its continuation is kept as a
  // choice, and the block's moves are read on as the new line's. A block
  // that does not fit is a note with its line number, and its lines are
  // passed over. True when the line was taken here.
  bool ReadVariationLine(const char* line);
  // A board row; false when reading stops (a malformed row, result 1).
  // `wasRow` tells whether the line was taken as a row.
  bool ReadBoardRowLine(const char* line, bool& wasRow);
  // A line that may hold moves: the start is fixed before the first move
  // line, then the moves are played. False when reading stops. A line that
  // gives nothing here, and is neither blank nor part of a record's layout,
  // is counted as not understood.
  bool ReadMoveLine(const char* line);
  // Fixes the start position if no move line did, goes back to the start
  // and marks the record as not modified. Returns the result 0 or 1: a text
  // whose lines were all passed over holds no record, and is an error. The
  // caller shows the notes (WarnOfReadNotes).
  OpenResult Finish();

  // The steps. Each returns whether it recognised the line.
  bool ParseHeaderLine(const char* line);
  bool ParseSetupLine(const char* line);
  bool ParseNameOrHandLine(const char* line);
  // 1 a row was read, 0 not a row, -1 a malformed row.
  int ParseBoardRow(const char* line);
  int ParseTovMoveLine(const char* line);
  int ParseTo2MoveLine(const char* line);
  // Plays `text` as entry n with `seconds` of thought.
  int ParseMoveText(int n, const char* text, int seconds);
  // Adds the pieces of a hand list to slot 0 for `side`.
  void ParseHandList(const char* text, Side side);

  // The start position rules: the diagram read (with the remaining pieces in
  // White's hand when no White hand line came, and stored as DiagramStart
  // says), else the handicap's setup. Once fixed, no row or hand line
  // changes the board.
  void FixStartPosition();

  OpenResult result() const { return result_; }
  const std::string& errorText() const { return errorText_; }
  bool rotated() const { return rotated_; }
  int handicap() const { return handicap_; }
  Side sideToMove() const { return side_; }
  int boardRows() const { return rows_; }
  bool gameEnded() const { return gameEnded_; }
  const ReadNotes& notes() const { return notes_; }
  // Characters of the text that were turned into 〓 before the steps saw them.
  void NoteUnreadable(int count) { notes_.unreadableCharacters += count; }

 private:
  bool ParseFixedHeaderLine(const char* line);
  // Marks the line as one of the record's and returns true.
  bool Recognised() {
    recordLineSeen_ = lineRecognised_ = true;
    return true;
  }
  int PlayEnd(int n, int code, int seconds);
  // A header line of another program the record has no field for, kept as
  // read; false when the line is none (or no more are kept).
  bool KeepOtherHeaderLine(const char* line);
  bool BeginVariation(int n);
  void EndVariationBlock();
  void RefuseVariation(const std::string& reason);
  // The current line made one that reaches move n (a stored choice read
  // later than it, when it does not); false when none does.
  bool MakeLineReach(int n);
  // The board at move n of the current line, quietly.
  void PlaceBoardAt(int n);
  int RecordFull();
  // The error of entry n: its text, the line it is on and why (CP932).
  void SetMoveError(int n, const char* text, const std::string& reason);

  Game& game_;
  DiagramStart diagramStart_;
  int rows_ = 0;
  int lineNumber_ = 0;
  bool moveLineSeen_ = false;
  bool startFixed_ = false;
  bool gameEnded_ = false;
  bool whiteHand_ = false;
  bool rotated_ = false;
  bool full_ = false;
  bool sideLineSeen_ = false;
  int handicap_ = 0;
  const unsigned char* namedSetup_ = nullptr;  // cells a handicap name outside the table empties
  Side side_ = Black;
  OpenResult result_ = Opened;
  std::string errorText_;
  ReadNotes notes_;
  int fullCommentEntry_ = -1;  // the entry whose comment refused a line
  bool commentStoreFull_ = false;
  bool recordLineSeen_ = false;  // some line was read as part of a record
  bool lineRecognised_ = false;  // the line being read was
  int variationStart_ = 0;       // the first move of the variation being read, 0 the main line
  bool skippingBlock_ = false;   // a variation block that does not fit
  // The first bytes of the user's header field names, taken at the reset:
  // a line that begins with none of them names none of the fields.
  std::bitset<256> userFieldStarts_;
};

}  // namespace tovu
