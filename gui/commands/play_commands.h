// The 対局 menu's commands in the window: the new-game sheet, continue,
// resume, the change of players, the end commands, take-backs and the step
// forward, with the one-second play clock in the information panel (counting
// up, or down under a time control).
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>

#include "app/engine_game.h"
#include "app/play_game.h"
#include "gui/widgets/gui_ui.h"

namespace tovu {

class CommandContext;
class MainWindow;

// Every second the running time of the side to move, while a game is
// played; under a time control the remaining times, and the end of a game
// whose time is up.
class PlayClock : public QObject, public PlayClockPort {
  Q_OBJECT
 public:
  PlayClock(Game& game, MainWindow& window, QObject* parent = nullptr);
  void Start() override;
  void Stop() override;
  bool IsRunning() const { return timer_.isActive(); }
  // The seconds shown last (for the tests).
  int Shown() const { return shown_; }
  void Tick();

 private:
  Game& game_;
  MainWindow& window_;
  QTimer timer_;
  std::int64_t startedAt_ = 0;
  int shown_ = -1;
};

class PlayCommands : public QObject {
  Q_OBJECT
 public:
  PlayCommands(CommandContext& app, QObject* parent);
  ~PlayCommands() override;

  void NewGame();
  void ContinueGame();
  void ResumeGame();
  void ChangePlayers();
  // The command line's resume of the record it opened.
  void ResumeOpenRecord();
  PlayClock& clock() { return clock_; }
  // The engines of the game in play, or of the game just ended until they
  // have quit; nullptr in a game between people.
  EngineGame* engineGame() const { return engineGame_.get(); }

 private:
  // Starts the engines the sheet chose; false (after the message) when one
  // cannot be started.
  bool StartEngines(const NewGameChoice& choice);
  void TickEngines();
  // The end commands of a person; refused while an engine is to move.
  void EndByPerson(int code);
  void StepByPerson(int step);
  // Board editing ends and the replay window closes before a game; false
  // when either stayed.
  bool LeaveOtherModes();
  void Install();

  CommandContext& app_;
  PlayGame play_;
  PlayClock clock_;
  std::unique_ptr<EngineGame> engineGame_;
  QTimer engineTimer_;
  bool ticking_ = false;
};

// Creates the commands (owned by the window) and plugs them in.
void InstallPlayCommands(CommandContext& app);
// The start-up request -G: the record just opened is resumed.
void ResumeFromCommandLine(CommandContext& app);

}  // namespace tovu
