#include "formats/move_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/designator.h"
#include "model/text.h"

namespace tovu {
namespace {

struct Move {
  int from, to, piece, designator;
};

// A record holding the given entries from entry 1 on.
std::unique_ptr<GameRecord> RecordOf(const std::vector<Move>& moves) {
  auto record = std::make_unique<GameRecord>();
  int n = 0;
  for (const Move& m : moves) {
    MoveEntry& e = record->entries[++n];
    e.from = static_cast<std::uint8_t>(m.from);
    e.to = static_cast<std::uint8_t>(m.to);
    e.piece = static_cast<std::uint8_t>(m.piece);
    e.designator = static_cast<std::uint8_t>(m.designator);
  }
  record->recordLength = n;
  return record;
}

std::string U(const std::string& cp932) {
  return Cp932ToUtf8(cp932);
}

constexpr int B = 0x80;  // Black's piece bit
constexpr int Promote = 0x80;

// Each case is one entry after the entry before it (its destination is what
// 同 compares with).
struct TextCase {
  Move previous;
  Move move;
  const char* tov;         // 森 form, no mark, no width
  const char* inRecord;    // 伝 form, InRecord
  const char* standAlone;  // 伝 form, StandAlone
  const char* caption;     // 伝 form, Caption
};

TEST(MoveText, BothFormsInEveryMode) {
  const TextCase cases[] = {
      // A plain pawn move.
      {{33, 34, 1, 1}, {77, 76, B | 1, 1}, "７六歩(77)", "７六歩", "７六歩", "７六歩"},
      // A promoted silver recaptures: the space goes in the 伝 form.
      {{77, 76, B | 1, 1}, {45, 76, 12, 1}, "同　成銀(45)", "同成銀", "７六成銀", "７六同成銀"},
      // A pawn recaptures without a word: 同　歩 keeps its space.
      {{43, 44, 1, 1}, {45, 44, B | 1, 1}, "同　歩(45)", "同　歩", "４四歩", "４四同歩"},
      // Promotion, and promotion on the previous square.
      {{33, 34, 1, 1},
       {88, 22 | Promote, B | 6, 1},
       "２二角成(88)",
       "２二角成",
       "２二角成",
       "２二角成"},
      {{31, 22, 3, 1},
       {23, 22 | Promote, B | 1, 1},
       "同　歩成(23)",
       "同歩成",
       "２二歩成",
       "２二同歩成"},
      // Could promote and does not.
      {{33, 34, 1, 1},
       {88, 44, B | 6, 1 | NoPromotionFlag},
       "４四角(88)",
       "４四角不成",
       "４四角不成",
       "４四角不成"},
      {{43, 44, 1, 1},
       {88, 44, B | 6, 1 | NoPromotionFlag},
       "同　角(88)",
       "同角不成",
       "４四角不成",
       "４四同角不成"},
      // Drops: 打 only when needed, always in a caption.
      {{33, 34, 1, 1}, {111, 55, B | 6, 1}, "５五角打", "５五角", "５五角", "５五角打"},
      {{33, 34, 1, 1}, {111, 55, B | 6, 0}, "５五角打", "５五角打", "５五角打", "５五角打"},
      // Designators, alone and after 同.
      {{33, 34, 1, 1}, {48, 37, B | 4, Right}, "３七銀(48)", "３七銀右", "３七銀右", "３七銀右"},
      {{29, 37, 3, 1}, {48, 37, B | 4, Right}, "同　銀(48)", "同銀右", "３七銀右", "３七同銀右"},
      {{33, 34, 1, 1},
       {59, 58, B | 5, LeftUp},
       "５八金(59)",
       "５八金左上",
       "５八金左上",
       "５八金左上"},
      {{33, 34, 1, 1},
       {41, 42, 10, Straight},
       "４二成香(41)",
       "４二成香直",
       "４二成香直",
       "４二成香直"},
      // Pieces that are one character in move texts too.
      {{33, 34, 1, 1}, {28, 22, B | 15, 1}, "２二龍(28)", "２二龍", "２二龍", "２二龍"},
      {{33, 34, 1, 1}, {24, 23, B | 9, Sideways}, "２三と(24)", "２三と寄", "２三と寄", "２三と寄"},
  };
  for (const auto& c : cases) {
    auto record = RecordOf({c.previous, c.move});
    SCOPED_TRACE(c.tov);
    EXPECT_EQ(U(TovMoveText(*record, 2, 0, 0)), c.tov);
    EXPECT_EQ(U(To2MoveText(*record, 2, InRecord, 0, 0)), c.inRecord);
    EXPECT_EQ(U(To2MoveText(*record, 2, StandAlone, 0, 0)), c.standAlone);
    EXPECT_EQ(U(To2MoveText(*record, 2, Caption, 0, 0)), c.caption);
  }
}

TEST(MoveText, SuppressedSameWritesTheSquare) {
  auto record = RecordOf({{77, 76, B | 1, 1}, {45, 76, 12, 1}});
  EXPECT_EQ(U(TovMoveText(*record, 2, 0, 0, true)), "７六成銀(45)");
  EXPECT_EQ(U(TovMoveText(*record, 2, 0, 0, false)), "同　成銀(45)");
}

TEST(MoveText, FirstEntryIsNeverSame) {
  auto record = RecordOf({{77, 76, B | 1, 1}});
  record->entries[0].to = 76;  // whatever entry 0 holds
  EXPECT_EQ(U(TovMoveText(*record, 1, 0, 0)), "７六歩(77)");
  EXPECT_EQ(U(To2MoveText(*record, 1, InRecord, 0, 0)), "７六歩");
  EXPECT_EQ(U(To2MoveText(*record, 1, Caption, 0, 0)), "７六歩");
}

TEST(MoveText, MarksOfEveryMarkSet) {
  auto record = RecordOf({{77, 76, B | 1, 1}, {33, 34, 1, 1}});
  const char* black[] = {"７六歩", "▲７六歩", "▲７六歩"};
  const char* white[] = {"３四歩", "△３四歩", "▽３四歩"};
  for (int set = 0; set < 3; ++set) {
    EXPECT_EQ(U(To2MoveText(*record, 1, InRecord, set, 0)), black[set]);
    EXPECT_EQ(U(To2MoveText(*record, 2, InRecord, set, 0)), white[set]);
  }
  EXPECT_EQ(To2MoveText(*record, 1, InRecord, 3, 0), "\xF0\xA7" + Sj("７六歩"));
  EXPECT_EQ(To2MoveText(*record, 2, InRecord, 3, 0), "\xF0\xA5" + Sj("３四歩"));
  EXPECT_EQ(To2MoveText(*record, 2, InRecord, 4, 0), "\xF0\xA6" + Sj("３四歩"));
  EXPECT_EQ(TovMoveText(*record, 2, 4, 0), "\xF0\xA6" + Sj("３四歩(33)"));
  EXPECT_EQ(U(TovMoveText(*record, 1, 1, 0)), "▲７六歩(77)");
}

TEST(MoveText, SameAfterAMarkClosesUp) {
  auto record = RecordOf({{29, 37, 3, 1}, {48, 37, B | 4, Right}, {43, 37, 1, 1}});
  EXPECT_EQ(U(To2MoveText(*record, 2, InRecord, 1, 0)), "▲同銀右");
  EXPECT_EQ(U(To2MoveText(*record, 3, InRecord, 2, 0)), "▽同　歩");
}

TEST(MoveText, EndEntriesCarryTheMarkOfTheSideToMove) {
  struct Case {
    int code;
    Side side;
    const char* tov;
    const char* marked;
  } cases[] = {
      {Resign, Black, "投了", "▲投了"},
      {Resign, White, "投了", "△投了"},
      {Suspend, Black, "中断", "▲中断"},
      {Impasse, White, "持将棋", "△持将棋"},
      {Mated, Black, "詰み", "▲詰み"},
      {Repetition, White, "千日手", "△千日手"},
      {TimeLoss, Black, "切れ負け", "▲切れ負け"},
  };
  for (const auto& c : cases) {
    auto record = RecordOf({{77, 76, B | 1, 1}, {0, c.code, c.side, 0}});
    EXPECT_EQ(U(TovMoveText(*record, 2, 0, 0)), c.tov);
    EXPECT_EQ(U(To2MoveText(*record, 2, InRecord, 0, 0)), c.tov);
    EXPECT_EQ(U(To2MoveText(*record, 2, InRecord, 1, 0)), c.marked);
    EXPECT_EQ(U(To2MoveText(*record, 2, Caption, 1, 0)), c.marked);
  }
}

TEST(MoveText, WidthPadsWithAsciiSpacesAndNeverCuts) {
  auto record = RecordOf({{77, 76, B | 1, 1}, {45, 76, 12, 1}, {0, Resign, B, 0}});
  EXPECT_EQ(TovMoveText(*record, 1, 0, 12), Sj("７六歩(77)") + "  ");
  EXPECT_EQ(TovMoveText(*record, 2, 0, 12), Sj("同　成銀(45)"));
  EXPECT_EQ(TovMoveText(*record, 2, 1, 12), Sj("△同　成銀(45)"));
  EXPECT_EQ(TovMoveText(*record, 3, 0, 12), Sj("投了") + std::string(8, ' '));
  EXPECT_EQ(To2MoveText(*record, 1, InRecord, 0, 10), Sj("７六歩") + "    ");
  EXPECT_EQ(To2MoveText(*record, 2, InRecord, 0, 10), Sj("同成銀") + "    ");
}

}  // namespace
}  // namespace tovu
