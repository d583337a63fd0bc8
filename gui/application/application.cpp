#include "gui/application/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/navigation.h"
#include "app/view_commands.h"
#include "gui/commands/analysis_commands.h"
#include "gui/commands/clipboard_commands.h"
#include "gui/commands/editing_commands.h"
#include "gui/commands/mate_commands.h"
#include "gui/commands/output_commands.h"
#include "gui/commands/play_commands.h"
#include "gui/commands/replay_link.h"
#include "gui/commands/settings_commands.h"
#include "gui/commands/variation_commands.h"
#include "gui/graphics/piece_images.h"
#include "gui/graphics/print_job.h"
#include "gui/graphics/qt_text.h"
#include "gui/services/sound.h"
#include "gui/services/translations.h"
#include "gui/services/vector_piece_choice.h"
#include "gui/widgets/board_input.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/replay_control.h"
#include "gui/widgets/replay_driver.h"
#include "model/text.h"
#include "platform/manual_location.h"

namespace tovu {

Application::Application(const CommandLine& commandLine, const std::string& programPath)
    : commandLine_(commandLine),
      programPath_(programPath),
      game_(ui_),
      document_(game_),
      beep_(game_.settings) {
  ui_.SetRecentFiles(&recent_);
  soundModule_ = std::make_unique<Sound>(
      game_.settings, [this](const std::string& text, const std::string& caption) {
        ErrorBox(ui_, text, caption);
      });
  SetSound(soundModule_.get());
}

Application::~Application() {
  if (!shutDown_ && window_) ShutDown();
}

void Application::SetSound(SoundPort* sound) {
  sound_ = sound ? sound : &beep_;
  ui_.SetSound(sound_);
}

void Application::LoadSettingsFile() {
  const std::string folder = ProgramFolder(programPath_, ToFileName(QDir::currentPath()) + "/");
  const std::string base =
      commandLine_.baseGiven ? SettingsBase(commandLine_.base) : kDefaultSettingsBase;
  settingsFile_ = SettingsSession(
      LocateSettingsFile(folder, base, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")), base,
      commandLine_.baseGiven);
  settingsFile_.Load(game_.settings, ui_);
}

void Application::ApplyPlacementOptions() {
  Settings& s = game_.settings;
  // A place no screen can hold is passed over, as in the settings file.
  auto apply = [](const std::optional<int>& option, int& field) {
    if (option && kWindowCoordinateRange.Holds(*option)) field = *option;
  };
  apply(commandLine_.windowX, s.mainWindow.x);
  apply(commandLine_.windowY, s.mainWindow.y);
  apply(commandLine_.recordX, s.recordWindow.x);
  apply(commandLine_.recordY, s.recordWindow.y);
}

void Application::StartUp() {
  translations_.Install(CurrentDisplayLanguage());
  recent_.Load();
  LoadSettingsFile();
  ApplyPlacementOptions();
  // The piece cell size sets the window's geometry, so the images come
  // before the window is laid out.
  images_ = std::make_unique<PieceImages>();
  images_->SetVectorPieces(LoadVectorPieceChoice());
  const std::string imageError = images_->Load(game_.settings);
  window_ = std::make_unique<MainWindow>(game_, document_, *images_, recent_, instance_.Number());
  ui_.SetWindow(window_.get());
  if (!replay_) {
    replayDriver_ = std::make_unique<ReplayDriver>(game_);
    replayLink_ = std::make_unique<ReplayLink>(
        game_, *replayDriver_, [this] { return document_.OpenRecordDialog() == 0; },
        instance_.Number(), window_.get());
    QObject::connect(replayDriver_.get(), &ReplayDriver::CommandStatesChanged, window_.get(),
                     &MainWindow::RefreshCommandStates);
    QObject::connect(replayDriver_.get(), &ReplayDriver::MainMenusEnabled, window_.get(),
                     &MainWindow::SetMainMenusEnabled);
    replay_ = replayLink_.get();
  }
  window_->SetReplayControl(replay_);
  InstallPlayCommands(*this);
  window_->SetManualFolders(
      ManualFolders(ProgramFolder(programPath_, ToFileName(QDir::currentPath()) + "/")));
  window_->PlaceWindow();
  window_->CreateRecordWindow();
  window_->RestoreToolbarState();
  InstallBoardInput(*window_, game_);
  InstallEditingCommands(*this);
  InstallSettingsCommands(*window_, game_, *images_, ui_);
  InstallOutputCommands(*this);
  InstallVariationCommands(*window_, game_);
  InstallAnalysisCommands(*this);
  InstallMateCommands(*this);
  game_.view = ViewState{};
  game_.view.mode = ViewMode::Viewing;
  game_.view.notation = NotationOf(translations_.Language());
  if (!imageError.empty()) ErrorBox(ui_, imageError, kProductName);
  sound_->LoadPieceSound(game_.settings);
  window_->UpdateTitle();
  window_->ShowWithRecordWindow();
  window_->MarkStartUpComplete();
  if (commandLine_.HasRequests()) ProcessCommandLine();
}

void Application::ProcessCommandLine() {
  const CommandLine& c = commandLine_;
  bool resume = c.resume;
  if (!c.file.empty()) {
    const int result = document_.OpenRecordPath(c.file);
    if (result != 0) resume = false;
    if (result == 0 && c.moveRequested) {
      JumpToMove(game_, c.move);
      window_->recordWindow()->FollowCurrentMove();
    }
  } else if (c.paste) {
    PasteFromClipboard(*window_, game_, document_);
  }
  if (c.replay) {
    ReplayControl* replay = window_->replayControl();
    if (game_.settings.oldReplay != 0 && game_.record.recordLength > 0 && replay)
      replay->OpenReplayWindow();
  } else if (resume) {
    ResumeFromCommandLine(*this);
  } else if (c.boardEditing) {
    StartBoardEditing(*this);
  } else if (c.print) {
    // Printed on the default printer without a dialog; then the program ends.
    PrintJob(game_, PrintsRecord(c.file) ? PrintRecord : PrintBoard, false, window_.get());
    QTimer::singleShot(0, window_.get(), &QWidget::close);
  }
  window_->RefreshCommandStates();
}

void Application::ShutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (window_) window_->StoreWindowState();
  settingsFile_.Save(game_.settings);
  recent_.Save();
}

}  // namespace tovu
