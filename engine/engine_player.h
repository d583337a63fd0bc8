// One engine playing one side of a game: its handshake, options, isready
// and usinewgame, then at each of its turns the position from the game's
// start and "go" with the game's clocks, and its answer kept until the game
// takes it; at the end "gameover" and "quit". Nothing here waits: the
// driver calls Tick from a timer (or a test's loop).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine_list.h"
#include "engine/usi_session.h"
#include "model/time_control.h"

namespace tovu {

// The limits of one move of `side` from the game's clocks read at `nowMs`:
// both remaining main times and the byoyomi or the increments under a time
// control, `fixedMs` a move without one. `marginMs` is kept back from the
// byoyomi (and from a fixed time) for the answer's way back to the board.
GoParams GoForMove(const GameClock& clock, Side side, std::int64_t nowMs, int fixedMs,
                   int marginMs);

class EnginePlayer {
 public:
  EnginePlayer(EngineProcess& process, const MonotonicClock& clock = SteadyClock(),
               EngineTimeouts timeouts = {});

  // Starts the engine; the handshake and the rest follow in Tick. An
  // illegal best move is an answer like any other: the game judges it. False when
  // its program cannot be started (FailureText says why).
  bool Start(const EngineEntry& engine);
  // Reads what the engine wrote and takes the next step; never waits.
  void Tick();

  // usinewgame was sent and no search runs: Think may be called.
  bool Ready() const;
  // Searches `root`; the session sends "stop" itself after `stopAfterMs`
  // (0: never). False when not Ready.
  bool Think(const SearchRoot& root, const GoParams& go, int stopAfterMs = 0);
  bool Thinking() const { return thinking_; }
  const SearchRoot& ThinkingRoot() const { return session_.Root(); }
  // Stops the search; its answer is dropped (a take-back, the game's end).
  void Cancel();
  // The answer of the last search, taken once, with the root it is for.
  bool HasAnswer() const { return answer_.has_value(); }
  UsiBestMove TakeAnswer();
  const SearchRoot& AnswerRoot() const { return answerRoot_; }

  // The game is over: "gameover" with the engine's result (none: a
  // suspended game, only "quit"), a search running being stopped first.
  void EndGame(std::optional<GameResult> result);
  void Quit();

  bool Failed() const { return session_.Failed(); }
  const std::string& FailureText() const { return session_.FailureText(); }
  // The engine's process has ended and was reaped.
  bool Ended() const { return session_.State() == SessionState::Ended; }
  // The engine's own name, else its program's name.
  std::string Name() const { return session_.DisplayName(); }
  const UsiSession& Session() const { return session_; }

 private:
  bool Step();

  UsiSession session_;
  EngineEntry engine_;
  bool optionsSent_ = false;
  bool newGameSent_ = false;
  bool thinking_ = false;
  bool cancelled_ = false;
  int searchesBefore_ = 0;
  std::optional<UsiBestMove> answer_;
  SearchRoot answerRoot_;
  bool ending_ = false;
  std::optional<GameResult> result_;
};

}  // namespace tovu
