// One USI engine, driven by lines: the session writes the protocol's
// commands to the engine's process and acts on each line it answers with,
// keeping the handshake's name, author and options, the state of the
// search (engine/analysis_state.h) and its result. Every wait has a
// time-out read from a clock port; an engine that does not answer, crashes,
// writes only garbage or answers with a move the position refuses ends the
// session with a message naming it and what it did, and its process is
// ended: terminated, killed after a grace period, and reaped.
//
// Drivers call Pump: tovu-cli in a loop that waits for the engine
// (PumpUntil), the window from a timer with no wait.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/analysis_state.h"
#include "engine/search_root.h"
#include "engine/usi_command.h"
#include "engine/usi_line.h"
#include "engine/usi_option.h"
#include "platform/engine_process.h"
#include "platform/monotonic_clock.h"

namespace tovu {

enum class SessionState {
  NotStarted,
  Handshake,     // "usi" sent: waiting for usiok
  Idle,          // the handshake is done (or options were set): not ready
  WaitingReady,  // "isready" sent
  Ready,         // readyok came and no search runs
  Searching,     // "go" sent: waiting for bestmove (checkmate for a mate search)
  Stopping,      // "stop" sent: waiting for bestmove
  Ending,        // "quit" sent, or the process is being ended
  Ended,         // the process has ended and was reaped
};

// How long each answer may take, in milliseconds.
struct EngineTimeouts {
  int handshakeMs = 10000;  // usi -> usiok
  int readyMs = 10000;      // isready -> readyok
  int stopMs = 5000;        // stop -> bestmove
  int quitMs = 2000;        // quit -> the process ends by itself
  int terminateMs = 1000;   // SIGTERM -> the process ends, else SIGKILL
};

// What the handshake told of the engine (texts CP932).
struct EngineId {
  std::string name;
  std::string author;
  std::vector<UsiOption> options;
  const UsiOption* Option(const std::string& optionName) const;
};

// How a search ended.
struct SearchResult {
  bool mateSearch = false;
  UsiBestMove best;              // a search's answer
  UsiCheckmate mate;             // a mate search's answer; the moves cut to the legal ones
  bool checkmateAnswer = false;  // it answered with "checkmate" (else "bestmove")
  bool stopped = false;          // it ended after our "stop"
};

// What the window hears of besides what it polls.
class UsiListener {
 public:
  virtual ~UsiListener() = default;
  virtual void OnStateChanged(SessionState /*state*/) {}
  virtual void OnSearchDone(const SearchResult& /*result*/) {}
  // The session failed; the text (CP932) names the engine and what it did.
  virtual void OnFailure(const std::string& /*text*/) {}
};

class UsiSession {
 public:
  UsiSession(EngineProcess& process, const MonotonicClock& clock = SteadyClock(),
             EngineTimeouts timeouts = {});
  // A session still running quits its engine and waits (within the
  // time-outs) until the process has ended.
  ~UsiSession();
  UsiSession(const UsiSession&) = delete;
  UsiSession& operator=(const UsiSession&) = delete;

  void SetListener(UsiListener* listener) { listener_ = listener; }
  // A best move the position refuses ends the session, unless the driver
  // judges it itself: a game counts it as the engine's foul, and the engine
  // is still told that it lost.
  void PassIllegalBestMoves(bool pass) { passIllegalBestMoves_ = pass; }

  // Starts the engine and sends "usi". False (and Failed) when the program
  // cannot be started.
  bool Start(const std::string& path, const std::vector<std::string>& args = {});
  // Commands. Each returns false, doing nothing, in a state that does not
  // take it: options in Idle or Ready (the engine must then be made ready
  // again), "isready" in Idle or Ready, "usinewgame", "go" and "gameover"
  // in Ready, "stop" and "ponderhit" while searching.
  bool SetOption(const std::string& name, const std::string& value);
  bool RequestReady();
  bool NewGame();
  // "position ..." of `root` and "go ...". With `stopAfterMs` above 0 the
  // session sends "stop" itself when the search has run that long.
  bool Go(const SearchRoot& root, const GoParams& params, int stopAfterMs = 0);
  bool Stop();
  bool PonderHit();
  bool GameOver(GameResult result);
  // "quit"; the process is then ended. Any state.
  void Quit();

  // Reads the engine's lines (waiting at most `waitMs` for the first),
  // acts on each and checks the time-outs.
  void Pump(int waitMs);
  // Pumps until `done()` holds or the session is over (Ended, or Ending
  // after a failure); true when done. `cancelled`, when given, is asked
  // between waits: then the engine is quit.
  bool PumpUntil(const std::function<bool()>& done,
                 const std::function<bool()>& cancelled = nullptr);
  // One line of the engine, as Pump passes it on.
  void OnLine(std::string_view line);

  SessionState State() const { return state_; }
  bool Failed() const { return failed_; }
  const std::string& FailureText() const { return failureText_; }
  const EngineId& Id() const { return id_; }
  // The engine's name for messages: its id name, else its file's name.
  std::string DisplayName() const;
  const AnalysisState& Analysis() const { return analysis_; }
  // The last search's result, and how many searches have ended.
  const SearchResult& LastResult() const { return result_; }
  int SearchesDone() const { return searchesDone_; }
  const SearchRoot& Root() const { return root_; }

  // More unknown lines than this in a row end the session: the engine is
  // no USI engine, or writes nothing else.
  static constexpr int MaxUnknownRun = 200;

 private:
  void SetState(SessionState state);
  bool Send(const std::string& line);
  void Fail(const std::string& text);
  void EngineGone();
  void BeginEnding(bool quit);
  void PumpEnding(int waitMs);
  void CheckDeadlines();
  void FinishSearch();
  void OnBestMove(const UsiBestMove& best);
  void OnCheckmate(const UsiCheckmate& mate);
  std::string Named(const char* before, const std::string& after) const;

  EngineProcess& process_;
  const MonotonicClock& clock_;
  EngineTimeouts timeouts_;
  UsiListener* listener_ = nullptr;

  SessionState state_ = SessionState::NotStarted;
  std::string programName_;
  EngineId id_;
  bool failed_ = false;
  std::string failureText_;
  bool passIllegalBestMoves_ = false;

  std::int64_t deadline_ = 0;  // of the answer awaited in the current state
  std::int64_t autoStopAt_ = 0;
  // Ending: 0 quit sent, 1 terminated, 2 killed.
  int endStep_ = 0;

  SearchRoot root_;
  bool mateSearch_ = false;
  bool stopSent_ = false;
  AnalysisState analysis_;
  SearchResult result_;
  int searchesDone_ = 0;

  EngineLine parsed_;  // reused for every line
  std::vector<std::string> lines_;
  int unknownRun_ = 0;
  std::string lastUnknown_;
};

}  // namespace tovu
