// Reading a pasted record or board: the record reader's steps in the order
// the clipboard uses, and its own start-position rule.
#include <cstring>

#include "formats/clipboard_text.h"
#include "formats/line_scan.h"
#include "formats/record_reader.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {
namespace {

// Pasted text is taken at most this many bytes at a time.
constexpr std::size_t MaxPastedLineBytes = 999;
constexpr int ViewEditing = 2;

bool LooksLikeMoveLine(const char* line) {
  if (SideMarkLength(scan::SkipSpaces(line)) > 0) return true;
  int n = 0;
  const char* p = scan::ScanInt(line, 3, n);
  return p != nullptr && *scan::SkipSpaces(p) != '\0';
}

bool IsWhiteHandLine(const char* line) {
  for (const std::string* key :
       {&Sj("後手の持駒："), &Sj("上手の持駒："), &Sj("後手持駒："), &Sj("上手持駒：")})
    if (scan::StartsWith(line, *key)) return true;
  return false;
}

// One run over a pasted text.
class PasteReader {
 public:
  explicit PasteReader(Game& game) : game_(game), reader_(game) { reader_.Reset(); }

  // False when reading stops.
  bool ReadLine(const char* line) {
    GameRecord& r = game_.record;
    if (line[0] == '#') return true;
    if (line[0] == '*') {
      r.AddComment(r.recordLength, line + 1);
      return true;
    }
    if (gameEnded_) return false;
    if (moveLineSeen_ && scan::StartsWith(line, Sj("変化："))) return false;
    if (reader_.ParseSetupLine(line)) return true;
    if (reader_.ParseHeaderLine(line)) return true;
    const bool whiteHand = IsWhiteHandLine(line);
    if (reader_.ParseNameOrHandLine(line)) {
      whiteHand_ = whiteHand_ || whiteHand;
      return true;
    }
    const int row = reader_.ParseBoardRow(line);
    if (row < 0) {
      result_ = 1;
      errorText_.clear();
      return false;
    }
    if (row > 0) return true;
    if (!moveLineSeen_ && LooksLikeMoveLine(line)) {
      FixStartPosition();
      moveLineSeen_ = true;
    }
    int m = reader_.ParseTovMoveLine(line);
    if (m == MoveNothing || m == MoveResigned) m = reader_.ParseTo2MoveLine(line);
    if (m == MoveError) {
      result_ = 1;
      errorText_ = reader_.errorText();
      return false;
    }
    if (m == MoveGameEnded) gameEnded_ = true;
    return m != MoveRecordFull && r.recordLength < MaxEntries;
  }

  int Finish(std::string& errorText) {
    FixStartPosition();
    Board& b = game_.board;
    b.workSlot = 0;
    b.LoadStartPosition(0);
    b.plyCount = 0;
    game_.record.changeCount = 0;
    errorText = errorText_;
    return result_;
  }

 private:
  // A pasted diagram becomes the start position as it stands: only when
  // White's hand was missing and filled in is it compared with the
  // standard setups.
  void FixStartPosition() {
    if (startFixed_) return;
    startFixed_ = true;
    if (reader_.boardRows() == 0) {
      reader_.FixStartPosition();
      return;
    }
    Board& b = game_.board;
    Position& pos = b.slot[0];
    const Side side = reader_.sideToMove();
    b.sideToMove = side;
    CorrectKingIds(pos);
    game_.record.handicap = RebuildIdentity(pos);
    b.SaveStartPosition();
    b.startIsCustom = 1;
    if (whiteHand_) return;
    for (int k = Pawn; k <= Rook; ++k)
      for (int id = IdRange[k].first; id <= IdRange[k].last; ++id)
        if (pos.cellOf[id] == 0 && pos.handEnd < CellCount) {
          pos.cells[pos.handEnd] = static_cast<PieceCode>(k | White);
          pos.idAt[pos.handEnd] = 0;
          ++pos.handEnd;
        }
    game_.CommitStartPosition(side);
  }

  Game& game_;
  RecordReader reader_;
  bool moveLineSeen_ = false;
  bool startFixed_ = false;
  bool gameEnded_ = false;
  bool whiteHand_ = false;
  int result_ = 0;
  std::string errorText_;
};

int ReadPastedLines(Game& game, std::string_view text, std::string& errorText) {
  PasteReader reader(game);
  std::string line;
  std::size_t pos = 0;
  bool going = true;
  while (going && pos < text.size()) {
    std::size_t eol = text.find('\n', pos);
    std::size_t end = eol == std::string_view::npos ? text.size() : eol;
    const std::size_t next = eol == std::string_view::npos ? end : eol + 1;
    if (end > pos && text[end - 1] == '\r') --end;
    std::string_view rest = text.substr(pos, end - pos);
    do {
      std::size_t take =
          rest.size() > MaxPastedLineBytes ? FitBytes(rest, MaxPastedLineBytes) : rest.size();
      if (take == 0) take = rest.size();
      line.assign(rest.substr(0, take));
      rest.remove_prefix(take);
      going = reader.ReadLine(line.c_str());
    } while (going && !rest.empty());
    pos = next;
  }
  return reader.Finish(errorText);
}

}  // namespace

bool PasteAvailable(std::string_view text, int viewMode, bool replayRunning) {
  if (replayRunning || viewMode == 0 || viewMode == 1 || viewMode == 8) return false;
  if (text.size() < 6 || text.substr(0, 3) == "KBS") return false;
  // Texts of another program's board layout carry a frame character here.
  const std::string& frame = Sj("┏");
  return text.size() < 50 + frame.size() || text.substr(50, frame.size()) != frame;
}

int ReadPastedText(Game& game, std::string_view text, int viewMode, std::string& errorText) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const int result = ReadPastedLines(game, text, errorText);
  GameRecord& r = game.record;
  game.ui().SetModified(false);
  if (viewMode == ViewEditing) {
    if (r.recordLength > 0) {
      r.ClearRecord();
      WarningBox(game.ui(), Sj("盤面編集中なので、棋譜は消しました。"), Sj("警告"));
    }
  } else {
    r.recordName = Sj("(新規棋譜)");
    game.ui().RefreshRecordWindow();
  }
  return result;
}

int PasteText(Game& game, std::string_view text, int viewMode) {
  if (text.empty() || text.front() == '\0') return 0;
  std::string errorText;
  const int result = ReadPastedText(game, text, viewMode, errorText);
  UiPort& ui = game.ui();
  for (int cell = 11; cell <= 99; ++cell)
    if (IsSquare(cell)) ui.RedrawCell(cell);
  ui.RedrawStands();
  ui.RedrawStandLabels();
  ui.UpdateInfoPanel();
  if (result != 0) {
    ErrorBox(ui, Sj("棋譜・盤面読込みエラー\n") + errorText, "Tovu for Windows95");
  } else {
    ui.ShowStatusText(Sj("クリップボードから棋譜、盤面を読み込みました。"));
  }
  return result;
}

}  // namespace tovu
