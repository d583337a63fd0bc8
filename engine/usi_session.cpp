#include "engine/usi_session.h"

#include <algorithm>

#include "engine/usi_move.h"
#include "model/text.h"

namespace tovu {
namespace {

// How long one PumpUntil step waits, so that a cancel is seen soon.
constexpr int PumpStepMs = 100;

// An engine's text as the core keeps it: UTF-8 converted, anything else
// taken as CP932.
std::string EngineText(std::string_view bytes) {
  return FileTextToCp932(bytes);
}

// A line of the engine quoted in a message: short, with "?" for control
// bytes and for bytes that make no character.
std::string Quoted(std::string_view line) {
  const std::string text = EngineText(line.substr(0, 200));
  std::string quoted;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char u = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (IsLeadByte(u) && ((next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC))) {
      quoted += text.substr(i++, 2);
    } else if ((u >= 0x20 && u < 0x7F) || (u >= 0xA1 && u <= 0xDF)) {
      quoted += static_cast<char>(u);
    } else {
      quoted += '?';
    }
  }
  return CutToBytes(quoted, 60);
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t max) {
  std::string text;
  for (std::size_t i = 0; i < words.size() && i < max; ++i) {
    if (i > 0) text += ' ';
    text += words[i];
  }
  if (words.size() > max) text += " ...";
  return text;
}

}  // namespace

const UsiOption* EngineId::Option(const std::string& optionName) const {
  for (const UsiOption& o : options)
    if (o.name == optionName) return &o;
  return nullptr;
}

UsiSession::UsiSession(EngineProcess& process, const MonotonicClock& clock, EngineTimeouts timeouts)
    : process_(process), clock_(clock), timeouts_(timeouts) {}

UsiSession::~UsiSession() {
  if (state_ == SessionState::NotStarted || state_ == SessionState::Ended) return;
  if (state_ != SessionState::Ending) Quit();
  UsiListener* listener = listener_;
  listener_ = nullptr;  // the listener may be gone before us
  while (state_ != SessionState::Ended) PumpEnding(PumpStepMs);
  listener_ = listener;
}

std::string UsiSession::DisplayName() const {
  return id_.name.empty() ? programName_ : id_.name;
}

std::string UsiSession::Named(const char* before, const std::string& after) const {
  return Sj("エンジン「") + DisplayName() + Sj("」") + before + after;
}

void UsiSession::SetState(SessionState state) {
  if (state_ == state) return;
  state_ = state;
  if (listener_ != nullptr) listener_->OnStateChanged(state);
}

bool UsiSession::Start(const std::string& path, const std::vector<std::string>& args) {
  if (state_ != SessionState::NotStarted) return false;
  const std::size_t slash = path.rfind('/');
  programName_ = EngineText(slash == std::string::npos ? path : path.substr(slash + 1));
  std::string error;
  if (!process_.Start(path, args, error)) {
    failed_ = true;
    failureText_ = Named(Sj("を起動できませんでした(").c_str(), error + ")" + Sj("。"));
    SetState(SessionState::Ended);
    if (listener_ != nullptr) listener_->OnFailure(failureText_);
    return false;
  }
  SetState(SessionState::Handshake);
  deadline_ = clock_.NowMs() + timeouts_.handshakeMs;
  Send("usi");
  return !failed_;
}

bool UsiSession::Send(const std::string& line) {
  if (process_.WriteLine(line)) return true;
  EngineGone();
  return false;
}

bool UsiSession::SetOption(const std::string& name, const std::string& value) {
  if (state_ != SessionState::Idle && state_ != SessionState::Ready) return false;
  const UsiOption* option = id_.Option(name);
  if (!Send(option != nullptr ? SetOptionLine(*option, value) : SetOptionLine(name, value)))
    return false;
  SetState(SessionState::Idle);
  return true;
}

bool UsiSession::RequestReady() {
  if (state_ != SessionState::Idle && state_ != SessionState::Ready) return false;
  SetState(SessionState::WaitingReady);
  deadline_ = clock_.NowMs() + timeouts_.readyMs;
  return Send("isready");
}

bool UsiSession::NewGame() {
  if (state_ != SessionState::Ready) return false;
  return Send("usinewgame");
}

bool UsiSession::Go(const SearchRoot& root, const GoParams& params, int stopAfterMs) {
  if (state_ != SessionState::Ready) return false;
  root_ = root;
  mateSearch_ = params.IsMateSearch();
  stopSent_ = false;
  analysis_.Reset();
  result_ = SearchResult{};
  autoStopAt_ = stopAfterMs > 0 ? clock_.NowMs() + stopAfterMs : 0;
  SetState(SessionState::Searching);
  return Send(root.positionLine) && Send(GoLine(params));
}

