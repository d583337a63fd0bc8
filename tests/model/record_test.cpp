#include "model/record.h"

#include <gtest/gtest.h>

#include <string>

#include "model/game.h"
#include "model/text.h"
#include "support/game_setup.h"

namespace tovu {
namespace {

using testing::SetUpStart;

TEST(GameRecord, StartsEmptyAndUnnamed) {
  GameRecord r;
  EXPECT_EQ(r.recordName, Sj("(新規棋譜)"));
  EXPECT_EQ(r.recordLength, 0);
  EXPECT_FALSE(r.IsModified());
  EXPECT_FALSE(r.AnyComment());
  EXPECT_EQ(r.CommentsInUse(), 0);
}

TEST(GameRecord, NewCommentsTakeTheLowestFreeSlot) {
  GameRecord r;
  ASSERT_EQ(r.AddComment(3, "a"), 0);
  ASSERT_EQ(r.AddComment(5, "b"), 0);
  ASSERT_EQ(r.AddComment(7, "c"), 0);
  EXPECT_EQ(r.entries[3].comment, 1);
  EXPECT_EQ(r.entries[5].comment, 2);
  EXPECT_EQ(r.entries[7].comment, 3);
  r.DeleteComment(5);
  EXPECT_EQ(r.entries[5].comment, 0);
  EXPECT_EQ(r.CommentOf(5), nullptr);
  ASSERT_EQ(r.AddComment(9, "d\n"), 0);
  EXPECT_EQ(r.entries[9].comment, 2);
  ASSERT_NE(r.CommentOf(9), nullptr);
  EXPECT_EQ(*r.CommentOf(9), "d\n");  // no second line break
  EXPECT_EQ(*r.CommentOf(3), "a\n");
  EXPECT_EQ(r.changeCount, 5);  // four additions and one deletion
}

TEST(GameRecord, ThreeHundredAndFirstCommentIsRefused) {
  GameRecord r;
  for (int n = 0; n < MaxComments; ++n) ASSERT_EQ(r.AddComment(n, "x"), 0) << n;
  int before = r.changeCount;
  EXPECT_EQ(r.AddComment(MaxComments, "x"), -2);
  EXPECT_EQ(r.entries[MaxComments].comment, 0);
  EXPECT_EQ(r.changeCount, before);
  EXPECT_EQ(r.CommentsInUse(), MaxComments);
  // Appending to an existing comment needs no new slot.
  EXPECT_EQ(r.AddComment(0, "y"), 0);
  EXPECT_EQ(*r.CommentOf(0), "x\ny\n");
  // Every slot up to the 300th keeps its own text.
  for (int n = 0; n < MaxComments; ++n) {
    r.DeleteComment(n);
    ASSERT_EQ(r.AddComment(n, std::to_string(n)), 0) << n;
  }
  for (int n = 0; n < MaxComments; ++n) {
    ASSERT_NE(r.CommentOf(n), nullptr) << n;
    EXPECT_EQ(*r.CommentOf(n), std::to_string(n) + "\n") << n;
  }
}

struct AppendCase {
  std::size_t oldBytes;    // final "\n" included
  std::size_t addedBytes;  // final "\n" included
  bool addedHasNewline;
  int expected;
};

class CommentLimit : public ::testing::TestWithParam<AppendCase> {};

TEST_P(CommentLimit, AppendStopsAt2046Bytes) {
  const AppendCase& c = GetParam();
  GameRecord r;
  ASSERT_EQ(r.AddComment(4, std::string(c.oldBytes - 1, 'a')), 0);
  std::string added(c.addedBytes - 1, 'b');
  if (c.addedHasNewline) added.push_back('\n');
  EXPECT_EQ(r.AddComment(4, added), c.expected);
  std::size_t size = r.CommentOf(4)->size();
  if (c.expected == 0) {
    EXPECT_EQ(size, c.oldBytes + c.addedBytes);
    EXPECT_EQ(r.changeCount, 2);
  } else {
    EXPECT_EQ(size, c.oldBytes);  // unchanged
    EXPECT_EQ(r.changeCount, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CommentLimit,
    ::testing::Values(AppendCase{1046, 1000, false, 0}, AppendCase{1046, 1001, false, -3},
                      AppendCase{1046, 1000, true, 0}, AppendCase{1046, 1001, true, -3},
                      AppendCase{2046, 1, false, -3}, AppendCase{2045, 1, true, 0}));

// A comment read line by line is added to in place while its room lasts and
// moved to a larger one when not: every line arrives, each once, in order,
// and each append counts as a change.
TEST(GameRecord, CommentAddedLineByLineKeepsEveryLineInOrder) {
  GameRecord r;
  std::string expected;
  int lines = 0;
  for (; expected.size() < 1900; ++lines) {
    const std::string line =
        std::string(static_cast<std::size_t>(lines % 7), 'x') + std::to_string(lines);
    ASSERT_EQ(r.AddComment(2, lines % 3 == 0 ? line + "\n" : line), 0) << lines;
    expected += line + "\n";
  }
  ASSERT_NE(r.CommentOf(2), nullptr);
  EXPECT_EQ(*r.CommentOf(2), expected);
  EXPECT_EQ(r.changeCount, lines);
}

TEST(GameRecord, ReleasingCountsEachCommentAndTruncatingResets) {
  GameRecord r;
  for (int n : {0, 6, 20, 40}) ASSERT_EQ(r.AddComment(n, "c"), 0);
  r.recordLength = 40;
  r.changeCount = 0;
  r.ReleaseCommentsFrom(6);
  EXPECT_EQ(r.changeCount, 3);
  EXPECT_EQ(r.entries[6].comment, 0);
  EXPECT_EQ(r.entries[40].comment, 0);
  EXPECT_NE(r.CommentOf(0), nullptr);
  EXPECT_EQ(r.CommentsInUse(), 1);

  ASSERT_EQ(r.AddComment(10, "c"), 0);
  ASSERT_EQ(r.AddComment(12, "c"), 0);
  r.TruncateRecord(10);
  EXPECT_EQ(r.recordLength, 10);
  EXPECT_EQ(r.changeCount, 0);
  EXPECT_NE(r.CommentOf(10), nullptr);
  EXPECT_EQ(r.CommentOf(12), nullptr);

  r.entries[5].from = 77;
  r.entries[5].to = 76;
  r.ClearRecord();
  EXPECT_EQ(r.recordLength, 0);
  EXPECT_FALSE(r.AnyComment());
  EXPECT_EQ(r.CommentsInUse(), 0);
  EXPECT_EQ(r.entries[5].from, 0);
  EXPECT_EQ(r.entries[5].to, 0);
  EXPECT_EQ(r.changeCount, 0);
}

TEST(GameRecord, ClearHeaderKeepsNamesAndHandicap) {
  GameRecord r;
  r.blackName = "A";
  r.whiteName = "B";
  r.handicap = 3;
  r.event = r.title = r.opening = r.startTime = r.endTime = "x";
  for (std::string& v : r.userValue) v = "v";
  r.ClearHeader();
  EXPECT_EQ(r.blackName, "A");
  EXPECT_EQ(r.whiteName, "B");
  EXPECT_EQ(r.handicap, 3);
  EXPECT_TRUE(r.event.empty() && r.title.empty() && r.opening.empty());
  EXPECT_TRUE(r.startTime.empty() && r.endTime.empty());
  for (const std::string& v : r.userValue) EXPECT_TRUE(v.empty());
}

TEST(GameRecord, TimeUsedSumsOnePlayersEntries) {
  GameRecord r;
  for (int i = 1; i <= 6; ++i) r.entries[i].seconds = static_cast<std::uint16_t>(1 << i);
  r.recordLength = 6;
  struct {
    int n, expected;
  } cases[] = {{5, 2 + 8 + 32}, {6, 4 + 16 + 64}, {1, 2}, {2, 4}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(r.TimeUsedUpTo(c.n), c.expected) << c.n;
}

// Entries stored through the game read the board.

TEST(StoreEntry, MoveInTheMiddleDropsTheContinuationAndItsComments) {
  Game g;
  // Forty plies of rooks going to and fro, read as a record would be.
  const int cycle[4][2] = {{28, 38}, {82, 72}, {38, 28}, {72, 82}};
  for (int n = 1; n <= 40; ++n)
    ASSERT_EQ(g.AppendRecordedMove(n, cycle[(n - 1) % 4][0], cycle[(n - 1) % 4][1], Rook, n, ""),
              0);
  for (int n : {3, 6, 20, 40}) ASSERT_EQ(g.record.AddComment(n, "c"), 0);
  g.record.changeCount = 0;
  while (g.board.plyCount > 5) g.TakeBack(QuietMove, Silent);
  ASSERT_EQ(g.board.sideToMove, White);

  EXPECT_EQ(g.MakeMove(PlayMove, 33, 34, Silent), 1);
  EXPECT_EQ(g.record.recordLength, 6);
  EXPECT_EQ(g.record.changeCount, 4);  // three comments released, one entry stored
  EXPECT_NE(g.record.CommentOf(3), nullptr);
  for (int n : {6, 20, 40}) EXPECT_EQ(g.record.CommentOf(n), nullptr) << n;
  const MoveEntry& e = g.record.entries[6];
  EXPECT_EQ(e.from, 33);
  EXPECT_EQ(e.to, 34);
  EXPECT_EQ(e.piece, 0x01);
  EXPECT_EQ(e.captured, 0);
}

struct MarkerCase {
  const char* name;
  int handicap;
  std::vector<testing::Step> before;  // played first
  int marker;
  int expectedLength;  // recordLength afterwards
  int expectedPly;
  PieceCode expectedPiece;  // the side of a stored marker
};

class EndMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(EndMarker, IsStoredOnlyWhereItMeansSomething) {
  const MarkerCase& c = GetParam();
  Game g;
  g.board.SetUpHandicap(c.handicap, 0);
  g.board.SaveStartPosition();
  ASSERT_EQ(testing::PlayAll(g, PlayMove, c.before), 1);
  int length = g.record.recordLength;
  int changes = g.record.changeCount;
  EXPECT_EQ(g.MakeMove(PlayMove, 0, c.marker, Silent), 0);
  EXPECT_EQ(g.record.recordLength, c.expectedLength);
  EXPECT_EQ(g.board.plyCount, c.expectedPly);
  if (c.expectedLength > length) {
    const MoveEntry& e = g.record.entries[c.expectedLength];
    EXPECT_EQ(e.to, c.marker);
    EXPECT_EQ(e.piece, c.expectedPiece);
    EXPECT_EQ(e.captured, 0);
    EXPECT_EQ(g.record.changeCount, changes + 1);
  } else {
    EXPECT_EQ(g.record.changeCount, changes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Markers, EndMarker,
    ::testing::Values(MarkerCase{"SuspendBeforeFirstMove", 0, {}, Suspend, 0, 0, 0},
                      MarkerCase{"ResignBeforeFirstMove", 0, {}, Resign, 1, 1, Black},
                      MarkerCase{"ResignInHandicapGameIsWhites", 2, {}, Resign, 1, 1, White},
                      MarkerCase{"ImpasseAfterAMove", 0, {{77, 76}}, Impasse, 2, 1, White},
                      MarkerCase{"MateInHandicapGame", 2, {{33, 34}}, Mated, 2, 1, Black},
                      MarkerCase{"SuspendAfterAMove", 0, {{77, 76}}, Suspend, 2, 1, White}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(StoreEntry, NoMarkerAfterAResignation) {
  Game g;
  ASSERT_EQ(g.MakeMove(PlayMove, 77, 76, Silent), 1);
  ASSERT_EQ(g.MakeMove(PlayMove, 0, Resign, Silent), 0);
  ASSERT_EQ(g.record.recordLength, 2);
  int changes = g.record.changeCount;
  EXPECT_EQ(g.MakeMove(PlayMove, 0, Suspend, Silent), 0);
  EXPECT_EQ(g.record.recordLength, 2);
  EXPECT_EQ(g.record.changeCount, changes);
  EXPECT_EQ(g.board.plyCount, 2);
}

TEST(StoreEntry, NothingPastTwoThousand) {
  Game g;
  g.board.plyCount = MaxEntries;
  g.record.recordLength = MaxEntries;
  g.StoreEntry(77, 76, 1);
  EXPECT_EQ(g.record.recordLength, MaxEntries);
  EXPECT_EQ(g.record.changeCount, 0);
}

TEST(StoreEntry, RecordsTheDesignatorOfThePositionBeforeTheMove) {
  // Golds on 69 and 49 can both reach 58: 左 for the one from 69, 右 from 49.
  struct {
    int from;
    int expected;
  } cases[] = {{69, 8}, {49, 7}};
  for (const auto& c : cases) {
    Game g;
    ASSERT_EQ(g.MakeMove(PlayMove, c.from, 58, Silent), 1);
    EXPECT_EQ(g.record.entries[1].designator, c.expected) << c.from;
    EXPECT_EQ(g.record.entries[1].piece, 0x85);
  }
}

TEST(HandIndexFor, LooksTheDropUpAgainInTheCurrentHand) {
  Game g;
  SetUpStart(g, {{59, 0x88}, {51, 0x08}}, {0x81, 0x86}, Black);
  g.record.entries[1] = MoveEntry{112, 55, 0x86, 0, 1, 0, 0};
  g.record.entries[2] = MoveEntry{59, 58, 0x88, 0, 1, 0, 0};
  g.record.entries[3] = MoveEntry{113, 55, 0x87, 0, 1, 0, 0};
  g.record.recordLength = 3;
  EXPECT_EQ(g.HandIndexFor(2), 59);
  EXPECT_EQ(g.HandIndexFor(1), 112);
  g.board.slot[0].cells[111] = 0x86;  // an equal entry earlier in the list
  EXPECT_EQ(g.HandIndexFor(1), 111);
  EXPECT_EQ(g.HandIndexFor(3), 0);  // no rook in hand
}

}  // namespace
}  // namespace tovu
