// The window's mate search run, ticked as the window's timer does on a
// scripted engine: the commands it sends (the user's option values that
// the engine offers, one search by "go mate"), the answer taken and the
// engine quit; the user's stop before and during the search; and engines
// that crash or never answer, named in the failure, their process ended.
#include "engine/mate_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/text.h"
#include "support/scripted_process.h"

namespace tovu {
namespace {

using testing::FakeClock;
using testing::ScriptedProcess;
using Lines = std::vector<std::string>;

// A mate in one: ５二金打.
constexpr char kMateInOne[] = "4k4/9/4G4/9/9/9/9/9/9 b G2r2b2g4s4n4l18p 1";

class MateRun : public ::testing::Test {
 protected:
  MateRun() {
    process.On("usi",
               {"id name Mater", "option name Hash type spin default 16 min 1 max 1024", "usiok"});
    process.On("isready", {"readyok"});
    engine.path = "/engines/mater";
    engine.values = {{"Hash", "64"}, {"Gone", "1"}};
    EXPECT_TRUE(RootFromSfen(kMateInOne, root, nullptr));
  }
  // Ticks every 50 ms of the clock until `done` or the process has ended.
  template <typename Done>
  void TickUntil(Done done, int maxTicks = 2000) {
    for (int i = 0; i < maxTicks && !done() && !run.Ended(); ++i) {
      run.Tick();
      clock.Advance(50);
    }
  }
  bool Wrote(const std::string& line) const {
    return std::find(process.written.begin(), process.written.end(), line) != process.written.end();
  }

  FakeClock clock;
  ScriptedProcess process{clock};
  MateSearchRun run{process, clock};
  EngineEntry engine;
  SearchRoot root;
};

TEST_F(MateRun, SearchesOnceAndQuitsOnTheAnswer) {
  process.On("go", {"info depth 3 score mate 1 pv G*5b", "checkmate G*5b"});
  ASSERT_TRUE(run.Start(engine, root, 5000));
  TickUntil([] { return false; });
  ASSERT_TRUE(run.Ended());
  EXPECT_TRUE(run.Answered());
  EXPECT_FALSE(run.Failed()) << run.FailureText();
  EXPECT_EQ(run.Answer().outcome, MateOutcome::Mate);
  EXPECT_EQ(run.Answer().moves, Lines{"G*5b"});
  // The option the engine does not offer is left out.
  EXPECT_EQ(process.written,
            (Lines{"usi", "setoption name Hash value 64", "isready", "usinewgame",
                   "position sfen " + std::string(kMateInOne), "go mate 5000", "quit"}));
}

TEST_F(MateRun, StopDuringTheSearchStillTakesTheAnswer) {
  process.On("go", {"info depth 9 nodes 100"});
  process.On("stop", {"checkmate timeout"});
  ASSERT_TRUE(run.Start(engine, root, 60000));
  TickUntil([&] { return run.Searching(); });
  ASSERT_TRUE(run.Searching());
  run.Cancel();
  TickUntil([] { return false; });
  ASSERT_TRUE(run.Ended());
  EXPECT_TRUE(run.Cancelled());
  EXPECT_TRUE(run.Answered());
  EXPECT_EQ(run.Answer().outcome, MateOutcome::Timeout);
  EXPECT_FALSE(run.Failed());
  ASSERT_GE(process.written.size(), 2u);
  EXPECT_EQ(process.written[process.written.size() - 2], "stop");
  EXPECT_EQ(process.written.back(), "quit");
}

TEST_F(MateRun, StopBeforeTheSearchQuitsAtOnce) {
  ASSERT_TRUE(run.Start(engine, root, 5000));
  run.Cancel();
  TickUntil([] { return false; });
  EXPECT_TRUE(run.Ended());
  EXPECT_FALSE(run.Answered());
  EXPECT_FALSE(Wrote("go mate 5000"));
  EXPECT_EQ(process.written.back(), "quit");
}

struct FailureCase {
  const char* what;
  Lines answer;     // to "go"
  Lines afterStop;  // to "stop"
  const char* text;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.what;
}

class MateRunFailure : public MateRun, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MateRunFailure, NamesTheEngineAndEndsIt) {
  const FailureCase& c = GetParam();
  process.On("go", c.answer);
  process.On("stop", c.afterStop);
  ASSERT_TRUE(run.Start(engine, root, 1000));
  TickUntil([] { return false; });
  EXPECT_TRUE(run.Ended());
  EXPECT_TRUE(run.Failed());
  EXPECT_FALSE(run.Answered());
  EXPECT_NE(run.FailureText().find(Utf8ToCp932(c.text)), std::string::npos)
      << Cp932ToUtf8(run.FailureText());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MateRunFailure,
    ::testing::Values(
        FailureCase{"Crash", {"@exit 3"}, {}, "エンジン「Mater」が終了しました(終了コード 3)"},
        // Stopped after its time and a little more, it still says nothing.
        FailureCase{"NoAnswer", {}, {}, "エンジン「Mater」がstopの後にbestmoveを返しませんでした"},
        FailureCase{"Garbage",
                    Lines(UsiSession::MaxUnknownRun + 1, "???"),
                    {},
                    "エンジン「Mater」がUSIでない行を返し続けました"},
        FailureCase{"IllegalLine",
                    {"checkmate 5a5b"},
                    {},
                    "エンジン「Mater」が指せない詰み手順を返しました"}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return p.param.what; });

}  // namespace
}  // namespace tovu
