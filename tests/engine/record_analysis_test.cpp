// A record's line analysed move by move with a scripted engine: the
// evaluation from Black's side whoever is to move, the drop of each move
// against the engine's best, mistakes, and the comment lines other KIF
// readers show (#評価値, #読み筋), written into the record and its KIF.
#include "engine/record_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_run.h"
#include "formats/kif_writer.h"
#include "formats/record_reader.h"
#include "model/text.h"
#include "support/scripted_process.h"
#include "support/test_games.h"

namespace tovu {
namespace {

using testing::FakeClock;
using testing::ScriptedProcess;

// ７六歩 ３四歩 ２二角成 同銀, then resigned.
std::unique_ptr<Game> ShortGame() {
  auto game = std::make_unique<Game>();
  testing::Play(*game, {{77, 76}, {33, 34}, {88, 22 | 0x80}, {31, 22}, {0, Resign}});
  return game;
}

struct Analysed : ::testing::Test {
  FakeClock clock;
  ScriptedProcess process{clock};
  std::unique_ptr<UsiSession> session;
  std::unique_ptr<Game> game = ShortGame();

  void SetUp() override {
    process.On("usi", {"id name Scripted", "option name MultiPV type spin default 1 min 1 max 4",
                       "usiok"});
    process.On("isready", {"readyok"});
    // One answer for each position, in order; the score is the mover's.
    process.On("go", {"info depth 10 score cp 50 nodes 1000 pv 7g7f 3c3d", "bestmove 7g7f"});
    process.On("go", {"info depth 10 score cp -40 pv 8c8d 2g2f", "bestmove 8c8d"});
    process.On("go", {"info depth 11 score cp 400 pv 8h2b+ 3a2b", "bestmove 8h2b+"});
    process.On("go", {"info depth 11 score cp -380 pv 3a2b B*4e", "bestmove 3a2b"});
    process.On("go", {"info depth 12 score mate 3 pv B*4e 6a5b 4e3d", "bestmove B*4e"});
    session = std::make_unique<UsiSession>(process, clock);
    std::vector<std::string> notes;
    ASSERT_TRUE(session->Start("/engines/scripted"));
    ASSERT_TRUE(PrepareEngine(*session, EngineSetup{}, notes));
  }
};

TEST_F(Analysed, EveryPositionOfTheLineFromBlacksSide) {
  RecordAnalysis analysis(*game);
  ASSERT_EQ(analysis.LastMove(), 4) << "the resignation is no position";
  std::vector<int> progress;
  AnalysisLimits limits;
  limits.depth = 12;
  ASSERT_TRUE(AnalyseRecord(*session, analysis, limits, [&](int done, int total) {
    EXPECT_EQ(total, 5);
    progress.push_back(done);
  }));
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));

  std::vector<std::string> sent;
  for (const std::string& line : process.written)
    if (line.rfind("position", 0) == 0 || line.rfind("go", 0) == 0) sent.push_back(line);
  ASSERT_EQ(sent.size(), 10u);
  EXPECT_EQ(sent[0], "position startpos");
  EXPECT_EQ(sent[1], "go depth 12");
  EXPECT_EQ(sent[8], "position startpos moves 7g7f 3c3d 8h2b+ 3a2b");

  const int black[] = {50, 40, 400, 380};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(analysis.At(n).eval.cp, black[n]) << n;
  EXPECT_TRUE(analysis.At(4).eval.mate);
  EXPECT_EQ(analysis.At(4).eval.mateSign, 1);
  EXPECT_EQ(analysis.At(1).bestMove, "8c8d");
  EXPECT_EQ(analysis.PlayedText(4), Sj("△同　銀"));

  // ３四歩 left White 360 worse than ８四歩 would have.
  const MoveAssessment second = analysis.Assess(2);
  EXPECT_TRUE(second.known);
  EXPECT_FALSE(second.best);
  EXPECT_EQ(second.drop, 360);
  EXPECT_TRUE(second.mistake);
  EXPECT_FALSE(analysis.Assess(2, 361).mistake);
  // The engine's own moves lose nothing, whatever two searches say.
  for (int n : {1, 3, 4}) {
    EXPECT_TRUE(analysis.Assess(n).best) << n;
    EXPECT_EQ(analysis.Assess(n).drop, 0) << n;
  }
}

