#include "model/designator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/text.h"

namespace tovu {
namespace {

struct Placed {
  int cell;
  PieceCode code;  // as Black's
};

// A position with the given Black pieces and Black hand, and both kings out
// of the way; `white` turns it round and gives everything to White.
Position Build(const std::vector<Placed>& pieces, const std::vector<PieceCode>& hand, bool white) {
  Position pos = EmptyPosition();
  auto own = [&](PieceCode code) {
    return white ? static_cast<PieceCode>(code & ~BlackBit) : code;
  };
  for (const Placed& p : pieces) pos.cells[white ? 110 - p.cell : p.cell] = own(p.code);
  for (PieceCode p : hand) pos.cells[pos.handEnd++] = own(p);
  pos.cells[99] = 0x88;  // the kings sit on each other's mirror squares
  pos.cells[11] = 0x08;
  RebuildIdentity(pos);
  return pos;
}

int Mirror(int cell, bool white) {
  return white && IsSquare(cell) ? 110 - cell : cell;
}

TEST(Designator, Words) {
  const std::string words[] = {"",         "",         Sj("行"),   Sj("直"),   Sj("引"),
                               Sj("上"),   Sj("寄"),   Sj("右"),   Sj("左"),   Sj("右引"),
                               Sj("右寄"), Sj("右上"), Sj("左引"), Sj("左寄"), Sj("左上")};
  for (int i = 0; i <= 14; ++i) EXPECT_EQ(DesignatorWord(i), words[i]) << i;
  EXPECT_STREQ(DesignatorWord(15), "");
}

TEST(Designator, DirectionCodes) {
  struct Case {
    int a, b, code;
  } cases[] = {
      {59, 58, -1}, {58, 59, 1},  {51, 55, 1},  {57, 45, -12}, {57, 65, 8},
      {53, 45, -8}, {53, 65, 12}, {28, 58, 10}, {88, 58, -10}, {99, 55, -11},
      {11, 55, 11}, {19, 55, 9},  {55, 19, -9}, {11, 34, 100}, {19, 38, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(DirectionCode(c.a, c.b), c.code) << c.a << "->" << c.b;
  // A promoting move's destination keeps the direction of its square.
  for (const auto& c : cases)
    EXPECT_EQ(DirectionCode(c.a, c.b | PromoteFlag), c.code) << c.a << "->" << c.b << "+";
}

struct MoveCase {
  const char* name;
  std::vector<Placed> pieces;
  std::vector<PieceCode> hand;
  int from;  // square, or a hand index
  int to;    // with PromoteFlag when promoting
  int code;
};

const std::vector<MoveCase>& Cases() {
  static const std::vector<MoveCase> cases = {
      {"gold 49 of 49/69 to 58", {{49, 0x85}, {69, 0x85}}, {}, 49, 58, Right},
      {"gold 69 of 49/69 to 58", {{49, 0x85}, {69, 0x85}}, {}, 69, 58, Left},
      {"gold 59 of 59/68 to 58", {{59, 0x85}, {68, 0x85}}, {}, 59, 58, Straight},
      {"gold 68 of 59/68 to 58", {{59, 0x85}, {68, 0x85}}, {}, 68, 58, Sideways},
      {"rook 28 of 28/88 to 58", {{28, 0x87}, {88, 0x87}}, {}, 28, 58, Right},
      {"rook 88 of 28/88 to 58", {{28, 0x87}, {88, 0x87}}, {}, 88, 58, Left},
      {"rook 59 of 59/54 to 56", {{59, 0x87}, {54, 0x87}}, {}, 59, 56, Forward},
      {"rook 54 of 59/54 to 56", {{59, 0x87}, {54, 0x87}}, {}, 54, 56, Backward},
      {"silver 47 of three to 58", {{47, 0x84}, {67, 0x84}, {49, 0x84}}, {}, 47, 58, RightBack},
      {"silver 67 of three to 58", {{47, 0x84}, {67, 0x84}, {49, 0x84}}, {}, 67, 58, Left},
      {"silver 49 of three to 58", {{47, 0x84}, {67, 0x84}, {49, 0x84}}, {}, 49, 58, Up},
      {"knight 59 of 59/79 to 67", {{59, 0x83}, {79, 0x83}}, {}, 59, 67, Right},
      {"knight 79 of 59/79 to 67", {{59, 0x83}, {79, 0x83}}, {}, 79, 67, Left},
      {"gold with a gold elsewhere", {{49, 0x85}, {41, 0x85}}, {}, 49, 58, Unambiguous},
      {"silver drop with a silver reaching", {{66, 0x84}}, {0x84}, HandBase, 55, DropWord},
      {"silver drop alone", {{66, 0x85}}, {0x84}, HandBase, 55, Unambiguous},
      {"pawn to rank 3 unpromoted", {{54, 0x81}}, {}, 54, 53, NoPromotionFlag | Unambiguous},
      {"pawn to rank 3 promoted", {{54, 0x81}}, {}, 54, 53 | PromoteFlag, Unambiguous},
      {"pawn on rank 5", {{56, 0x81}}, {}, 56, 55, Unambiguous},
      {"silver 44 of 44/24 to 33 unpromoted",
       {{44, 0x84}, {24, 0x84}},
       {},
       44,
       33,
       NoPromotionFlag | Left},
      {"silver 24 of 44/24 to 33 promoted",
       {{44, 0x84}, {24, 0x84}},
       {},
       24,
       33 | PromoteFlag,
       Right},
  };
  return cases;
}

TEST(Designator, ComputeForBlackAndWhite) {
  for (bool white : {false, true})
    for (const MoveCase& c : Cases()) {
      Position pos = Build(c.pieces, c.hand, white);
      int to = Mirror(c.to & 0x7F, white) | (c.to & PromoteFlag);
      EXPECT_EQ(ComputeDesignator(pos, Mirror(c.from, white), to), c.code)
          << (white ? "White " : "Black ") << c.name;
    }
}

TEST(Designator, ResolveOriginFindsTheMover) {
  for (bool white : {false, true})
    for (const MoveCase& c : Cases()) {
      if (IsHandIndex(c.from)) continue;
      Position pos = Build(c.pieces, c.hand, white);
      int from = Mirror(c.from, white);
      int to = Mirror(c.to & 0x7F, white);
      int index = c.code & 0x3F;
      std::string text = std::string(DesignatorWord(index)) + Sj("成");
      const char* rest = nullptr;
      EXPECT_EQ(ResolveOrigin(pos, to, pos.cells[from], text.c_str(), &rest), from)
          << (white ? "White " : "Black ") << c.name;
      EXPECT_STREQ(rest, Sj("成").c_str()) << c.name;
    }
}

TEST(Designator, ResolveOriginWithoutAnOrigin) {
  // A rook blocked by a pawn, a word that no piece fits, a piece not present.
  Position pos = Build({{28, 0x87}, {38, 0x81}, {49, 0x85}}, {}, false);
  EXPECT_EQ(ResolveOrigin(pos, 58, 0x87, ""), 0);
  EXPECT_EQ(ResolveOrigin(pos, 48, 0x85, DesignatorWord(Backward)), 0);
  EXPECT_EQ(ResolveOrigin(pos, 48, 0x85, DesignatorWord(Sideways)), 0);
  EXPECT_EQ(ResolveOrigin(pos, 48, 0x85, DesignatorWord(LeftBack)), 0);
  EXPECT_EQ(ResolveOrigin(pos, 48, 0x85, DesignatorWord(Straight)), 49);
  EXPECT_EQ(ResolveOrigin(pos, 48, 0x85, ""), 49);
  EXPECT_EQ(ResolveOrigin(pos, 48, 0x05, ""), 0);  // White has no gold there
  EXPECT_EQ(ResolveOrigin(pos, 48, 0x85, nullptr), 49);
  // Walks never leave the board, not even into the hand list or below cell 0.
  Position edge = Build({}, {0x83}, false);
  EXPECT_EQ(ResolveOrigin(edge, 99, 0x83, ""), 0);  // 99 + 12 is hand entry 111
  edge.cells[HandBase] = 0x03;
  EXPECT_EQ(ResolveOrigin(edge, 12, 0x03, ""), 0);
}

}  // namespace
}  // namespace tovu
