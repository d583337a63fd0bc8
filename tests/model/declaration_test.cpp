// The declaration of a win by entering king under both point rules: the
// counts at their edges, and each condition that refuses it.
#include "model/declaration.h"

#include <gtest/gtest.h>

#include "support/sfen_position.h"

namespace tovu {
namespace {

using R = DeclarationResult;

TEST(DeclarationTest, PointsAndConditionsUnderBothRules) {
  const struct {
    const char* sfen;
    int points;
    R by27, by24;
  } cases[] = {
      // 11 pieces in camp (19 points) and the hand.
      {"+P+P+P+P+P+P+P+P+P/4K4/R1B6/9/9/9/9/9/4k4 b 4G4S1N 1", 28, R::Win, R::Draw},
      {"+P+P+P+P+P+P+P+P+P/4K4/R1B6/9/9/9/9/9/4k4 b 4G4S 1", 27, R::Refused, R::Draw},
      {"+P+P+P+P+P+P+P+P+P/4K4/R1B6/9/9/9/9/9/4k4 b 4G4S2N2L 1", 31, R::Win, R::Win},
      {"+P+P+P+P+P+P+P+P+P/4K4/R1B6/9/9/9/9/9/4k4 b 4G 1", 23, R::Refused, R::Refused},
      // In check from the rook on 5e.
      {"+P+P+P+P+P+P+P+P+P/4K4/R1B6/9/4r4/9/9/9/4k4 b 4G4S2N2L 1", 31, R::Refused, R::Refused},
      // Nine pieces in camp, points enough.
      {"+P+P+P+P+P+P+P2/4K4/R1B6/9/9/9/9/9/4k4 b 4G4S4N 1", 29, R::Refused, R::Refused},
      // The king outside the camp.
      {"+P+P+P+P+P+P+P+P+P/9/R1B6/4K4/9/9/9/9/4k4 b 4G4S2N2L 1", 31, R::Refused, R::Refused},
      // White needs one point less; the opponent's pieces in hand do not count.
      {"4K4/9/9/9/9/9/6b1r/4k4/+p+p+p+p+p+p+p+p+p w 4g4s4N 1", 27, R::Win, R::Draw},
      {"4K4/9/9/9/9/9/6b1r/4k4/+p+p+p+p+p+p+p+p+p w 3g4s4N 1", 26, R::Refused, R::Draw},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sfen);
    const testing::SfenPosition p = testing::ReadSfen(c.sfen);
    EXPECT_EQ(CountDeclaration(p.pos, p.side).points, c.points);
    EXPECT_EQ(JudgeDeclaration(p.pos, p.side, DeclarationRule::Points27), c.by27);
    EXPECT_EQ(JudgeDeclaration(p.pos, p.side, DeclarationRule::Points24), c.by24);
  }
}

}  // namespace
}  // namespace tovu
