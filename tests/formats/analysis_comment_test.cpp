// Evaluations read from the moves' comments as analysing programs write
// them (ours "#評価値=", "**評価値=" of others), mates, the mistake mark,
// and the record window's line of a marked move.
#include "formats/analysis_comment.h"

#include <gtest/gtest.h>

#include "formats/record_lines.h"
#include "formats/record_reader.h"
#include "model/text.h"
#include "support/corpus.h"
#include "support/test_games.h"

namespace tovu {
namespace {

using E = CommentEvaluation;

E Cp(int cp) {
  E e;
  e.kind = E::Centipawns;
  e.cp = cp;
  return e;
}
E Mate(int sign, int plies) {
  E e;
  e.kind = E::Mate;
  e.mateSign = sign;
  e.matePlies = plies;
  return e;
}

TEST(CommentEvaluation, TheFormsProgramsWrite) {
  const struct {
    const char* comment;  // UTF-8
    E expected;
  } cases[] = {
      {"#評価値=-102\n#読み筋=△８五歩\n", Cp(-102)},
      {"互角\n*評価値=80\n*読み筋=▲７八金\n", Cp(80)},  // "**評価値=80" in KIF
      {"**評価値=-35\n", Cp(-35)},                      // "'**評価値" in CSA
      {"#評価値=+50\r\n", Cp(50)},
      {"#詰み=先手勝ち:15手\n", Mate(1, 15)},
      {"*詰み=後手勝ち\n", Mate(-1, 0)},
      // The newest analysis is written last, and wins.
      {"*評価値=120\n#評価値=-8\n", Cp(-8)},
      {"#評価値=300\n#詰み=後手勝ち:8手\n", Mate(-1, 8)},
      // Not evaluations.
      {"", E{}},
      {"評価値=80\n", E{}},  // plain text, no marker
      {"ABEMAで表示されている評価値は、先手53％\n", E{}},
      {"#評価値=\n", E{}},
      {"#評価値=12a\n", E{}},
      {"#評価値=99999999999\n", E{}},
      {"#詰み=引き分け\n", E{}},
      {"#詰み=先手勝ち:手\n", E{}},
      {"***評価値=5\n", E{}},
      // A broken line does not hide a good one before it.
      {"#評価値=10\n#評価値=x\n", Cp(10)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadCommentEvaluation(Utf8ToCp932(c.comment)), c.expected) << c.comment;
}

TEST(CommentEvaluation, TheMistakeMarkIsAWholeLine) {
  EXPECT_TRUE(CommentMarksMistake(Sj("#評価値=-500\n#悪手\n")));
  EXPECT_TRUE(CommentMarksMistake(Sj("#悪手\r\n良くない")));
  EXPECT_FALSE(CommentMarksMistake(Sj("#悪手かも\n")));
  EXPECT_FALSE(CommentMarksMistake(Sj("これは悪手\n")));
  EXPECT_FALSE(CommentMarksMistake(""));
}

TEST(CommentEvaluation, AMarkedMoveShowsAQuestionMarkInTheRecordWindow) {
  Game game;
  game.settings.moveStyle = 0;
  testing::Play(game, {{77, 76}, {33, 34}});
  ASSERT_EQ(game.record.AddComment(1, Sj("#評価値=40\n")), 0);
  ASSERT_EQ(game.record.AddComment(2, Sj("#評価値=400\n#悪手\n")), 0);
  EXPECT_EQ(RecordLineText(game, 1).substr(0, 4), "  1*");
  EXPECT_EQ(RecordLineText(game, 2).substr(0, 4), "  2?");
  // Both lines keep their columns.
  EXPECT_EQ(RecordLineText(game, 1).size(), RecordLineText(game, 2).size());
  ASSERT_EQ(game.record.AddComment(0, Sj("#悪手\n")), 0);
  EXPECT_EQ(RecordLineText(game, 0).substr(0, 4), " ==*") << "the start is no move";
}

// A record another program analysed: its evaluations as read from the file.
TEST(CommentEvaluation, FromAnotherProgramsRecord) {
  TOVU_REQUIRE_CORPUS();
  Game game;
  std::string error;
  ASSERT_EQ(ReadRecordFile(game, std::string(TOVU_CORPUS_DIR) + "/kif/kif054_record.kif", error), 0)
      << error;
  const int expected[] = {0, 0, -35, 0, 120, 0, -8};
  for (int n = 1; n <= 6; ++n) {
    const std::string* c = game.record.CommentOf(n);
    const E e = c != nullptr ? ReadCommentEvaluation(*c) : E{};
    EXPECT_EQ(e.kind == E::Centipawns, expected[n] != 0) << n;
    EXPECT_EQ(e.cp, expected[n]) << n;
  }
}

}  // namespace
}  // namespace tovu
