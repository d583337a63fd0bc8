#include "engine/record_analysis_run.h"

namespace tovu {

RecordAnalysisRun::RecordAnalysisRun(Game& game, EngineProcess& process,
                                     const MonotonicClock& clock, EngineTimeouts timeouts)
    : game_(game), session_(process, clock, timeouts), analysis_(game) {}

bool RecordAnalysisRun::Start(const EngineEntry& engine, const AnalysisLimits& limits,
                              int threshold) {
  engine_ = engine;
  limits_ = limits;
  // One line is enough: only the best line goes into the comments.
  limits_.multiPv = 1;
  threshold_ = threshold;
  return session_.Start(engine.path, engine.args);
}

bool RecordAnalysisRun::Running() const {
  const SessionState s = session_.State();
  return !quitting_ && !session_.Failed() && s != SessionState::NotStarted &&
         s != SessionState::Ending && s != SessionState::Ended;
}

void RecordAnalysisRun::Tick() {
  session_.Pump(0);
  // A few steps a tick: the answers to several commands may have come.
  for (int i = 0; i < 4 && Step(); ++i) session_.Pump(0);
}

bool RecordAnalysisRun::Step() {
  if (!Running()) return false;
  switch (session_.State()) {
    case SessionState::Idle:
      if (!optionsSent_) {
        optionsSent_ = true;
        // Values of options the engine no longer offers are not sent; its
        // MultiPV is set to one line when it starts with more.
        for (const auto& [name, value] : engine_.values)
          if (name != "MultiPV" && session_.Id().Option(name) != nullptr)
            session_.SetOption(name, value);
        if (const UsiOption* o = session_.Id().Option("MultiPV"))
          if (o->defaultValue != "1") session_.SetOption("MultiPV", "1");
      }
      return session_.RequestReady();
    case SessionState::Ready:
      if (!newGameSent_) {
        newGameSent_ = true;
        session_.NewGame();
      }
      if (searching_) {
        if (session_.SearchesDone() == searchesBefore_) return false;
        searching_ = false;
        Store();
        if (Complete()) {
          quitting_ = true;
          session_.Quit();
          return false;
        }
      }
      searchesBefore_ = session_.SearchesDone();
      if (!StartPositionSearch(session_, analysis_.Root(done_), limits_)) return false;
      searching_ = true;
      return false;
    default:
      return false;
  }
}

void RecordAnalysisRun::Store() {
  const int n = done_;
  analysis_.Set(n, TakeAnalysis(session_));
  ++done_;
  if (analysis_.Assess(n, threshold_).mistake) ++mistakes_;
  if (!WriteAnalysisComment(game_, analysis_, n, session_.DisplayName(), threshold_)) ++refused_;
  ++writes_;
}

void RecordAnalysisRun::Cancel() {
  if (quitting_) return;
  cancelled_ = true;
  quitting_ = true;
  if (session_.State() == SessionState::Searching) session_.Stop();
  session_.Quit();
}

}  // namespace tovu
