// The application: brings the program up in its fixed order (instance
// number, settings, placement, the window and its parts), carries out the
// command line, and takes the program down (settings file, recent files).
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "app/document.h"
#include "gui/commands/command_context.h"
#include "gui/services/instance_number.h"
#include "gui/services/recent_files.h"
#include "gui/services/sound_port.h"
#include "gui/services/translations.h"
#include "gui/widgets/gui_ui.h"
#include "model/game.h"
#include "platform/command_line.h"
#include "platform/settings_file.h"
#include "platform/settings_session.h"

class QTranslator;

namespace tovu {

class MainWindow;
class PieceImages;
class ReplayControl;
class ReplayDriver;
class ReplayLink;
class Sound;

class Application : public CommandContext {
 public:
  // `programPath` is the executable's path (its folder may hold the settings).
  Application(const CommandLine& commandLine, const std::string& programPath);
  ~Application();

  // Everything up to the shown window; the command line is carried out last.
  void StartUp();
  void ProcessCommandLine();
  // After the window closed: the settings file and the recent files.
  void ShutDown();

  Game& game() override { return game_; }
  GuiUi& ui() override { return ui_; }
  Document& document() override { return document_; }
  RecentFileList& recentFiles() { return recent_; }
  MainWindow& window() override { return *window_; }
  PieceImages& pieceImages() { return *images_; }
  const SettingsLocation& settingsLocation() const override { return settingsFile_.location(); }
  int InstanceNumber() const { return instance_.Number(); }
  // The sound module, once it exists, replaces the beep.
  void SetSound(SoundPort* sound);
  // The replay module; set before StartUp so that -R can use it.
  void SetReplayControl(ReplayControl* replay) { replay_ = replay; }

 private:
  void LoadSettingsFile();
  void ApplyPlacementOptions();

  CommandLine commandLine_;
  std::string programPath_;
  InstanceLock instance_;
  GuiUi ui_;
  Game game_;
  Document document_;
  RecentFileList recent_;
  SettingsSession settingsFile_{SettingsLocation{}, "", false};
  BeepSound beep_;
  SoundPort* sound_ = &beep_;
  ReplayControl* replay_ = nullptr;
  std::unique_ptr<Sound> soundModule_;
  std::unique_ptr<ReplayDriver> replayDriver_;
  std::unique_ptr<ReplayLink> replayLink_;
  std::unique_ptr<PieceImages> images_;
  Translations translations_;  // the program's and Qt's texts in the display language
  std::unique_ptr<MainWindow> window_;
  bool shutDown_ = false;
};

}  // namespace tovu
