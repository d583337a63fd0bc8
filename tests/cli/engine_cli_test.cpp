// tovu-cli analyse and mate with our scripted test engine: the table, the
// record written with the evaluations, the mate line, and the exit status
// of an engine that fails or of arguments that are wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "formats/kif_writer.h"
#include "formats/record_open.h"
#include "model/sfen.h"
#include "model/text.h"
#include "platform/file_reader.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"
#include "support/test_games.h"

namespace tovu {
namespace {

const std::string kCli = TOVU_TOOLS_DIR "/tovu-cli";
const std::string kEngine = TOVU_TEST_ENGINE;

using testing::Quote;
using testing::ReadText;
using testing::RunResult;

constexpr char kHandshake[] =
    "on usi\nid name Scripted\noption name MultiPV type spin default 1 min 1 max 4\nusiok\n"
    "on isready\nreadyok\n";

class EngineCli : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kCli)) << kCli << " is not built";
    ASSERT_TRUE(temp_.Made());
    dir_ = temp_.Slash();
  }
  // An engine that plays `script`: the test engine behind a wrapper, as
  // users start engines that need arguments.
  std::string Engine(const std::string& script) {
    std::ofstream(dir_ + "script") << kHandshake << script;
    const std::string wrapper = dir_ + "engine.sh";
    std::ofstream(wrapper) << "#!/bin/sh\nexec " << Quote(kEngine) << " " << Quote(dir_ + "script")
                           << " " << Quote(dir_ + "log") << "\n";
    ::chmod(wrapper.c_str(), 0755);
    return wrapper;
  }
  RunResult Run(const std::vector<std::string>& args) {
    std::string command = "env LC_ALL=C.UTF-8 " + Quote(kCli);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote(dir_ + "out") + " 2>" + Quote(dir_ + "err") + " </dev/null";
    const int raw = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadText(dir_ + "out");
    r.err = ReadText(dir_ + "err");
    return r;
  }
  // ７六歩 ３四歩 ２二角成 同銀 投了, as a KIF file.
  std::string ShortRecord() {
    Game game;
    testing::Play(game, {{77, 76}, {33, 34}, {88, 22 | 0x80}, {31, 22}, {0, Resign}});
    const std::string path = dir_ + "short.kif";
    EXPECT_EQ(WriteKifFile(game, path, KifEncoding::ShiftJis), 0);
    return path;
  }
  std::string MateRecord() {
    Game game;
    EXPECT_TRUE(FromSfen(game, "4k4/9/4G4/9/9/9/9/9/9 b G2r2b2g4s4n4l18p 1", nullptr));
    const std::string path = dir_ + "mate.kif";
    EXPECT_EQ(WriteKifFile(game, path, KifEncoding::ShiftJis), 0);
    return path;
  }
  testing::TempDir temp_{"tovu-engine-cli"};
  std::string dir_;
};

constexpr char kFiveAnswers[] =
    "on go\ninfo depth 8 score cp 50 pv 7g7f 3c3d\nbestmove 7g7f\n"
    "on go\ninfo depth 8 score cp -40 pv 8c8d 2g2f\nbestmove 8c8d\n"
    "on go\ninfo depth 8 score cp 400 pv 8h2b+ 3a2b\nbestmove 8h2b+\n"
    "on go\ninfo depth 8 score cp -380 pv 3a2b B*4e\nbestmove 3a2b\n"
    "on go\ninfo depth 8 score mate 3 pv B*4e 6a5b 4e3d\nbestmove B*4e\n";

