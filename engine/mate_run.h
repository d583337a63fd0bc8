// A mate search driven from a timer (the window's 詰み探索): the engine is
// started, its options are set, it is made ready and asked "go mate MS" on
// one position, and it is quit as soon as it has answered. Nothing here
// waits: the window calls Tick, and the process is ended by Tick (or when
// this object goes) whatever the engine does.
#pragma once

#include <string>

#include "engine/engine_list.h"
#include "engine/mate_search.h"
#include "engine/usi_session.h"

namespace tovu {

class MateSearchRun {
 public:
  MateSearchRun(EngineProcess& process, const MonotonicClock& clock = SteadyClock(),
                EngineTimeouts timeouts = {});

  // Starts `engine` on a search of `ms` milliseconds from `root`. False when
  // the program cannot be started (FailureText says why).
  bool Start(const EngineEntry& engine, const SearchRoot& root, int ms);
  // Reads what the engine wrote and takes the next step; never waits.
  void Tick();
  // The user stops: a search running is told "stop" and its answer is still
  // taken; before the search the engine is quit at once.
  void Cancel();

  // The search has ended with an answer (Answer holds it).
  bool Answered() const { return answered_; }
  // The engine's process has ended and was reaped.
  bool Ended() const { return session_.State() == SessionState::Ended; }
  bool Cancelled() const { return cancelled_; }
  // The engine failed (crashed, did not answer, wrote garbage or a line the
  // position refuses): the text names it and what it did.
  bool Failed() const { return session_.Failed(); }
  const std::string& FailureText() const { return session_.FailureText(); }
  const MateAnswer& Answer() const { return answer_; }
  const SearchRoot& Root() const { return root_; }
  const UsiSession& Session() const { return session_; }
  // The search was sent to the engine.
  bool Searching() const { return goSent_ && !answered_; }

 private:
  bool Step();

  UsiSession session_;
  EngineEntry engine_;
  SearchRoot root_;
  int ms_ = 0;
  bool optionsSent_ = false;
  bool goSent_ = false;
  bool answered_ = false;
  bool cancelled_ = false;
  MateAnswer answer_;
};

}  // namespace tovu
