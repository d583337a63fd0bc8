// Games against engines through the core, each engine a scripted process on
// a clock the test moves: the commands an engine is sent (the handshake,
// the position from the game's start, "go" from the game's clocks), its
// answers played or ending the game (resignation, declaration, an illegal
// move, a breakdown, its flag), a take-back while it thinks, engine against
// engine, and "gameover" and "quit" at every end.
#include "app/engine_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/play.h"
#include "app/timed_play.h"
#include "engine/usi_command.h"
#include "model/sfen.h"
#include "model/text.h"
#include "support/recording_ui.h"
#include "support/scripted_process.h"

namespace tovu {
namespace {

using testing::FakeClock;
using testing::RecordingUi;
using testing::ScriptedProcess;

// The game's clock read from the engines' fake clock.
struct LinkedClock : Clock {
  explicit LinkedClock(const FakeClock& f) : fake(f) {}
  const FakeClock& fake;
  std::int64_t Now() const override { return fake.NowMs() / 1000; }
  std::int64_t NowMilliseconds() const override { return fake.NowMs(); }
};

TimeControl Control(TimeControlKind kind, int main, int byoyomi = 0, int increment = 0) {
  TimeControl c;
  c.kind = kind;
  c.side[0] = c.side[1] = Allowance{main, byoyomi, increment};
  return c;
}

TEST(GoForMoveTest, TheClocksOfBothSidesAndTheMoversPeriod) {
  TimeControl uneven = Control(TimeControlKind::Byoyomi, 600, 30);
  uneven.side[1] = Allowance{300, 10, 0};
  const struct {
    TimeControl control;
    Side side;
    const char* line;
  } cases[] = {
      {TimeControl{}, Black, "go btime 0 wtime 0 byoyomi 2700"},
      {Control(TimeControlKind::SuddenDeath, 60), White, "go btime 55000 wtime 60000"},
      {Control(TimeControlKind::Byoyomi, 10, 3), White, "go btime 5000 wtime 10000 byoyomi 2700"},
      {Control(TimeControlKind::Byoyomi, 0, 3), Black, "go btime 0 wtime 0 byoyomi 2700"},
      {uneven, White, "go btime 595000 wtime 300000 byoyomi 9700"},
      {Control(TimeControlKind::Fischer, 60, 0, 5), White,
       "go btime 60000 wtime 60000 binc 5000 winc 5000"},
  };
  for (const auto& c : cases) {
    GameClock clock(c.control);
    // Black has thought 5 s for move 1 and White's clock runs.
    clock.Begin(Black, 0, 1000);
    clock.Begin(White, 1, 6000);
    EXPECT_EQ(GoLine(GoForMove(clock, c.side, 6000, 3000, 300)), c.line);
  }
}

struct EngineGameTest : ::testing::Test {
  FakeClock fake;
  LinkedClock gameTime{fake};
  RecordingUi ui;
  Game game{ui, gameTime};
  std::vector<ScriptedProcess*> processes;
  EngineGame engines{game,
                     [this] {
                       auto p = std::make_unique<ScriptedProcess>(fake);
                       p->On("usi", {"id name Fake Engine", "usiok"});
                       p->On("isready", {"readyok"});
                       for (const auto& reply : processes.empty() ? goReplies : whiteReplies)
                         p->On("go", reply);
                       p->On("stop", stopReply);
                       processes.push_back(p.get());
                       return p;
                     },
                     fake};
  std::vector<std::vector<std::string>> goReplies;
  std::vector<std::vector<std::string>> whiteReplies;  // the second engine's
  std::vector<std::string> stopReply;