TEST_F(Analysed, TheCommentsOtherKifReadersShow) {
  RecordAnalysis analysis(*game);
  AnalysisLimits limits;
  limits.nodes = 5000;
  ASSERT_TRUE(AnalyseRecord(*session, analysis, limits));
  game->record.AddComment(2, Sj("急戦含み\n"));
  game->record.changeCount = 0;
  EXPECT_EQ(WriteAnalysisComments(*game, analysis, session->DisplayName()), 0);
  EXPECT_TRUE(game->record.IsModified());

  const GameRecord& r = game->record;
  ASSERT_NE(r.CommentOf(0), nullptr);
  EXPECT_EQ(*r.CommentOf(0),
            Sj("#評価値=50\n#読み筋=▲７六歩△３四歩\n#深さ=10\n#エンジン=Scripted\n"));
  EXPECT_EQ(*r.CommentOf(1),
            Sj("#評価値=40\n#読み筋=△８四歩▲２六歩\n#深さ=10\n#エンジン=Scripted\n"));
  // ３四歩 is the mistake (360 lost at the default 300).
  EXPECT_EQ(*r.CommentOf(2), Sj("急戦含み\n#評価値=400\n#読み筋=▲２二角成△同　銀\n#深さ=11\n"
                                "#エンジン=Scripted\n#悪手\n"));
  EXPECT_EQ(
      *r.CommentOf(4),
      Sj("#詰み=先手勝ち:3手\n#読み筋=▲４五角△５二金右▲３四角\n#深さ=12\n#エンジン=Scripted\n"));
  EXPECT_EQ(r.CommentOf(5), nullptr) << "the resignation has no position of its own";

  // A second analysis replaces the lines of the first and keeps the rest;
  // at a higher threshold the move is no mistake.
  WriteAnalysisComments(*game, analysis, "Other", 361);
  EXPECT_EQ(*r.CommentOf(2), Sj("急戦含み\n#評価値=400\n#読み筋=▲２二角成△同　銀\n#深さ=11\n"
                                "#エンジン=Other\n"));

  // The KIF holds them as "*" lines, and reads back to the same comments.
  const std::string kif = KifText(*game, "\n");
  EXPECT_NE(
      kif.find(Sj("   1 ７六歩(77)   ( 0:01/00:00:01)\n*#評価値=40\n*#読み筋=△８四歩▲２六歩\n")),
      std::string::npos);
  Game back;
  std::string error;
  ASSERT_EQ(ReadRecordText(back, kif, error), 0) << error;
  for (int n = 0; n <= 4; ++n) {
    ASSERT_NE(back.record.CommentOf(n), nullptr) << n;
    EXPECT_EQ(*back.record.CommentOf(n), *r.CommentOf(n)) << n;
  }
}

// Drops are measured within the range where a game is still open: two
// searches of a won game differ by more than any threshold.
TEST(MoveAssessment, DropsInADecidedGameAreNoMistakes) {
  auto game = ShortGame();
  RecordAnalysis analysis(*game);
  auto set = [&](int n, int blackCp, const std::string& best) {
    PositionAnalysis a;
    a.done = true;
    a.bestMove = best;
    a.eval.known = true;
    a.eval.cp = blackCp;
    analysis.Set(n, a);
  };
  const struct {
    int before, after;  // Black's side, around Black's move 1 (７六歩)
    bool mistake;
  } cases[] = {
      {100, -250, true},      // 350 lost in an open game
      {100, -150, false},     // 250: below the threshold
      {5000, 4000, false},    // still won
      {2500, 1500, true},     // from won to an open game: 500 within the range
      {-3000, -6000, false},  // lost already
      {0, -30000, true},      // into a mate
  };
  for (const auto& c : cases) {
    set(0, c.before, "2g2f");
    set(1, c.after, "8c8d");
    const MoveAssessment m = analysis.Assess(1);
    EXPECT_EQ(m.mistake, c.mistake) << c.before << " " << c.after;
    EXPECT_EQ(m.drop, c.before - c.after) << "the drop itself is not held";
  }
  // The engine's own move is never one.
  set(0, 100, "7g7f");
  set(1, -900, "8c8d");
  EXPECT_FALSE(analysis.Assess(1).mistake);
}

TEST(AnalysisComment, LinesForEachKindOfScore) {
  Game game;
  const SearchRoot root = RootAt(game, 0);
  PositionAnalysis a;
  a.done = true;
  EXPECT_EQ(AnalysisCommentLines(a, root, ""), "") << "nothing known, nothing written";
  a.eval.known = true;
  a.eval.cp = -1234;
  EXPECT_EQ(AnalysisCommentLines(a, root, ""), Sj("#評価値=-1234\n"));
  a.eval.mate = true;
  a.eval.mateSign = -1;
  a.eval.matePlies = 0;
  a.eval.mateLengthKnown = false;
  a.pv = {"5i4h", "5a5c"};  // Black's move is legal, White's is not
  EXPECT_EQ(AnalysisCommentLines(a, root, "E"),
            Sj("#詰み=後手勝ち\n#読み筋=▲４八玉\n#エンジン=E\n"));
  // A long line is cut to the moves asked for.
  a.pv.clear();
  for (int i = 0; i < 10; ++i) a.pv.insert(a.pv.end(), {"5i4h", "5a4b", "4h5i", "4b5a"});
  const std::string lines = AnalysisCommentLines(a, root, "", 6);
  EXPECT_EQ(lines, Sj("#詰み=後手勝ち\n#読み筋=▲４八玉△４二玉▲５九玉△５一玉▲４八玉△４二玉\n"));
}

TEST(Evaluation, FromBlacksSide) {
  UsiScore cp;
  cp.kind = ScoreKind::Cp;
  cp.cp = 120;
  cp.bound = ScoreBound::Lower;
  const Evaluation white = FromBlackSide(cp, White);
  EXPECT_EQ(white.cp, -120);
  EXPECT_EQ(white.bound, ScoreBound::Upper) << "White's lower bound is Black's upper bound";
  EXPECT_EQ(FromBlackSide(cp, Black).cp, 120);
  EXPECT_EQ(EvaluationText(white), "-120");
  UsiScore mate;
  mate.kind = ScoreKind::Mate;
  mate.mateSign = 1;
  mate.matePlies = 5;
  mate.mateLengthKnown = true;
  const Evaluation m = FromBlackSide(mate, White);
  EXPECT_EQ(m.mateSign, -1);
  EXPECT_EQ(m.Value(), -(MateValue - 5));
  EXPECT_EQ(ValueFor(m, White), MateValue - 5);
  EXPECT_EQ(EvaluationText(m), Sj("-詰5"));
  // A nearer mate is worth more to the side that mates.
  mate.matePlies = 3;
  EXPECT_GT(ValueFor(FromBlackSide(mate, White), White), ValueFor(m, White));
  EXPECT_FALSE(FromBlackSide(UsiScore{}, Black).known);
}

}  // namespace
}  // namespace tovu
