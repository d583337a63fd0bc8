// The evaluation graph's points: one per position of the current line, read
// from the comments, clamped to the graph's range with mates at its edge,
// and none for a final end marker.
#include "app/evaluation_graph.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "support/test_games.h"

namespace tovu {
namespace {

GraphPoint Point(int move, bool known, int value, bool mate = false, bool mistake = false) {
  GraphPoint p;
  p.move = move;
  p.known = known;
  p.value = value;
  p.mate = mate;
  p.mistake = mistake;
  return p;
}

TEST(EvaluationGraphPoints, OnePerPositionFromTheComments) {
  Game game;
  testing::Play(game, {{77, 76}, {33, 34}, {27, 26}, {83, 84}, {26, 25}, {0, Resign}});
  ASSERT_EQ(game.record.recordLength, 6);
  auto& r = game.record;
  ASSERT_EQ(r.AddComment(0, Sj("#評価値=50\n")), 0);
  ASSERT_EQ(r.AddComment(1, Sj("序盤\n**評価値=-7350\n")), 0);  // another program's, far off
  // 2 has no comment; 3 a comment without an evaluation.
  ASSERT_EQ(r.AddComment(3, Sj("好手\n")), 0);
  ASSERT_EQ(r.AddComment(4, Sj("#詰み=後手勝ち:9手\n#悪手\n")), 0);
  ASSERT_EQ(r.AddComment(5, Sj("#詰み=先手勝ち\n")), 0);
  ASSERT_EQ(r.AddComment(6, Sj("#評価値=1\n")), 0);  // the resignation's: no position
  const std::vector<GraphPoint> expected = {
      Point(0, true, 50),
      Point(1, true, -GraphLimit),
      Point(2, false, 0),
      Point(3, false, 0),
      Point(4, true, -GraphLimit, true, true),
      Point(5, true, GraphLimit, true),
  };
  EXPECT_EQ(EvaluationGraphPoints(r), expected);
}

TEST(EvaluationGraphPoints, ARecordWithoutMovesHasTheStartOnly) {
  Game game;
  const std::vector<GraphPoint> points = EvaluationGraphPoints(game.record);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_FALSE(points[0].known);
  // A mark on the start position is no move's.
  ASSERT_EQ(game.record.AddComment(0, Sj("#評価値=2500\n#悪手\n")), 0);
  EXPECT_EQ(EvaluationGraphPoints(game.record).front(), Point(0, true, GraphLimit));
}

}  // namespace
}  // namespace tovu
