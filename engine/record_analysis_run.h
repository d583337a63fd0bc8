// The analysis of a whole record's current line in the window (棋譜解析):
// one engine searches every position from the start to the last move in
// turn, each within the limits asked for; as each search ends, its
// evaluation and line go into the comment of its move, and a move whose
// evaluation dropped by the threshold or more is marked "#悪手". Nothing
// here waits: the window calls Tick from a timer. A cancelled or failed
// run keeps the positions done so far (each a whole search at the limits
// asked for) and drops the one in progress; the engine is always quit.
#pragma once

#include <string>

#include "engine/engine_list.h"
#include "engine/position_analysis.h"
#include "engine/record_analysis.h"
#include "engine/usi_session.h"
#include "model/game.h"

namespace tovu {

class RecordAnalysisRun {
 public:
  // `game` is written to as the positions are done; its line must not
  // change while the run goes on.
  RecordAnalysisRun(Game& game, EngineProcess& process, const MonotonicClock& clock = SteadyClock(),
                    EngineTimeouts timeouts = {});

  // Starts `engine`; the first search begins once it is ready. False when
  // the program cannot be started (FailureText says why).
  bool Start(const EngineEntry& engine, const AnalysisLimits& limits,
             int threshold = DefaultMistakeThreshold);
  // Reads what the engine wrote and takes the next steps; never waits.
  void Tick();
  // Ends the run: the search in progress is stopped and dropped, the
  // engine quit (its process is ended by Tick, or when this object goes).
  void Cancel();

  // Positions searched and stored, of Total() (the start and each move).
  int Done() const { return done_; }
  int Total() const { return analysis_.LastMove() + 1; }
  // Every position was searched.
  bool Complete() const { return done_ == Total(); }
  bool Cancelled() const { return cancelled_; }
  // Started, and neither complete, cancelled nor failed.
  bool Running() const;
  // The engine's process has ended: the run is over.
  bool Ended() const { return session_.State() == SessionState::Ended; }
  bool Failed() const { return session_.Failed(); }
  const std::string& FailureText() const { return session_.FailureText(); }
  const UsiSession& Session() const { return session_; }
  const RecordAnalysis& Analysis() const { return analysis_; }
  // Moves marked as mistakes, and positions whose lines the comment store
  // refused.
  int Mistakes() const { return mistakes_; }
  int Refused() const { return refused_; }
  // Increases whenever a comment was written.
  int Writes() const { return writes_; }

 private:
  bool Step();
  void Store();

  Game& game_;
  UsiSession session_;
  RecordAnalysis analysis_;
  EngineEntry engine_;
  AnalysisLimits limits_;
  int threshold_ = DefaultMistakeThreshold;
  bool optionsSent_ = false;
  bool newGameSent_ = false;
  bool searching_ = false;  // a search of position done_ was started
  int searchesBefore_ = 0;  // the session's count when it was
  bool cancelled_ = false;
  bool quitting_ = false;
  int done_ = 0;
  int mistakes_ = 0;
  int refused_ = 0;
  int writes_ = 0;
};

}  // namespace tovu
