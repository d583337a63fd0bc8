#include "engine/mate_run.h"

namespace tovu {

MateSearchRun::MateSearchRun(EngineProcess& process, const MonotonicClock& clock,
                             EngineTimeouts timeouts)
    : session_(process, clock, timeouts) {}

bool MateSearchRun::Start(const EngineEntry& engine, const SearchRoot& root, int ms) {
  engine_ = engine;
  root_ = root;
  ms_ = ms;
  return session_.Start(engine.path, engine.args);
}

void MateSearchRun::Tick() {
  session_.Pump(0);
  // A few steps a tick: the answers to several commands may have come.
  for (int i = 0; i < 4 && Step(); ++i) session_.Pump(0);
}

bool MateSearchRun::Step() {
  const SessionState state = session_.State();
  if (session_.Failed() || state == SessionState::NotStarted || state == SessionState::Ending ||
      state == SessionState::Ended)
    return false;
  if (goSent_ && !answered_ && session_.SearchesDone() > 0) {
    answered_ = true;
    answer_ = TakeMateAnswer(session_);
    session_.Quit();
    return true;
  }
  if (cancelled_) return false;
  switch (state) {
    case SessionState::Idle:
      if (!optionsSent_) {
        optionsSent_ = true;
        // Values of options the engine no longer offers are not sent; one
        // search wants one line.
        for (const auto& [name, value] : engine_.values)
          if (name != "MultiPV" && session_.Id().Option(name) != nullptr)
            session_.SetOption(name, value);
      }
      return session_.RequestReady();
    case SessionState::Ready:
      if (goSent_) return false;
      session_.NewGame();
      goSent_ = StartMateSearch(session_, root_, ms_);
      return false;
    default:
      return false;
  }
}

void MateSearchRun::Cancel() {
  if (cancelled_ || answered_) return;
  cancelled_ = true;
  if (session_.State() == SessionState::Searching)
    session_.Stop();
  else if (session_.State() != SessionState::Stopping)
    session_.Quit();
}

}  // namespace tovu
