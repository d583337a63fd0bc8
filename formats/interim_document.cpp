// Stand-in for the document until it lands: open through OpenRecordFile,
// the save question and a plain TOV/TO2 save, enough to run the window.
#include <cstdio>

#include "formats/document.h"
#include "formats/record_open.h"
#include "formats/to2_writer.h"
#include "formats/tov_writer.h"
#include "model/text.h"
#include "model/view_commands.h"
#include "shell/date_time.h"

namespace tovu {
namespace {

std::string NameOf(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "tov" || ext == "to2" || ext == "bod") name.erase(dot);
  }
  return name;
}

std::string Fill(const std::string& format, const std::string& value) {
  const std::size_t at = format.find("%s");
  return at == std::string::npos ? format : format.substr(0, at) + value + format.substr(at + 2);
}

}  // namespace

Document::Document(Game& game) : game_(game) {}

bool Document::IsModified() const {
  return game_.record.IsModified();
}

int Document::OpenRecordDialog() {
  if (!SaveModified()) return 0;
  FileDialogRequest request;
  request.title = Sj("棋譜・盤面ファイルの読み込み");
  request.filters = {Sj("棋譜(*.tov)"), Sj("棋譜(*.to2)"), Sj("盤面(*.bod)"), Sj("CSA棋譜(*.csa)"),
                     Sj("すべてのﾌｧｲﾙ (*.*)")};
  request.patterns = {"*.tov", "*.to2", "*.bod", "*.csa", "*.*"};
  request.filterIndex = openFilter_ ? openFilter_ : (game_.settings.standardFormat == 1 ? 2 : 1);
  request.folder = game_.settings.recordFolder;
  const std::string path = game_.ui().AskOpenFileName(request);
  if (path.empty()) return 0;
  openFilter_ = request.filterIndex;
  return OpenRecordPath(path);
}

int Document::OpenRecordPath(const std::string& path) {
  UiPort& ui = game_.ui();
  Game scratch;
  scratch.settings = game_.settings;
  std::string error;
  bool rotated = false;
  const int result = OpenRecordFile(scratch, path, error, &rotated);
  if (result == -1) {
    ErrorBox(ui, Fill(Sj("棋譜読込みエラー(%s)"), path), kProductName);
    return result;
  }
  if (result == 1)
    ErrorBox(ui, Fill(Sj("棋譜読込みエラー(%s)"), path) + "\n" + error, kProductName);
  game_.board = scratch.board;
  game_.record = scratch.record;
  game_.GoToStart();
  game_.record.changeCount = 0;
  game_.record.recordName = NameOf(path);
  game_.settings.recordFolder = path.substr(0, path.rfind('/') + 1);
  game_.view.rotated = rotated;
  ui.ShowStatusText("");
  for (int file = 1; file <= 9; ++file)
    for (int rank = 1; rank <= 9; ++rank) ui.RedrawCell(file * 10 + rank);
  ui.RedrawStands();
  ui.UpdateInfoPanel();
  ui.RefreshRecordWindow();
  ui.AddRecentFile(path);
  ui.UpdateTitle();
  return result;
}

int Document::SaveRecordDialog() {
  FileDialogRequest request;
  request.title = Sj("棋譜・盤面ファイルの保存");
  request.filters = {Sj("棋譜(*.tov)"), Sj("棋譜(*.to2)")};
  request.patterns = {"*.tov", "*.to2"};
  request.filterIndex = saveFilter_ ? saveFilter_ : (game_.settings.standardFormat == 1 ? 2 : 1);
  request.folder = game_.settings.recordFolder;
  request.name = game_.record.recordName;
  const std::string path = game_.ui().AskSaveFileName(request);
  if (path.empty()) return 0;
  saveFilter_ = request.filterIndex;
  const int r = saveFilter_ == 2 ? WriteTo2File(game_, path) : WriteTovFile(game_, path);
  if (r != 0) {
    ErrorBox(game_.ui(), Fill(Sj("棋譜保存エラー(%s)"), path), "");
    return r;
  }
  game_.record.recordName = NameOf(path);
  game_.ui().AddRecentFile(path);
  game_.ui().UpdateTitle();
  return 0;
}

int Document::AskToSave() {
  std::string name = game_.record.recordName;
  if (name.empty() || name == Sj("(新規棋譜)")) name = TakeDateAndTime(game_.clock()).defaultName;
  const bool to2 = game_.settings.standardFormat == 1;
  const std::string path = game_.settings.recordFolder + name + (to2 ? ".TO2" : ".TOV");
  UiPort& ui = game_.ui();
  const int answer = ui.MessageBox(Fill(Sj("棋譜(%s)を保存しますか？"), path), Sj("棋譜保存"),
                                   MbYesNoCancel | MbIconQuestion);
  if (answer != IdYes) return answer == IdNo ? IdNo : IdCancel;
  const int r = to2 ? WriteTo2File(game_, path) : WriteTovFile(game_, path);
  if (r != 0) {
    ErrorBox(ui, Fill(Sj("棋譜保存エラー(%s)"), path), kProductName);
  } else {
    ui.ShowStatusText(Fill(Sj("棋譜ファイル(%s)を出力しました。"), path));
  }
  return IdYes;
}

bool Document::SaveModified() {
  if (!game_.settings.confirmSave || !IsModified()) return true;
  return AskToSave() != IdCancel;
}

bool Document::CanClose() {
  if (game_.view.replayRunning) {
    game_.ui().WarningSound();
    return false;
  }
  if (!IsModified()) return true;
  return AskToSave() != IdCancel;
}

void Document::SaveAtGameEnd() {}

}  // namespace tovu
