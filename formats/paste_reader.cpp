// Reading a pasted record or board: the record reader's steps in the order
// the clipboard uses, and its own start-position rule.
#include <string>

#include "formats/clipboard_text.h"
#include "formats/record_reader.h"
#include "formats/text_lines.h"
#include "model/text.h"

namespace tovu {
namespace {

// Pasted text is taken at most this many bytes at a time.
constexpr std::size_t MaxPastedLineBytes = 999;
constexpr int ViewEditing = 2;

// One run over a pasted text: the record reader's steps, "#" lines skipped
// first and the header keys tried after the setup lines.
class PasteReader {
 public:
  explicit PasteReader(Game& game) : reader_(game, DiagramStart::AsRead) { reader_.Reset(); }

  // False when reading stops.
  bool ReadLine(const char* line) {
    reader_.BeginLine();
    if (line[0] == '#') return true;
    if (reader_.ReadCommentLine(line)) return true;
    if (reader_.StopsBefore(line)) return false;
    if (reader_.ParseSetupLine(line)) return true;
    if (reader_.ParseHeaderLine(line)) return true;
    if (reader_.ParseNameOrHandLine(line)) return true;
    bool wasRow = false;
    if (!reader_.ReadBoardRowLine(line, wasRow)) return false;
    if (wasRow) return true;
    return reader_.ReadMoveLine(line);
  }

  int Finish(Game& game, std::string& errorText) {
    const int result = reader_.Finish();
    errorText = reader_.errorText();
    WarnOfReadNotes(game.ui(), reader_.notes());
    return result;
  }

 private:
  RecordReader reader_;
};

int ReadPastedLines(Game& game, std::string_view text, std::string& errorText) {
  PasteReader reader(game);
  std::string line;
  ForEachTextLine(text, [&](std::string_view rest) {
    bool going = true;
    do {
      std::size_t take =
          rest.size() > MaxPastedLineBytes ? FitBytes(rest, MaxPastedLineBytes) : rest.size();
      if (take == 0) take = rest.size();
      line.assign(rest.substr(0, take));
      rest.remove_prefix(take);
      going = reader.ReadLine(line.c_str());
    } while (going && !rest.empty());
    return going;
  });
  return reader.Finish(game, errorText);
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