bool UsiSession::Stop() {
  if (state_ != SessionState::Searching) return false;
  stopSent_ = true;
  SetState(SessionState::Stopping);
  deadline_ = clock_.NowMs() + timeouts_.stopMs;
  return Send("stop");
}

bool UsiSession::PonderHit() {
  if (state_ != SessionState::Searching) return false;
  return Send("ponderhit");
}

bool UsiSession::GameOver(GameResult result) {
  if (state_ != SessionState::Ready) return false;
  if (!Send(GameOverLine(result))) return false;
  SetState(SessionState::Idle);
  return true;
}

void UsiSession::Quit() {
  if (state_ == SessionState::NotStarted || state_ == SessionState::Ending ||
      state_ == SessionState::Ended)
    return;
  BeginEnding(true);
}

void UsiSession::Fail(const std::string& text) {
  if (failed_) return;
  failed_ = true;
  failureText_ = text;
  if (listener_ != nullptr) listener_->OnFailure(text);
  if (state_ != SessionState::Ending && state_ != SessionState::Ended) BeginEnding(false);
}

void UsiSession::BeginEnding(bool quit) {
  SetState(SessionState::Ending);
  if (quit && process_.WriteLine("quit")) {
    endStep_ = 0;
    deadline_ = clock_.NowMs() + timeouts_.quitMs;
  } else {
    process_.Terminate();
    endStep_ = 1;
    deadline_ = clock_.NowMs() + timeouts_.terminateMs;
  }
}

void UsiSession::PumpEnding(int waitMs) {
  const std::int64_t left = deadline_ - clock_.NowMs();
  const int wait = static_cast<int>(std::clamp<std::int64_t>(left, 0, waitMs));
  if (process_.WaitForExit(wait)) {
    SetState(SessionState::Ended);
    return;
  }
  if (clock_.NowMs() < deadline_) return;
  if (endStep_ == 0) {
    process_.Terminate();
    endStep_ = 1;
    deadline_ = clock_.NowMs() + timeouts_.terminateMs;
  } else {
    // SIGKILL cannot be refused: the reaping follows at once.
    process_.Kill();
    endStep_ = 2;
    deadline_ = clock_.NowMs() + timeouts_.terminateMs;
    if (process_.WaitForExit(timeouts_.terminateMs)) SetState(SessionState::Ended);
  }
}

// The engine closed its output or ended while we still talked to it.
void UsiSession::EngineGone() {
  if (state_ == SessionState::Ending || state_ == SessionState::Ended) return;
  process_.WaitForExit(std::min(timeouts_.terminateMs, 200));
  const ProcessExit exit = process_.ExitStatus();
  std::string text;
  if (exit.ended && exit.signal != 0) {
    text = Named(Sj("が異常終了しました(シグナル ").c_str(),
                 std::to_string(exit.signal) + ")" + Sj("。"));
  } else if (exit.ended) {
    text =
        Named(Sj("が終了しました(終了コード ").c_str(), std::to_string(exit.code) + ")" + Sj("。"));
  } else {
    text = Named(Sj("が出力を閉じました。").c_str(), "");
  }
  const std::string errors = process_.ErrorOutput();
  if (!errors.empty()) text += "\n" + EngineText(errors);
  Fail(text);
}

void UsiSession::CheckDeadlines() {
  const std::int64_t now = clock_.NowMs();
  switch (state_) {
    case SessionState::Handshake:
      if (now >= deadline_) Fail(Named(Sj("がusiokを返しませんでした。").c_str(), ""));
      break;
    case SessionState::WaitingReady:
      if (now >= deadline_) Fail(Named(Sj("がreadyokを返しませんでした。").c_str(), ""));
      break;
    case SessionState::Searching:
      if (autoStopAt_ > 0 && now >= autoStopAt_) Stop();
      break;
    case SessionState::Stopping:
      if (now >= deadline_) Fail(Named(Sj("がstopの後にbestmoveを返しませんでした。").c_str(), ""));
      break;
    default:
      break;
  }
}

void UsiSession::Pump(int waitMs) {
  if (state_ == SessionState::NotStarted || state_ == SessionState::Ended) return;
  if (state_ == SessionState::Ending) {
    PumpEnding(waitMs);
    return;
  }
  int wait = waitMs > 0 ? waitMs : 0;
  const std::int64_t now = clock_.NowMs();
  std::int64_t next = 0;
  if (state_ == SessionState::Handshake || state_ == SessionState::WaitingReady ||
      state_ == SessionState::Stopping)
    next = deadline_;
  else if (state_ == SessionState::Searching && autoStopAt_ > 0)
    next = autoStopAt_;
  if (next > 0) wait = static_cast<int>(std::clamp<std::int64_t>(next - now, 0, wait));

  lines_.clear();
  const ReadStatus status = process_.ReadLines(wait, lines_);
  for (const std::string& line : lines_) {
    if (state_ == SessionState::Ending || state_ == SessionState::Ended) break;
    OnLine(line);
  }
  if (state_ == SessionState::Ending || state_ == SessionState::Ended) return;
  if (status == ReadStatus::Closed || (status == ReadStatus::TimedOut && !process_.Alive())) {
    EngineGone();
    return;
  }
  CheckDeadlines();
}

