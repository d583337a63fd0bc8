// Squares many pieces reach, and knights whose cell difference fits a jump
// across the board's edge: the designator and the check test must count
// exactly the pieces that move there.
#include <gtest/gtest.h>

#include <vector>

#include "model/designator.h"
#include "model/legality.h"

namespace tovu {
namespace {

struct Placed {
  int cell;
  PieceCode code;  // as Black's
};

// The pieces as given, or turned round with the sides swapped.
Position Build(const std::vector<Placed>& pieces, const std::vector<PieceCode>& hand, bool turned) {
  Position pos = EmptyPosition();
  for (const Placed& p : pieces)
    pos.cells[turned ? 110 - p.cell : p.cell] =
        turned ? static_cast<PieceCode>(p.code ^ BlackBit) : p.code;
  for (PieceCode p : hand)
    pos.cells[pos.handEnd++] = turned ? static_cast<PieceCode>(p ^ BlackBit) : p;
  RebuildIdentity(pos);
  return pos;
}

int Turn(int cell, bool turned) {
  return turned && IsSquare(cell) ? 110 - cell : cell;
}

// Ten pieces reach 55: four silvers, two knights and four golds, the golds
// last in piece order.
const std::vector<Placed> kCrowd = {{64, 0x84}, {44, 0x84}, {66, 0x84}, {46, 0x84},
                                    {67, 0x83}, {47, 0x83}, {56, 0x85}, {65, 0x85},
                                    {45, 0x85}, {54, 0x85}, {99, 0x08}, {19, 0x88}};

TEST(CrowdedSquare, DesignatorSeesEveryRival) {
  struct Case {
    const char* name;
    std::vector<Placed> pieces;
    std::vector<PieceCode> hand;
    int from, to, code;
  } cases[] = {
      {"gold 56 among ten", kCrowd, {}, 56, 55, Straight},
      {"gold 54 among ten", kCrowd, {}, 54, 55, Backward},
      {"gold 65 among ten", kCrowd, {}, 65, 55, Left},
      // A knight on rank 1 is 8 or 12 cells from 39 but cannot jump there.
      {"knight drop beside a knight across the edge",
       {{31, 0x83}, {99, 0x08}, {59, 0x88}},
       {0x83},
       HandBase,
       39,
       Unambiguous},
      {"knight drop beside a knight across the edge, other side",
       {{51, 0x83}, {99, 0x08}, {59, 0x88}},
       {0x83},
       HandBase,
       39,
       Unambiguous},
      {"knight drop with a knight that jumps there",
       {{49, 0x83}, {99, 0x08}, {59, 0x88}},
       {0x83},
       HandBase,
       37,
       DropWord},
  };
  for (bool turned : {false, true})
    for (const Case& c : cases) {
      Position pos = Build(c.pieces, c.hand, turned);
      EXPECT_EQ(ComputeDesignator(pos, Turn(c.from, turned), Turn(c.to, turned)), c.code)
          << (turned ? "White " : "Black ") << c.name;
    }
}

TEST(CrowdedSquare, KnightChecksOnlyByARealJump) {
  struct Case {
    const char* name;
    int king, knight, code;
  } cases[] = {
      {"across the edge from rank 9 to rank 1", 31, 19, Legal},
      {"across the edge from rank 9 to rank 1, other jump", 11, 19, Legal},
      {"a jump from 47 to 39", 39, 47, KingInCheck},
      {"a jump from 27 to 39", 39, 27, KingInCheck},
      {"a knight in front gives no check", 39, 38, Legal},
  };
  for (bool turned : {false, true})
    for (const Case& c : cases) {
      // Black's king, White's knight and king; Black moves a gold out of the way.
      Position pos = Build({{c.king, 0x88}, {c.knight, 0x03}, {95, 0x08}, {58, 0x85}}, {}, turned);
      Side side = turned ? White : Black;
      EXPECT_EQ(CheckMove(pos, Turn(58, turned), Turn(57, turned), side), c.code)
          << (turned ? "White " : "Black ") << c.name;
    }
}

}  // namespace
}  // namespace tovu
