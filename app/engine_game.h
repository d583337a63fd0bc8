// A game in which an engine plays one side or both: at each engine's turn
// the position from the game's start and its clocks go to it, and its
// answer is played as a move entered on the board would be (the rule check,
// the sound and the slide, the record and the clock), or ends the game: a
// resignation, a declaration of entering king judged by the point rule, an
// illegal move (the engine's foul), a breakdown (the game is suspended with
// a message naming the engine). When the game ends, however it ends, each
// engine is told its result and quit. Nothing here waits: the window calls
// Tick from a timer.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine_player.h"
#include "model/declaration.h"
#include "model/game.h"

namespace tovu {

struct EngineGameSetup {
  // The engine of each side (by SideIndex); none: a person plays it.
  std::array<std::optional<EngineEntry>, 2> engines;
  DeclarationRule rule = DeclarationRule::Points27;
  int fixedMs = 3000;  // a move's time without a time control
  int marginMs = 300;  // kept back from the byoyomi for the answer's way to the board
  EngineTimeouts timeouts;
};

class EngineGame {
 public:
  using ProcessFactory = std::function<std::unique_ptr<EngineProcess>()>;
  EngineGame(Game& game, ProcessFactory makeProcess, const MonotonicClock& clock = SteadyClock());
  // Engines still running are quit (waiting within their time-outs).
  ~EngineGame();
  EngineGame(const EngineGame&) = delete;
  EngineGame& operator=(const EngineGame&) = delete;

  // Starts the engines' programs, before the game starts. False with the
  // reason (CP932) when one cannot be started: every engine is ended.
  bool Start(const EngineGameSetup& setup, std::string& error);
  // The game has started: the engines play their sides from now on.
  void Begin();
  // Reads the engines' answers and takes the game's next step; never waits.
  void Tick();
  // Only reads what the engines wrote (while a dialog is open over the game).
  void Pump();

  bool IsEngine(Side side) const { return players_[SideIndex(side)] != nullptr; }
  // A game in play whose side to move an engine plays.
  bool EngineToMove() const;
  bool Thinking() const;
  // Stops a search before a take-back; its answer is dropped.
  void StopThinking();
  // The game's engines have all ended (after the game's end).
  bool Finished() const;
  bool Playing() const { return playing_; }
  EnginePlayer* Player(Side side) { return players_[SideIndex(side)].get(); }
  // The name the record keeps for the engine of `side` (CP932).
  static std::string PlayerName(const EngineEntry& engine);

 private:
  void Finish();
  void Fail(EnginePlayer& player);
  void Play(Side side, const UsiBestMove& best);
  void Foul(const std::string& text);
  std::optional<GameResult> ResultFor(Side side) const;

  Game& game_;
  ProcessFactory makeProcess_;
  const MonotonicClock& clock_;
  EngineGameSetup setup_;
  std::array<std::unique_ptr<EngineProcess>, 2> processes_;
  std::array<std::unique_ptr<EnginePlayer>, 2> players_;
  bool playing_ = false;
};

}  // namespace tovu
