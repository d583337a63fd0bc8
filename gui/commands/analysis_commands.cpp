#include "gui/commands/analysis_commands.h"

#include <QCoreApplication>

#include "app/view_commands.h"
#include "engine/engine_list.h"
#include "gui/commands/command_context.h"
#include "gui/commands/record_analysis_commands.h"
#include "gui/dialogs/engine_settings_dialog.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/analysis_window.h"
#include "gui/widgets/gui_ui.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "model/text.h"
#include "platform/file_writer.h"

namespace tovu {
namespace {

std::string Caption() {
  return ToCp932(QCoreApplication::translate("tovu::AnalysisCommands", "エンジンの設定"));
}

}  // namespace

AnalysisCommands::AnalysisCommands(CommandContext& app, QObject* parent)
    : QObject(parent), app_(app) {
  app_.window().SetCommandHandler(CommandId::EngineSettings, [this] { OpenEngineSettings(); });
  app_.window().SetCommandHandler(CommandId::Analysis, [this] { ToggleAnalysis(); });
}

void AnalysisCommands::OpenEngineSettings() {
  const std::string path = EngineListPath(app_.settingsLocation().folder);
  EngineList list;
  std::string error;
  if (!LoadEngineList(path, list, &error)) {
    // A broken list is not written over unasked.
    ErrorBox(app_.ui(), ToCp932(tr("エンジンの一覧を読めません。\n")) + error, Caption());
    return;
  }
  EngineSettingsDialog dialog(list, &app_.window());
  if (dialog.exec() != QDialog::Accepted) return;
  if (!CreateSettingsFolder(app_.settingsLocation().folder) ||
      SaveEngineList(path, list) != WriteOk)
    ErrorBox(app_.ui(), ToCp932(tr("エンジンの一覧を保存できません。")), Caption());
}

void AnalysisCommands::ToggleAnalysis() {
  if (window_ && window_->analysis().Running()) {
    window_->StopAnalysis();
    return;
  }
  if (window_) window_->deleteLater();  // a failed one still showing why
  EngineList list;
  std::string error;
  if (!LoadEngineList(EngineListPath(app_.settingsLocation().folder), list, &error)) {
    ErrorBox(app_.ui(), ToCp932(tr("エンジンの一覧を読めません。\n")) + error, Caption());
    return;
  }
  const EngineEntry* engine = list.Default();
  if (engine == nullptr) {
    WarningBox(app_.ui(),
               ToCp932(tr("エンジンがありません。「エンジンの設定」で追加してください。")),
               Caption());
    return;
  }
  auto* window = new AnalysisWindow(app_.game(), *engine, &app_.window());
  if (!window->StartAnalysis(error)) {
    delete window;
    ErrorBox(app_.ui(), error, Caption());
    return;
  }
  connect(window, &AnalysisWindow::VariationAdded, this, [this] {
    MainWindow& main = app_.window();
    if (main.recordWindow()) main.recordWindow()->RefreshRecordWindow();
    main.UpdateTitle();
    main.RefreshCommandStates();
  });
  window_ = window;
  // Docked beside the record lines in one window, else a window of its own.
  app_.window().ShowAnalysisWindow(window);
}

void InstallAnalysisCommands(CommandContext& app) {
  new AnalysisCommands(app, &app.window());
  InstallRecordAnalysisCommands(app);
}

}  // namespace tovu