bool UsiSession::PumpUntil(const std::function<bool()>& done,
                           const std::function<bool()>& cancelled) {
  while (true) {
    if (done()) return true;
    if (state_ == SessionState::Ended || (failed_ && state_ == SessionState::Ending) ||
        state_ == SessionState::NotStarted)
      return false;
    if (cancelled && cancelled() && state_ != SessionState::Ending) Quit();
    Pump(PumpStepMs);
  }
}

void UsiSession::OnLine(std::string_view line) {
  ParseEngineLine(line, parsed_);
  if (parsed_.kind == EngineLineKind::Unknown) {
    // The protocol says to pass over what one does not know (engines greet
    // with a banner, or warn); only an engine that writes nothing else fails.
    lastUnknown_.assign(line.substr(0, 200));
    if (++unknownRun_ > MaxUnknownRun)
      Fail(Named(Sj("がUSIでない行を返し続けました(").c_str(),
                 Quoted(lastUnknown_) + ")" + Sj("。")));
    return;
  }
  if (parsed_.kind != EngineLineKind::Blank) unknownRun_ = 0;
  switch (parsed_.kind) {
    case EngineLineKind::IdName:
      if (state_ == SessionState::Handshake) id_.name = EngineText(parsed_.text);
      break;
    case EngineLineKind::IdAuthor:
      if (state_ == SessionState::Handshake) id_.author = EngineText(parsed_.text);
      break;
    case EngineLineKind::Option:
      if (state_ == SessionState::Handshake) {
        auto same = std::find_if(id_.options.begin(), id_.options.end(),
                                 [&](const UsiOption& o) { return o.name == parsed_.option.name; });
        if (same != id_.options.end())
          *same = parsed_.option;
        else
          id_.options.push_back(parsed_.option);
      }
      break;
    case EngineLineKind::UsiOk:
      if (state_ == SessionState::Handshake) SetState(SessionState::Idle);
      break;
    case EngineLineKind::ReadyOk:
      if (state_ == SessionState::WaitingReady) SetState(SessionState::Ready);
      break;
    case EngineLineKind::Info:
      if (state_ == SessionState::Searching || state_ == SessionState::Stopping)
        analysis_.Apply(parsed_.info);
      break;
    case EngineLineKind::BestMove:
      if (state_ == SessionState::Searching || state_ == SessionState::Stopping)
        OnBestMove(parsed_.best);
      break;
    case EngineLineKind::Checkmate:
      if ((state_ == SessionState::Searching || state_ == SessionState::Stopping) && mateSearch_)
        OnCheckmate(parsed_.mate);
      break;
    default:
      break;
  }
}

void UsiSession::OnBestMove(const UsiBestMove& best) {
  UsiBestMove checked = best;
  if (best.kind == BestMoveKind::Move) {
    Move m{};
    const bool legal = IsLegalUsiMove(root_.pos, root_.side, best.move, &m);
    if (!legal && !passIllegalBestMoves_) {
      Fail(Named(Sj("が指せない手を返しました(bestmove ").c_str(),
                 Quoted(best.move) + ")" + Sj("。")));
      return;
    }
    // A ponder move the position after the best move refuses is dropped.
    if (!legal) {
      checked.ponder.clear();
    } else if (!best.ponder.empty()) {
      Position after = root_.pos;
      ApplyMoveQuiet(after, m.from, m.to);
      if (!IsLegalUsiMove(after, OtherSide(root_.side), best.ponder)) checked.ponder.clear();
    }
  }
  analysis_.SetBestMove(checked);
  result_.mateSearch = mateSearch_;
  result_.best = checked;
  FinishSearch();
}

void UsiSession::OnCheckmate(const UsiCheckmate& mate) {
  UsiCheckmate checked = mate;
  if (mate.kind == CheckmateKind::Mate) {
    const int legal = LegalPrefix(root_, mate.moves);
    if (legal == 0) {
      Fail(Named(Sj("が指せない詰み手順を返しました(checkmate ").c_str(),
                 Quoted(JoinWords(mate.moves, 8)) + ")" + Sj("。")));
      return;
    }
    checked.moves.resize(static_cast<std::size_t>(legal));
  }
  result_.mateSearch = true;
  result_.mate = checked;
  result_.checkmateAnswer = true;
  FinishSearch();
}

void UsiSession::FinishSearch() {
  result_.stopped = stopSent_;
  ++searchesDone_;
  autoStopAt_ = 0;
  SetState(SessionState::Ready);
  if (listener_ != nullptr) listener_->OnSearchDone(result_);
}

}  // namespace tovu