  // A new game with the engine on `engineSides` ("b", "w", "bw").
  void StartGame(const std::string& engineSides, TimeControl control = {}, int handicap = Even) {
    EngineGameSetup setup;
    EngineEntry e;
    e.path = "/engines/fake";
    e.name = Sj("偽エンジン");
    if (engineSides.find('b') != std::string::npos) setup.engines[0] = e;
    if (engineSides.find('w') != std::string::npos) setup.engines[1] = e;
    std::string error;
    ASSERT_TRUE(engines.Start(setup, error)) << error;
    NewGameChoice choice;
    choice.handicap = handicap;
    choice.timeControl = control;
    ASSERT_TRUE(SetUpNewGame(game, choice));
    StartPlay(game, "2027/01/02 10:00:00");
    engines.Begin();
  }
  void Tick(int n = 5) {
    for (int i = 0; i < n; ++i) engines.Tick();
  }
  // The person's move, as a drop on the board makes it.
  void PersonMoves(int from, int to) {
    const MoveOutcome r = game.MakeMove(PlayMove, from, to, WithSound);
    AfterMoveInGame(game, r);
  }
  std::vector<std::string> Written(std::size_t i, const std::string& word) const {
    std::vector<std::string> lines;
    for (const std::string& l : processes.at(i)->written)
      if (l.rfind(word, 0) == 0) lines.push_back(l);
    return lines;
  }
  std::string LastBox() const { return ui.boxes.empty() ? "" : Cp932ToUtf8(ui.boxes.back().text); }
};

TEST_F(EngineGameTest, PlaysItsTurnsFromTheClocksAndIsToldTheResult) {
  goReplies = {{"info depth 1 score cp 30 pv 3c3d", "bestmove 3c3d"}, {"bestmove resign"}};
  StartGame("w", Control(TimeControlKind::Byoyomi, 10, 3));
  Tick();
  ASSERT_EQ(processes.size(), 1u);
  // Black is the person's: the board lifts nothing of White's, the engine waits.
  EXPECT_EQ(game.view.engineSides, 2);
  EXPECT_FALSE(engines.EngineToMove());
  EXPECT_TRUE(Written(0, "go").empty());

  fake.Advance(4000);
  PersonMoves(77, 76);
  ASSERT_TRUE(engines.EngineToMove());
  Tick(1);
  EXPECT_EQ(Written(0, "position"), std::vector<std::string>{"position startpos moves 7g7f"});
  EXPECT_EQ(Written(0, "go"), std::vector<std::string>{"go btime 6000 wtime 10000 byoyomi 2700"});
  // Its answer is played as a move on the board: slid, sounded, stored with its time.
  const int sounds = ui.pieceSounds;
  fake.Advance(2000);
  Tick();
  ASSERT_EQ(game.board.plyCount, 2);
  EXPECT_EQ(game.record.entries[2].to, 34);
  EXPECT_EQ(game.record.entries[2].seconds, 2);
  EXPECT_EQ(game.record.entries[1].seconds, 4);
  EXPECT_GT(ui.pieceSounds, sounds);
  EXPECT_NE(std::find(ui.events.begin(), ui.events.end(), "animate 33 34"), ui.events.end());
  EXPECT_FALSE(engines.EngineToMove());

  PersonMoves(27, 26);
  Tick();
  // Its resignation ends the game; it hears that it lost and is quit.
  EXPECT_FALSE(InGame(game.view.mode));
  EXPECT_EQ(game.record.entries[game.record.recordLength].to, Resign);
  EXPECT_EQ(game.record.recordLength, 4);
  const std::vector<std::string> expected = {"usi",
                                             "isready",
                                             "usinewgame",
                                             "position startpos moves 7g7f",
                                             "go btime 6000 wtime 10000 byoyomi 2700",
                                             "position startpos moves 7g7f 3c3d 2g2f",
                                             "go btime 6000 wtime 8000 byoyomi 2700",
                                             "gameover lose",
                                             "quit"};
  EXPECT_EQ(processes[0]->written, expected);
  EXPECT_TRUE(engines.Finished());
  EXPECT_EQ(game.view.engineSides, 0);
}

TEST_F(EngineGameTest, AHandicapGameStartsWithTheEnginesMoveFromItsSetup) {
  goReplies = {{"bestmove 5a4b"}};
  StartGame("w", Control(TimeControlKind::Fischer, 60, 0, 5), TwoPieceHandicap);
  Tick();
  ASSERT_EQ(Written(0, "position").size(), 1u);
  EXPECT_EQ(Written(0, "position")[0],
            "position sfen lnsgkgsnl/9/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1");
  EXPECT_EQ(Written(0, "go")[0], "go btime 60000 wtime 60000 binc 5000 winc 5000");
  EXPECT_EQ(game.board.plyCount, 1);
  EXPECT_EQ(game.record.entries[1].to, 42);
}

TEST_F(EngineGameTest, AnswersThatEndTheGame) {
  // Black declares in a position of 28 points, or one short of it.
  const char* enough = "+P+P+P+P+P+P+P+P+P/4K4/R1B6/9/9/9/9/9/4k4 b 4G4S1N 1";
  const char* short_ = "+P+P+P+P+P+P+P+P+P/4K4/R1B6/9/9/9/9/9/4k4 b 4G4S 1";
  const struct {
    const char* name;
    const char* start;  // nullptr: the even start
    std::vector<std::string> reply;
    int end;              // -1: nothing stored (a suspension at move 0)
    const char* result;   // what the engine is told; "" nothing
    const char* message;  // part of the message, "" none
  } cases[] = {
      {"resign", nullptr, {"bestmove resign"}, Resign, "gameover lose", ""},
      {"declared", enough, {"bestmove win"}, EnteringKing, "gameover win", ""},
      {"false declaration",
       short_,
       {"bestmove win"},
       IllegalLoss,
       "gameover lose",
       "入玉宣言をしましたが、条件を満たしていません"},
      {"illegal", nullptr, {"bestmove 7g7e"}, IllegalLoss, "gameover lose", "指せない手"},
      {"crash", nullptr, {"@exit 3"}, -1, "", "終了しました(終了コード 3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClock fakeClock;
    LinkedClock time{fakeClock};
    RecordingUi boxes;
    Game g{boxes, time};
    ScriptedProcess* process = nullptr;
    EngineGame eg{g,
                  [&] {
                    auto p = std::make_unique<ScriptedProcess>(fakeClock);
                    p->On("usi", {"id name Fake Engine", "usiok"});
                    p->On("isready", {"readyok"});
                    p->On("go", c.reply);
                    process = p.get();
                    return p;
                  },
                  fakeClock};
    EngineGameSetup setup;
    setup.engines[0] = EngineEntry{};
    setup.engines[0]->path = "/engines/fake";
    std::string error;
    ASSERT_TRUE(eg.Start(setup, error));
    if (c.start != nullptr) {
      ASSERT_TRUE(FromSfen(g, c.start, &error)) << error;
    }
    StartPlay(g, "");
    eg.Begin();
    for (int i = 0; i < 10 && !eg.Finished(); ++i) eg.Tick();
    EXPECT_FALSE(InGame(g.view.mode));
    if (c.end < 0) {
      EXPECT_EQ(g.record.recordLength, 0);
    } else {
      ASSERT_GE(g.record.recordLength, 1);
      EXPECT_EQ(g.record.entries[g.record.recordLength].to, c.end);
    }
    EXPECT_EQ(g.board.plyCount, c.end == Resign ? 1 : 0);
    const std::vector<std::string>& w = process->written;
    EXPECT_EQ(std::count(w.begin(), w.end(), std::string(c.result)), *c.result ? 1 : 0);
    if (*c.message) {
      ASSERT_FALSE(boxes.boxes.empty());
      const std::string text = Cp932ToUtf8(boxes.boxes.back().text);
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
      EXPECT_NE(text.find("Fake Engine"), std::string::npos) << text;
    }
    EXPECT_TRUE(eg.Finished());
    EXPECT_FALSE(process->Alive());
  }
}

TEST_F(EngineGameTest, ATakeBackStopsTheSearchAndDropsItsAnswer) {
  // The first search answers only to "stop"; then the engine replies at once.
  goReplies = {{}, {"bestmove 8c8d"}};
  stopReply = {"bestmove 3c3d"};
  StartGame("w");
  Tick();
  PersonMoves(77, 76);
  Tick();
  ASSERT_TRUE(engines.Thinking());
  engines.StopThinking();
  StepInGame(game, TakeBackOne);
  Tick();
  EXPECT_EQ(Written(0, "stop").size(), 1u);
  EXPECT_EQ(game.board.plyCount, 0);
  EXPECT_FALSE(engines.Thinking());
  // The person plays another move; the engine answers that one.
  PersonMoves(27, 26);
  Tick();
  EXPECT_EQ(Written(0, "position").back(), "position startpos moves 2g2f");
  ASSERT_EQ(game.board.plyCount, 2);
  EXPECT_EQ(game.record.entries[2].to, 84);
}

TEST_F(EngineGameTest, ANeverAnsweringEngineLosesOnTime) {
  goReplies = {{}};
  StartGame("b", Control(TimeControlKind::Byoyomi, 0, 3));
  Tick();
  ASSERT_TRUE(engines.Thinking());
  fake.Advance(2900);
  Tick();
  EXPECT_TRUE(InGame(game.view.mode));
  fake.Advance(200);
  Tick();
  EXPECT_FALSE(InGame(game.view.mode));
  EXPECT_EQ(game.record.entries[1].to, TimeLoss);
  // Stopped, told, quit.
  EXPECT_EQ(Written(0, "stop").size(), 1u);
  EXPECT_NE(LastBox().find("時間切れ"), std::string::npos);
}

TEST_F(EngineGameTest, ASilentEngineWithoutAClockIsStoppedThenEnded) {
  goReplies = {{}};
  StartGame("w");
  Tick();
  PersonMoves(77, 76);
  Tick();
  ASSERT_TRUE(engines.Thinking());
  // Its time (2.7 s asked, 3 s allowed) and a second more: "stop".
  fake.Advance(4100);
  Tick();
  EXPECT_EQ(Written(0, "stop").size(), 1u);
  EXPECT_TRUE(InGame(game.view.mode));
  // No answer to "stop" either: the game is suspended, naming the engine.
  fake.Advance(5100);
  Tick(20);
  EXPECT_FALSE(InGame(game.view.mode));
  EXPECT_EQ(game.record.entries[2].to, Suspend);
  EXPECT_NE(LastBox().find("Fake Engine"), std::string::npos) << LastBox();
  EXPECT_NE(LastBox().find("対局を中断します"), std::string::npos) << LastBox();
  EXPECT_TRUE(engines.Finished());
  EXPECT_FALSE(processes[0]->Alive());
}

TEST_F(EngineGameTest, EngineAgainstEngineUntilSuspended) {
  goReplies = {{"bestmove 7g7f"}, {"bestmove 2g2f"}, {}};
  whiteReplies = {{"bestmove 3c3d"}, {"bestmove 8c8d"}};
  stopReply = {"bestmove 6i7h"};
  StartGame("bw");
  ASSERT_EQ(processes.size(), 2u);
  Tick(10);
  // The game goes on by itself; Black's third search never answers.
  EXPECT_EQ(game.board.plyCount, 4);
  EXPECT_TRUE(engines.Thinking());
  EndByMarker(game, Suspend);
  Tick(20);
  EXPECT_TRUE(engines.Finished());
  // The search is stopped and its answer dropped; a suspended game has no result.
  EXPECT_EQ(Written(0, "stop").size(), 1u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(processes[i]->written.back(), "quit");
    EXPECT_TRUE(Written(i, "gameover").empty());
  }
  EXPECT_EQ(game.board.plyCount, 4);
  EXPECT_EQ(game.record.entries[5].to, Suspend);
}

}  // namespace
}  // namespace tovu

namespace tovu {
namespace {

// A window's timers tick while the end's message closes: a ui whose boxes
// run the ticks.
struct TickingUi : RecordingUi {
  std::function<void()> tick;
  MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                           MessageFlags flags) override {
    const MessageAnswer a = RecordingUi::MessageBox(text, caption, flags);
    if (tick) tick();
    return a;
  }
};

TEST(EngineGameEndTest, TicksDuringTheEndsMessagesEndNothingTwice) {
  FakeClock fake;
  LinkedClock time{fake};
  TickingUi ui;
  Game game{ui, time};
  ScriptedProcess* process = nullptr;
  EngineGame engines{game,
                     [&] {
                       auto p = std::make_unique<ScriptedProcess>(fake);
                       p->On("usi", {"usiok"});
                       p->On("isready", {"readyok"});
                       process = p.get();
                       return p;
                     },
                     fake};
  EngineGameSetup setup;
  setup.engines[0] = EngineEntry{};
  std::string error;
  ASSERT_TRUE(engines.Start(setup, error));
  NewGameChoice choice;
  choice.timeControl = Control(TimeControlKind::Byoyomi, 0, 3);
  ASSERT_TRUE(SetUpNewGame(game, choice));
  StartPlay(game, "");
  engines.Begin();
  for (int i = 0; i < 5; ++i) engines.Tick();
  ASSERT_TRUE(engines.Thinking());
  int ticks = 0;
  ui.tick = [&] {
    ++ticks;
    EXPECT_FALSE(EndGameIfTimeIsUp(game));
    engines.Tick();
  };
  fake.Advance(3100);
  engines.Tick();
  EXPECT_GT(ticks, 0);
  EXPECT_FALSE(InGame(game.view.mode));
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(game.record.recordLength, 1);
  EXPECT_EQ(std::count(process->written.begin(), process->written.end(),
                       "go btime 0 wtime 0 byoyomi 2700"),
            1);
}

}  // namespace
}  // namespace tovu
