// A record's line analysed as the window does it, one tick at a time with no
// wait: the positions searched in turn, each move's comment written as its
// search ends, mistakes marked, the counts the progress shows, and what a
// cancel or a crash leaves (the positions done) and ends (the engine).
#include "engine/record_analysis_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/analysis_comment.h"
#include "model/text.h"
#include "platform/posix_process.h"
#include "support/scripted_process.h"
#include "support/temp_dir.h"
#include "support/test_games.h"

namespace tovu {
namespace {

using testing::FakeClock;
using testing::ScriptedProcess;

// ７六歩 ３四歩 ２二角成 同銀, then resigned.
std::unique_ptr<Game> ShortGame() {
  auto game = std::make_unique<Game>();
  testing::Play(*game, {{77, 76}, {33, 34}, {88, 22 | 0x80}, {31, 22}, {0, Resign}});
  game->record.changeCount = 0;
  return game;
}

std::string CommentOf(const Game& game, int n) {
  const std::string* c = game.record.CommentOf(n);
  return c != nullptr ? *c : std::string();
}

struct RecordRun : ::testing::Test {
  FakeClock clock;
  ScriptedProcess process{clock};
  std::unique_ptr<Game> game = ShortGame();
  EngineEntry engine;

  void SetUp() override {
    engine.path = "/engines/scripted";
    engine.values = {{"Hash", "64"}, {"MultiPV", "3"}};
    process.On("usi", {"id name Scripted", "option name MultiPV type spin default 2 min 1 max 4",
                       "option name Hash type spin default 16 min 1 max 1024", "usiok"});
    process.On("isready", {"readyok"});
  }
  // The searches' answers, one per position; the score is the mover's.
  void AnswerEveryPosition() {
    process.On("go", {"info depth 10 score cp 50 pv 7g7f 3c3d", "bestmove 7g7f"});
    process.On("go", {"info depth 10 score cp -40 pv 8c8d 2g2f", "bestmove 8c8d"});
    process.On("go", {"info depth 11 score cp 400 pv 8h2b+ 3a2b", "bestmove 8h2b+"});
    process.On("go", {"info depth 11 score cp -380 pv 3a2b B*4e", "bestmove 3a2b"});
    process.On("go", {"info depth 12 score mate 3 pv B*4e 6a5b 4e3d", "bestmove B*4e"});
  }
  // Ticks until `done` holds; false after many ticks.
  template <typename Done>
  bool TickUntil(RecordAnalysisRun& run, Done done) {
    for (int i = 0; i < 1000; ++i) {
      if (done()) return true;
      run.Tick();
    }
    return done();
  }
  std::vector<std::string> Sent(const char* prefix) const {
    std::vector<std::string> lines;
    for (const std::string& l : process.written)
      if (l.rfind(prefix, 0) == 0) lines.push_back(l);
    return lines;
  }
};

TEST_F(RecordRun, EveryPositionInTurnEachCommentAsItsSearchEnds) {
  AnswerEveryPosition();
  RecordAnalysisRun run(*game, process, clock);
  AnalysisLimits limits;
  limits.movetimeMs = 100;
  ASSERT_TRUE(run.Start(engine, limits));
  EXPECT_EQ(run.Total(), 5) << "the start and four moves; the resignation is no position";
  std::vector<int> seen;
  int lastDone = -1;
  ASSERT_TRUE(TickUntil(run, [&] {
    if (run.Done() != lastDone) {
      lastDone = run.Done();
      seen.push_back(lastDone);
      // What is done is in the comments already, and nothing further.
      for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(CommentOf(*game, n).empty(), n >= lastDone) << n << " of " << lastDone;
    }
    return run.Ended();
  }));
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(run.Complete());
  EXPECT_FALSE(run.Failed()) << run.FailureText();
  EXPECT_FALSE(run.Cancelled());
  EXPECT_TRUE(game->record.IsModified());

  // One line is asked for, whatever the entry keeps for the 検討 window.
  EXPECT_EQ(Sent("setoption"), (std::vector<std::string>{"setoption name Hash value 64",
                                                         "setoption name MultiPV value 1"}));
  EXPECT_EQ(Sent("go"), std::vector<std::string>(5, "go btime 0 wtime 0 byoyomi 100"));
  const std::vector<std::string> positions = Sent("position");
  ASSERT_EQ(positions.size(), 5u);
  EXPECT_EQ(positions[4], "position startpos moves 7g7f 3c3d 8h2b+ 3a2b");
  EXPECT_EQ(process.written.back(), "quit");

  EXPECT_EQ(CommentOf(*game, 0),
            Sj("#評価値=50\n#読み筋=▲７六歩△３四歩\n#深さ=10\n#エンジン=Scripted\n"));
  // ３四歩 left White 360 worse than ８四歩: a mistake at the default 300.
  EXPECT_EQ(CommentOf(*game, 2), Sj("#評価値=400\n#読み筋=▲２二角成△同　銀\n#深さ=11\n"
                                    "#エンジン=Scripted\n#悪手\n"));
  EXPECT_EQ(run.Mistakes(), 1);
  for (int n : {1, 3, 4}) EXPECT_FALSE(CommentMarksMistake(CommentOf(*game, n))) << n;
  EXPECT_EQ(ReadCommentEvaluation(CommentOf(*game, 4)).kind, CommentEvaluation::Mate);
  EXPECT_EQ(CommentOf(*game, 5), "");
}

TEST_F(RecordRun, AHigherThresholdAndASecondRunReplaceTheMarks) {
  AnswerEveryPosition();
  game->record.AddComment(2, Sj("急戦含み\n#悪手\n#悪手かも\n"));
  RecordAnalysisRun run(*game, process, clock);
  AnalysisLimits limits;
  limits.depth = 8;
  ASSERT_TRUE(run.Start(engine, limits, 361));
  ASSERT_TRUE(TickUntil(run, [&] { return run.Ended(); }));
  EXPECT_EQ(Sent("go").front(), "go depth 8");
  EXPECT_EQ(run.Mistakes(), 0);
  EXPECT_EQ(CommentOf(*game, 2),
            Sj("急戦含み\n#悪手かも\n#評価値=400\n#読み筋=▲２二角成△同　銀\n#深さ=11\n"
               "#エンジン=Scripted\n"));
}

TEST_F(RecordRun, CancelKeepsThePositionsDoneAndDropsTheSearchInProgress) {
  process.On("go", {"info depth 10 score cp 50 pv 7g7f", "bestmove 7g7f"});
  process.On("go", {"info depth 10 score cp -40 pv 8c8d", "bestmove 8c8d"});
  process.On("go", {"info depth 3 score cp 999 pv 2g2f"});  // searches until stopped
  process.On("stop", {"bestmove 2g2f"});
  RecordAnalysisRun run(*game, process, clock);
  AnalysisLimits limits;
  limits.depth = 20;  // no time-out of ours: only the cancel stops it
  ASSERT_TRUE(run.Start(engine, limits));
  ASSERT_TRUE(TickUntil(run, [&] { return Sent("go").size() == 3; }));
  for (int i = 0; i < 20; ++i) run.Tick();
  EXPECT_EQ(run.Done(), 2);
  EXPECT_TRUE(run.Running());
  run.Cancel();
  EXPECT_FALSE(run.Running());
  ASSERT_TRUE(TickUntil(run, [&] { return run.Ended(); }));
  EXPECT_TRUE(run.Cancelled());
  EXPECT_FALSE(run.Complete());
  EXPECT_EQ(run.Done(), 2);
  EXPECT_NE(CommentOf(*game, 0), "");
  EXPECT_NE(CommentOf(*game, 1), "");
  EXPECT_EQ(CommentOf(*game, 2), "") << "the stopped search is not kept";
  const std::vector<std::string> tail(process.written.end() - 2, process.written.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"stop", "quit"}));
  EXPECT_FALSE(process.Alive());
}

