#include "gui/commands/mate_commands.h"

#include <sys/stat.h>

#include "app/view_commands.h"
#include "engine/engine_list.h"
#include "gui/commands/command_context.h"
#include "gui/dialogs/mate_search_dialog.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/gui_ui.h"
#include "gui/widgets/main_window.h"

namespace tovu {

MateCommands::MateCommands(CommandContext& app, QObject* parent) : QObject(parent), app_(app) {
  MainWindow& window = app_.window();
  window.SetCommandHandler(CommandId::MateSearch, [this] { SearchMate(); });
  window.AddCommandStateSource([this](CommandState& s) {
    s.engineListed = EngineListed();
    s.mateTargetShown = MateTargetOnBoard(app_.game().board);
  });
}

bool MateCommands::EngineListed() {
  struct stat info {};
  const std::string path = EngineListPath(app_.settingsLocation().folder);
  if (stat(path.c_str(), &info) != 0) {
    known_ = false;
    listed_ = false;
    return false;
  }
  if (known_ && info.st_mtim.tv_sec == mtime_.tv_sec && info.st_mtim.tv_nsec == mtime_.tv_nsec &&
      info.st_size == size_)
    return listed_;
  EngineList list;
  listed_ = LoadEngineList(path, list, nullptr) && !list.engines.empty();
  known_ = true;
  mtime_ = info.st_mtim;
  size_ = info.st_size;
  return listed_;
}

void MateCommands::SearchMate() {
  const std::string caption = ToCp932(tr("詰み探索"));
  EngineList list;
  std::string error;
  if (!LoadEngineList(EngineListPath(app_.settingsLocation().folder), list, &error)) {
    ErrorBox(app_.ui(), ToCp932(tr("エンジンの一覧を読めません。\n")) + error, caption);
    return;
  }
  if (list.engines.empty()) {
    WarningBox(app_.ui(),
               ToCp932(tr("エンジンがありません。「エンジンの設定」で追加してください。")),
               caption);
    return;
  }
  MateSearchDialog dialog(app_.game(), list, seconds_, &app_.window());
  connect(&dialog, &MateSearchDialog::LineAdded, this, [this] {
    MainWindow& main = app_.window();
    main.UpdateTitle();
    main.RefreshCommandStates();
  });
  dialog.exec();
  seconds_ = dialog.Seconds();
}

void InstallMateCommands(CommandContext& app) {
  new MateCommands(app, &app.window());
}

}  // namespace tovu
