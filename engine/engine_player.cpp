#include "engine/engine_player.h"

#include <algorithm>

namespace tovu {

GoParams GoForMove(const GameClock& clock, Side side, std::int64_t nowMs, int fixedMs,
                   int marginMs) {
  if (!clock.Active()) return FixedTimeSearch(std::max(fixedMs - marginMs, 100));
  GoParams go;
  go.btimeMs = clock.Read(Black, nowMs).mainMs;
  go.wtimeMs = clock.Read(White, nowMs).mainMs;
  const TimeControl& control = clock.control();
  switch (control.kind) {
    case TimeControlKind::Byoyomi: {
      // The protocol has one byoyomi: the mover's.
      const std::int64_t byoyomi = control.Of(side).byoyomiSeconds * std::int64_t{1000};
      go.byoyomiMs = std::max<std::int64_t>(byoyomi - marginMs, 0);
      break;
    }
    case TimeControlKind::Fischer:
      go.bincMs = control.Of(Black).incrementSeconds * std::int64_t{1000};
      go.wincMs = control.Of(White).incrementSeconds * std::int64_t{1000};
      break;
    default:
      break;
  }
  return go;
}

EnginePlayer::EnginePlayer(EngineProcess& process, const MonotonicClock& clock,
                           EngineTimeouts timeouts)
    : session_(process, clock, timeouts) {
  session_.PassIllegalBestMoves(true);
}

bool EnginePlayer::Start(const EngineEntry& engine) {
  engine_ = engine;
  return session_.Start(engine.path, engine.args);
}

bool EnginePlayer::Ready() const {
  return newGameSent_ && !ending_ && !thinking_ && session_.State() == SessionState::Ready;
}

bool EnginePlayer::Think(const SearchRoot& root, const GoParams& go, int stopAfterMs) {
  if (!Ready()) return false;
  searchesBefore_ = session_.SearchesDone();
  if (!session_.Go(root, go, stopAfterMs)) return false;
  thinking_ = true;
  cancelled_ = false;
  answer_.reset();
  return true;
}

void EnginePlayer::Cancel() {
  if (!thinking_) return;
  cancelled_ = true;
  session_.Stop();
}

UsiBestMove EnginePlayer::TakeAnswer() {
  UsiBestMove best = answer_.value_or(UsiBestMove{});
  answer_.reset();
  return best;
}

void EnginePlayer::EndGame(std::optional<GameResult> result) {
  if (ending_) return;
  ending_ = true;
  result_ = result;
  Cancel();
  Step();
}

void EnginePlayer::Quit() {
  ending_ = true;
  result_.reset();
  session_.Quit();
}

void EnginePlayer::Tick() {
  session_.Pump(0);
  // A few steps a tick: the answers to several commands may have come.
  for (int i = 0; i < 4 && Step(); ++i) session_.Pump(0);
}

bool EnginePlayer::Step() {
  if (thinking_ && session_.SearchesDone() > searchesBefore_) {
    thinking_ = false;
    if (!cancelled_ && !ending_) {
      answer_ = session_.LastResult().best;
      answerRoot_ = session_.Root();
    }
  }
  if (session_.Failed()) {
    thinking_ = false;
    return false;
  }
  switch (session_.State()) {
    case SessionState::Idle:
      if (ending_) {
        session_.Quit();
        return false;
      }
      if (!optionsSent_) {
        optionsSent_ = true;
        // Values of options the engine no longer offers are not sent.
        for (const auto& [name, value] : engine_.values)
          if (session_.Id().Option(name) != nullptr) session_.SetOption(name, value);
      }
      return session_.RequestReady();
    case SessionState::Ready:
      if (ending_) {
        if (result_ && newGameSent_) session_.GameOver(*result_);
        session_.Quit();
        return false;
      }
      if (!newGameSent_) {
        newGameSent_ = true;
        return session_.NewGame();
      }
      return false;
    case SessionState::Handshake:
    case SessionState::WaitingReady:
      if (ending_) session_.Quit();
      return false;
    default:
      return false;
  }
}

}  // namespace tovu
