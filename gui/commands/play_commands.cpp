#include "gui/commands/play_commands.h"

#include <QApplication>
#include <QWidget>

#include "app/timed_play.h"
#include "app/view_commands.h"
#include "engine/engine_list.h"
#include "gui/commands/command_context.h"
#include "gui/dialogs/new_game_sheet.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/gui_ui.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/replay_control.h"
#include "platform/posix_process.h"

namespace tovu {

PlayClock::PlayClock(Game& game, MainWindow& window, QObject* parent)
    : QObject(parent), game_(game), window_(window) {
  timer_.setInterval(1000);
  // Under a time control a tick that came early would show a second too many.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &PlayClock::Tick);
}

void PlayClock::Start() {
  timer_.start();
  startedAt_ = game_.clock().Now();
  shown_ = 0;
  window_.boardView()->ShowRunningClock(0);
}

void PlayClock::Stop() {
  if (!timer_.isActive() && shown_ < 0) return;
  timer_.stop();
  shown_ = -1;
  window_.boardView()->StopRunningClock();
}

void PlayClock::Tick() {
  if (!InGame(game_.view.mode)) {
    Stop();
    return;
  }
  const std::int64_t elapsed = game_.clock().Now() - startedAt_;
  shown_ = static_cast<int>(elapsed < 0 ? 0 : elapsed);
  window_.boardView()->ShowRunningClock(shown_);
  // Not from inside a dialog open over the game, nor while a piece is on
  // its way (a drag, a move's slide): the game would end in the middle of
  // them. The next tick after them, or the drop, ends it.
  if (QApplication::activeModalWidget() == nullptr && !window_.boardView()->SpriteShown())
    EndGameIfTimeIsUp(game_);
}

PlayCommands::PlayCommands(CommandContext& app, QObject* parent)
    : QObject(parent),
      app_(app),
      play_(app.game(), app.document()),
      clock_(app.game(), app.window(), this) {
  app_.ui().SetPlayClock(&clock_);
  app_.ui().SetDocument(&app_.document());
  // The engines are read often enough that an answer reaches the board at once.
  engineTimer_.setInterval(15);
  connect(&engineTimer_, &QTimer::timeout, this, &PlayCommands::TickEngines);
  Install();
}

PlayCommands::~PlayCommands() {
  app_.ui().SetPlayClock(nullptr);
}

bool PlayCommands::LeaveOtherModes() {
  Game& game = app_.game();
  if (InEditing(game.view.mode)) app_.window().RunCommand(CommandId::BoardEditing);
  if (game.view.mode == ViewMode::Replaying) {
    ReplayControl* replay = app_.window().replayControl();
    if (replay && replay->ReplayWindow()) replay->ReplayWindow()->close();
  }
  return !InEditing(game.view.mode) && game.view.mode != ViewMode::Replaying;
}

void PlayCommands::NewGame() {
  Game& game = app_.game();
  if (!play_.MayStartNewGame() || !LeaveOtherModes()) return;
  NewGameSheet sheet(game.record, game.settings, app_.settingsLocation().folder, &game.ui(),
                     &app_.window());
  if (sheet.exec() != QDialog::Accepted) {
    game.view.mode = ViewMode::Viewing;
    game.ui().UpdateCommentPane();
    return;
  }
  if (sheet.playersPage()->EnginesChanged()) {
    // The options chosen for the game are the engine's from now on.
    const std::string path = EngineListPath(app_.settingsLocation().folder);
    EngineList list;
    std::string error;
    if (LoadEngineList(path, list, &error)) {
      for (const EngineEntry& changed : sheet.playersPage()->Engines().engines)
        for (EngineEntry& e : list.engines)
          if (e.path == changed.path && e.name == changed.name) e.values = changed.values;
      SaveEngineList(path, list);
    }
  }
  const NewGameChoice choice = sheet.Choice();
  if (!StartEngines(choice)) return;
  if (!play_.NewGame(choice)) {
    engineGame_.reset();
    return;
  }
  if (engineGame_) {
    engineGame_->Begin();
    engineTimer_.start();
  }
}

bool PlayCommands::StartEngines(const NewGameChoice& choice) {
  // The engines of an earlier game are quit by now, or are ended here.
  engineTimer_.stop();
  engineGame_.reset();
  if (!choice.engines[0] && !choice.engines[1]) return true;
  auto engines =
      std::make_unique<EngineGame>(app_.game(), [] { return std::make_unique<PosixProcess>(); });
  EngineGameSetup setup;
  setup.engines = choice.engines;
  std::string error;
  if (!engines->Start(setup, error)) {
    WarningBox(app_.game().ui(), error, kProductName);
    return false;
  }
  engineGame_ = std::move(engines);
  return true;
}

void PlayCommands::TickEngines() {
  if (!engineGame_ || ticking_) return;
  // A move's slide and the questions at a game's end run event loops of
  // their own, from inside a tick.
  ticking_ = true;
  const int ply = app_.game().board.plyCount;
  const ViewMode mode = app_.game().view.mode;
  if (QApplication::activeModalWidget() != nullptr || app_.window().boardView()->SpriteShown())
    engineGame_->Pump();
  else
    engineGame_->Tick();
  ticking_ = false;
  // An engine's move or the game's end changes what the commands may do.
  if (app_.game().board.plyCount != ply || app_.game().view.mode != mode)
    app_.window().RefreshCommandStates();
  if (!engineGame_->Playing() && engineGame_->Finished()) {
    engineTimer_.stop();
    engineGame_.reset();
  }
}

void PlayCommands::EndByPerson(int code) {
  Game& game = app_.game();
  if (engineGame_ && engineGame_->EngineToMove() && code != Suspend) {
    game.ui().ShowStatusText(Sj("エンジンの手番です。"));
    game.ui().WarningSound();
    return;
  }
  EndByMarker(game, code);
  // The engines hear of the end at once.
  TickEngines();
}

void PlayCommands::StepByPerson(int step) {
  // A search of the position the take-back leaves is stopped first.
  if (engineGame_) engineGame_->StopThinking();
  StepInGame(app_.game(), step);
}

void PlayCommands::ContinueGame() {
  if (!LeaveOtherModes()) return;
  play_.ContinueGame();
}

void PlayCommands::ResumeGame() {
  if (!LeaveOtherModes()) return;
  play_.ResumeGame();
}

void PlayCommands::ResumeOpenRecord() {
  if (!LeaveOtherModes()) return;
  play_.ResumeOpenRecord();
}

void PlayCommands::ChangePlayers() {
  Game& game = app_.game();
  ChangePlayersDialog dialog(game.record, app_.settingsLocation().folder, &game.ui(),
                             &app_.window());
  if (dialog.exec() != QDialog::Accepted) return;
  tovu::ChangePlayers(game, dialog.page()->BlackName(), dialog.page()->WhiteName());
}

void PlayCommands::Install() {
  MainWindow& w = app_.window();
  w.SetCommandHandler(CommandId::NewGame, [this] { NewGame(); });
  w.SetCommandHandler(CommandId::ContinueGame, [this] { ContinueGame(); });
  w.SetCommandHandler(CommandId::ResumeGame, [this] { ResumeGame(); });
  w.SetCommandHandler(CommandId::ChangePlayers, [this] { ChangePlayers(); });
  const std::pair<CommandId, int> ends[] = {{CommandId::Resign, Resign},
                                            {CommandId::Suspend, Suspend},
                                            {CommandId::Impasse, Impasse},
                                            {CommandId::Mated, Mated}};
  for (const auto& [id, code] : ends) w.SetCommandHandler(id, [this, code] { EndByPerson(code); });
  w.SetCommandHandler(CommandId::SuspendAndMail, [this] { play_.SuspendWithMail(); });
  const std::pair<CommandId, int> steps[] = {{CommandId::TakeBackTwo, TakeBackTwo},
                                             {CommandId::TakeBackOne, TakeBackOne},
                                             {CommandId::StepForwardInGame, StepForward}};
  for (const auto& [id, step] : steps)
    w.SetCommandHandler(id, [this, step] { StepByPerson(step); });
}

void InstallPlayCommands(CommandContext& app) {
  new PlayCommands(app, &app.window());
}

void ResumeFromCommandLine(CommandContext& app) {
  if (auto* commands = app.window().findChild<PlayCommands*>()) commands->ResumeOpenRecord();
}

}  // namespace tovu