TEST_F(RecordRun, ACrashEndsTheRunNamingTheEngineAndKeepsWhatWasDone) {
  process.On("go", {"info depth 10 score cp 50 pv 7g7f", "bestmove 7g7f"});
  process.On("go", {"@exit 3"});
  RecordAnalysisRun run(*game, process, clock);
  ASSERT_TRUE(run.Start(engine, AnalysisLimits{}));
  ASSERT_TRUE(TickUntil(run, [&] { return run.Ended(); }));
  EXPECT_TRUE(run.Failed());
  EXPECT_NE(run.FailureText().find(Sj("エンジン「Scripted」")), std::string::npos)
      << Cp932ToUtf8(run.FailureText());
  EXPECT_EQ(run.Done(), 1);
  EXPECT_NE(CommentOf(*game, 0), "");
  EXPECT_EQ(CommentOf(*game, 1), "");
}

TEST_F(RecordRun, AProgramThatCannotStartSaysSo) {
  process.refuseStart = true;
  RecordAnalysisRun run(*game, process, clock);
  EXPECT_FALSE(run.Start(engine, AnalysisLimits{}));
  EXPECT_NE(run.FailureText(), "");
  EXPECT_FALSE(run.Running());
}

// Through the real process port: the engine's process is gone once a
// cancelled run has ended.
TEST(RecordRunProcess, CancelEndsTheEnginesProcess) {
  testing::TempDir dir{"tovu-record-run"};
  ASSERT_TRUE(dir.Made());
  std::ofstream(dir.Slash() + "script") << "on usi\nid name Slow\nusiok\n"
                                           "on isready\nreadyok\n"
                                           "on go\ninfo depth 1 score cp 10 pv 7g7f\n"
                                           "@until-stop\nbestmove 7g7f\n";
  auto game = ShortGame();
  PosixProcess process;
  RecordAnalysisRun run(*game, process);
  EngineEntry engine;
  engine.path = TOVU_TEST_ENGINE;
  engine.args = {dir.Slash() + "script"};
  AnalysisLimits limits;
  limits.depth = 30;
  ASSERT_TRUE(run.Start(engine, limits));
  for (int i = 0; i < 500 && run.Session().State() != SessionState::Searching; ++i) {
    run.Tick();
    ::usleep(10000);
  }
  ASSERT_EQ(run.Session().State(), SessionState::Searching) << Cp932ToUtf8(run.FailureText());
  const pid_t pid = process.Pid();
  ASSERT_GT(pid, 0);
  run.Cancel();
  for (int i = 0; i < 500 && !run.Ended(); ++i) {
    run.Tick();
    ::usleep(10000);
  }
  ASSERT_TRUE(run.Ended());
  EXPECT_FALSE(run.Failed()) << Cp932ToUtf8(run.FailureText());
  EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)));
  EXPECT_EQ(run.Done(), 0);
  EXPECT_EQ(game->record.CommentOf(0), nullptr);
}

}  // namespace
}  // namespace tovu