TEST_F(EngineCli, AnalysePrintsATableOfEveryMove) {
  const std::string engine = Engine(kFiveAnswers);
  RunResult r = Run({"analyse", ShortRecord(), "--engine", engine, "--depth", "8"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Columns counted in CP932 bytes: a full-width character is two columns.
  EXPECT_EQ(r.out,
            "move  played          eval    best          lost\n"
            "   0  (start)          +50\n"
            "   1  ▲７六歩         +40    ▲７六歩         0\n"
            "   2  △３四歩        +400    △８四歩       360 ?\n"
            "   3  ▲２二角成      +380    ▲２二角成       0\n"
            "   4  △同　銀        +詰3    △同　銀         0\n");
  EXPECT_EQ(r.err, "") << "no progress bar without a terminal";
  const std::string log = ReadText(dir_ + "log");
  EXPECT_NE(log.find("position startpos moves 7g7f 3c3d 8h2b+ 3a2b\ngo depth 8\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("quit"), std::string::npos);

  // A higher threshold marks nothing.
  r = Run({"analyse", ShortRecord(), "--engine", engine, "--depth=8", "--threshold", "361"});
  EXPECT_EQ(r.out.find(" ?"), std::string::npos);
}

TEST_F(EngineCli, AnalyseShowsTheOtherMultiPvLines) {
  const std::string engine = Engine(
      "on go\ninfo depth 2 multipv 1 score cp 10 pv 2g2f\n"
      "info depth 2 multipv 2 score cp -5 pv 5g5f\nbestmove 2g2f\n"
      "on go\ninfo depth 2 multipv 1 score cp -20 pv 8c8d\n"
      "info depth 2 multipv 2 score cp -30 pv 3c3d\nbestmove 8c8d\n");
  Game game;
  testing::Play(game, {{77, 76}});
  ASSERT_EQ(WriteKifFile(game, dir_ + "one.kif", KifEncoding::ShiftJis), 0);
  RunResult r =
      Run({"analyse", dir_ + "one.kif", "--engine", engine, "--depth", "2", "--multipv", "2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "move  played          eval    best          lost\n"
            "   0  (start)          +10\n"
            // It did better than the search before it foresaw: it lost nothing.
            "   1  ▲７六歩         +20    ▲２六歩         0\n"
            "                              also  ▲５六歩 -5\n");
  EXPECT_NE(ReadText(dir_ + "log").find("setoption name MultiPV value 2\n"), std::string::npos);
}
TEST_F(EngineCli, AnalyseWritesTheEvaluationsIntoTheRecord) {
  const std::string engine = Engine(kFiveAnswers);
  for (const char* name : {"out.kif", "out.jkf"}) {
    const std::string out = dir_ + name;
    RunResult r = Run({"analyse", ShortRecord(), "--engine", engine, "--nodes", "5000", "-o", out});
    ASSERT_EQ(r.status, 0) << name << r.err;
    EXPECT_EQ(r.out, "");
    Game game;
    std::string error;
    ASSERT_EQ(OpenRecordFile(game, out, error, nullptr), 0) << name << error;
    ASSERT_NE(game.record.CommentOf(2), nullptr) << name;
    EXPECT_EQ(*game.record.CommentOf(2),
              Sj("#評価値=400\n#読み筋=▲２二角成△同　銀\n#深さ=8\n#エンジン=Scripted\n#悪手\n"))
        << name;
  }
  EXPECT_NE(Cp932ToUtf8(ReadText(dir_ + "out.kif")).find("*#評価値=380\r\n*#読み筋=△同　銀▲４五角"),
            std::string::npos);
}

TEST_F(EngineCli, MateSearches) {
  struct Case {
    const char* answer;
    int status;
    const char* out;
  } cases[] = {
      {"checkmate G*5b", 0, "mate in 1: ▲５二金打\n"},
      {"checkmate nomate", 0, "no mate\n"},
      {"checkmate timeout", 1, "no mate found in 2000 ms (timeout)\n"},
  };
  for (const Case& c : cases) {
    const std::string engine = Engine(std::string("on go\n") + c.answer + "\n");
    RunResult r = Run({"mate", MateRecord(), "+0", "--engine", engine, "--time", "2000"});
    EXPECT_EQ(r.status, c.status) << c.answer << r.err;
    EXPECT_EQ(r.out, c.out) << c.answer;
  }
  EXPECT_NE(ReadText(dir_ + "log")
                .find("position sfen 4k4/9/4G4/9/9/9/9/9/9 b G2r2b2g4s4n4l18p 1\n"
                      "go mate 2000\n"),
            std::string::npos);
}

TEST_F(EngineCli, AFailingEngineIsReportedAndEnded) {
  const std::string engine = Engine("on go\n@stderr out of memory\n@exit 7\n");
  RunResult r = Run({"analyse", ShortRecord(), "--engine", engine, "--movetime", "50"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "エンジン「Scripted」が終了しました(終了コード 7)。\nout of memory\n");

  r = Run({"mate", MateRecord(), "--engine", dir_ + "no-such-engine"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "エンジン「no-such-engine」を起動できませんでした(No such file or directory)。\n");
}

TEST_F(EngineCli, ArgumentsThatAreWrong) {
  const std::string record = ShortRecord();
  const std::string engine = Engine("");
  const std::vector<std::string> wrong[] = {
      {"analyse", record},
      {"analyse", record, "--engine", engine, "--depth", "3", "--nodes", "100"},
      {"analyse", record, "--engine", engine, "--depth", "deep"},
      {"analyse", record, "--engine", engine, "-o", dir_ + "out.csa"},
      {"analyse", record, "--engine", engine, "--option", "Hash"},
      {"analyse", record, "--engine"},
      {"mate", record},
  };
  for (const auto& args : wrong) {
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_NE(r.err.find("Try 'tovu-cli --help'."), std::string::npos) << args.back();
  }
  const RunResult help = Run({"--help"});
  EXPECT_NE(help.out.find("  analyse FILE --engine PATH"), std::string::npos);
  EXPECT_NE(help.out.find("  mate FILE [+N] --engine PATH [--time MS]"), std::string::npos);
}

}  // namespace
}  // namespace tovu
