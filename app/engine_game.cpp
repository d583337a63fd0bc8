#include "app/engine_game.h"

#include "app/play.h"
#include "app/timed_play.h"
#include "app/view_commands.h"
#include "engine/search_root.h"
#include "engine/usi_move.h"
#include "model/legality.h"
#include "model/text.h"

namespace tovu {
namespace {

std::string Engine(const std::string& name) {
  return Sj("エンジン「") + name + Sj("」");
}

// An engine's move as a message quotes it: USI moves are short ASCII, and
// anything else is shown as "?".
std::string Quoted(const std::string& move) {
  std::string text = move.substr(0, 16);
  for (char& c : text)
    if (c < 0x21 || c > 0x7E) c = '?';
  return text;
}

// How long past its time an engine may think before it is told to stop:
// its flag falls first under a time control.
constexpr int StopGraceMs = 1000;

}  // namespace

EngineGame::EngineGame(Game& game, ProcessFactory makeProcess, const MonotonicClock& clock)
    : game_(game), makeProcess_(std::move(makeProcess)), clock_(clock) {}

EngineGame::~EngineGame() {
  for (auto& p : players_)
    if (p) p->Quit();
  if (playing_) game_.view.engineSides = 0;
  // The sessions' own ends wait for the processes within their time-outs.
}

std::string EngineGame::PlayerName(const EngineEntry& engine) {
  if (!engine.name.empty()) return CutName(engine.name);
  const std::size_t slash = engine.path.rfind('/');
  return CutName(
      FileTextToCp932(slash == std::string::npos ? engine.path : engine.path.substr(slash + 1)));
}

bool EngineGame::Start(const EngineGameSetup& setup, std::string& error) {
  setup_ = setup;
  for (int i = 0; i < 2; ++i) {
    if (!setup.engines[i]) continue;
    processes_[i] = makeProcess_();
    players_[i] = std::make_unique<EnginePlayer>(*processes_[i], clock_, setup.timeouts);
    if (!players_[i]->Start(*setup.engines[i])) {
      error = players_[i]->FailureText();
      for (auto& p : players_)
        if (p) p->Quit();
      players_ = {};
      return false;
    }
  }
  return true;
}

void EngineGame::Begin() {
  playing_ = InGame(game_.view.mode);
  game_.view.engineSides = 0;
  for (int i = 0; i < 2; ++i)
    if (players_[i]) game_.view.engineSides |= static_cast<std::uint8_t>(1u << i);
}

bool EngineGame::EngineToMove() const {
  return playing_ && InGame(game_.view.mode) && IsEngine(game_.board.sideToMove);
}

bool EngineGame::Thinking() const {
  for (const auto& p : players_)
    if (p && p->Thinking()) return true;
  return false;
}

void EngineGame::StopThinking() {
  for (auto& p : players_)
    if (p) p->Cancel();
}

bool EngineGame::Finished() const {
  for (const auto& p : players_)
    if (p && !p->Ended()) return false;
  return true;
}

std::optional<GameResult> EngineGame::ResultFor(Side side) const {
  const GameRecord& r = game_.record;
  const int n = r.recordLength;
  if (n < 1 || n > MaxEntries || !IsEndMarker(r.entries[n].to)) return std::nullopt;
  // The end entry belongs to the side to move at it: the one who resigned,
  // lost on time or declared.
  const Side marker = game_.SideOfEntry(n);
  switch (r.entries[n].to) {
    case Resign:
    case TimeLoss:
    case Mated:
    case IllegalLoss:
      return marker == side ? GameResult::Lose : GameResult::Win;
    case EnteringKing:
      return marker == side ? GameResult::Win : GameResult::Lose;
    case Impasse:
    case Repetition:
      return GameResult::Draw;
    default:
      return std::nullopt;  // suspended
  }
}

void EngineGame::Finish() {
  playing_ = false;
  game_.view.engineSides = 0;
  for (int i = 0; i < 2; ++i)
    if (players_[i]) players_[i]->EndGame(ResultFor(i == 0 ? Black : White));
}

void EngineGame::Foul(const std::string& text) {
  // The engine to move loses by its foul.
  WarningBox(game_.ui(), text, kProductName);
  if (InGame(game_.view.mode)) EndByMarker(game_, IllegalLoss);
}

void EngineGame::Fail(EnginePlayer& player) {
  WarningBox(game_.ui(), player.FailureText() + "\n" + Sj("対局を中断します。"), kProductName);
  if (InGame(game_.view.mode)) EndByMarker(game_, Suspend);
}

void EngineGame::Play(Side side, const UsiBestMove& best) {
  const std::string name = Engine(Player(side)->Name());
  if (best.kind == BestMoveKind::Resign) {
    EndByMarker(game_, Resign);
    return;
  }
  if (TimeIsUp(game_)) {
    EndByTimeLoss(game_);
    return;
  }
  Position& pos = game_.board.slot[0];
  if (best.kind == BestMoveKind::Win) {
    switch (JudgeDeclaration(pos, side, setup_.rule)) {
      case DeclarationResult::Win:
        EndByMarker(game_, EnteringKing);
        return;
      case DeclarationResult::Draw:
        EndByMarker(game_, Impasse);
        return;
      default:
        Foul(name + Sj("が入玉宣言をしましたが、条件を満たしていません。\n反則負けです。"));
        return;
    }
  }
  Move m{};
  if (!ParseUsiMove(pos, side, best.move, m) || CheckMove(pos, m.from, m.to, side) != Legal) {
    Foul(name + Sj("が指せない手を返しました(bestmove ") + Quoted(best.move) +
         Sj(")。\n反則負けです。"));
    return;
  }
  game_.view.pending = {m.from, m.to};
  const MoveOutcome r = game_.MakeMove(PlayMove, m.from, m.to, WithAnimation);
  AfterMoveInGame(game_, r);
}

void EngineGame::Pump() {
  for (auto& p : players_)
    if (p) p->Tick();
}

void EngineGame::Tick() {
  Pump();
  if (!playing_) return;
  if (!InGame(game_.view.mode)) {
    Finish();
    return;
  }
  for (auto& p : players_) {
    if (p && p->Failed()) {
      Fail(*p);
      Finish();
      return;
    }
  }
  // A piece on its way or a question open, or the end on its way to the
  // save question: the next tick goes on.
  if (game_.view.mode != ViewMode::Playing || GameEndStored(game_)) return;
  if (EndGameIfTimeIsUp(game_)) {
    Finish();
    return;
  }
  const Side side = game_.board.sideToMove;
  // A search of a position the game has left (a take-back) is stopped.
  const SearchRoot root = RootAt(game_, game_.board.plyCount);
  for (int i = 0; i < 2; ++i) {
    EnginePlayer* p = players_[i].get();
    if (p == nullptr) continue;
    const bool toMove = (i == 0 ? Black : White) == side;
    if (p->Thinking() && (!toMove || p->ThinkingRoot().positionLine != root.positionLine))
      p->Cancel();
    if (p->HasAnswer() && (!toMove || p->AnswerRoot().positionLine != root.positionLine))
      p->TakeAnswer();
  }
  EnginePlayer* player = Player(side);
  if (player == nullptr) return;
  if (player->HasAnswer()) {
    Play(side, player->TakeAnswer());
    if (!InGame(game_.view.mode)) Finish();
    return;
  }
  if (!player->Ready()) return;
  const std::int64_t now = game_.clock().NowMilliseconds();
  const GoParams go = GoForMove(game_.gameClock, side, now, setup_.fixedMs, setup_.marginMs);
  // Without a control the session stops a search that runs past its time;
  // under one the flag falls first.
  int stopAfter = setup_.fixedMs + StopGraceMs;
  if (game_.gameClock.Active()) {
    const SideClock c = game_.gameClock.Read(side, now);
    const Allowance a = game_.gameClock.control().Of(side);
    stopAfter =
        static_cast<int>(c.mainMs + c.byoyomiMs + a.incrementSeconds * 1000LL) + StopGraceMs;
  }
  player->Think(root, go, stopAfter);
}

}  // namespace tovu
