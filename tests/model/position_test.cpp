#include "model/position.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace tovu {
namespace {

int BoxCount(const Position& pos) {
  int n = 0;
  for (int id = 1; id <= IdCount; ++id) n += pos.cellOf[id] == 0;
  return n;
}

Position EvenSetup() {
  Position pos = EmptyPosition();
  SetUpHandicap(pos, Even);
  return pos;
}

void AddToHand(Position& pos, PieceCode p) {
  pos.cells[pos.handEnd++] = p;
}

TEST(Position, InitialTablesAgree) {
  for (int id = 1; id <= IdCount; ++id) {
    int cell = InitialCellOfId[id];
    ASSERT_TRUE(IsSquare(cell)) << id;
    int kind = id == BlackKingId || id == WhiteKingId ? King : 0;
    for (int k = Pawn; k <= Rook; ++k)
      if (id >= IdRange[k].first && id <= IdRange[k].last) kind = k;
    EXPECT_EQ(BaseKindOf(InitialCells[cell]), kind) << "id " << id;
  }
  EXPECT_EQ(InitialCells[59], 0x88);
  EXPECT_EQ(InitialCells[51], 0x08);
  EXPECT_EQ(InitialCells[82], 0x07);  // White's rook on 8二
  EXPECT_EQ(InitialCells[22], 0x06);
  EXPECT_EQ(InitialCells[88], 0x86);
  EXPECT_EQ(InitialCells[28], 0x87);
  EXPECT_EQ(InitialCells[40], Offboard);
}

TEST(Position, EveryHandicapSetup) {
  struct Case {
    int handicap;
    Side side;
    std::vector<int> emptied;
  } cases[] = {
      {0, Black, {}},
      {1, White, {11}},
      {2, White, {22}},
      {3, White, {82}},
      {4, White, {82, 11}},
      {5, White, {22, 82}},
      {6, White, {22, 82, 11, 91}},
      {7, White, {22, 82, 11, 91, 21, 81}},
  };
  for (const auto& c : cases) {
    Board board;
    board.sideToMove = c.side == Black ? White : Black;  // must be overwritten
    board.slot[0].handEnd = HandBase + 2;                // and the hand emptied
    board.SetUpHandicap(c.handicap, 0);
    const Position& pos = board.slot[0];
    EXPECT_EQ(board.sideToMove, c.side) << c.handicap;
    EXPECT_EQ(pos.handEnd, HandBase);
    EXPECT_TRUE(PositionInvariantHolds(pos)) << c.handicap;
    EXPECT_EQ(BoxCount(pos), static_cast<int>(c.emptied.size())) << c.handicap;
    for (int cell = 0; cell < 100; ++cell) {
      bool gone = false;
      for (int e : c.emptied) gone |= e == cell;
      EXPECT_EQ(pos.cells[cell], gone ? 0 : InitialCells[cell])
          << "handicap " << c.handicap << " cell " << cell;
    }
    // The same setup rebuilt from its cells deduces its own handicap.
    Position copy = pos;
    EXPECT_EQ(RebuildIdentity(copy), c.handicap);
  }
}

TEST(Position, SixPieceHandicapLeavesWhiteKingGoldsSilversPawns) {
  Position pos = EmptyPosition();
  SetUpHandicap(pos, SixPieceHandicap);
  int white[16] = {};
  for (int c = 11; c <= 99; ++c)
    if (IsSquare(c) && pos.cells[c] != 0 && SideOf(pos.cells[c]) == White)
      ++white[KindOf(pos.cells[c])];
  EXPECT_EQ(white[King], 1);
  EXPECT_EQ(white[Gold], 2);
  EXPECT_EQ(white[Silver], 2);
  EXPECT_EQ(white[Pawn], 9);
  EXPECT_EQ(white[Lance] + white[Knight] + white[Bishop] + white[Rook], 0);
}

TEST(Position, OtherHandicapChangesNothing) {
  Board board;
  board.slot[0].cells[55] = 0x85;
  board.slot[0].cells[59] = 0;
  board.sideToMove = White;
  Position before = board.slot[0];
  board.SetUpHandicap(OtherHandicap, 0);
  EXPECT_EQ(std::memcmp(&before, &board.slot[0], sizeof before), 0);
  EXPECT_EQ(board.sideToMove, White);
  EXPECT_FALSE(SetUpHandicap(board.slot[0], 9));
  EXPECT_EQ(std::memcmp(&before, &board.slot[0], sizeof before), 0);
}

TEST(Position, RemovePieceSendsItToTheBox) {
  Position pos = EvenSetup();
  RemovePiece(pos, 59);
  EXPECT_EQ(pos.cells[59], 0);
  EXPECT_EQ(pos.idAt[59], 0);
  EXPECT_EQ(pos.cellOf[BlackKingId], 0);
  EXPECT_TRUE(PositionInvariantHolds(pos));
}

TEST(Position, RebuildIdentityDeducesTheHandicap) {
  struct Case {
    const char* name;
    std::vector<int> removed;  // cells taken off the even setup
    int handicap;
  } cases[] = {
      {"nothing", {}, Even},
      {"lance 11", {11}, LanceHandicap},
      {"lance 19", {19}, LanceHandicap},
      {"lance 91", {91}, LanceHandicap},
      {"lance 99", {99}, LanceHandicap},
      {"Black's king only", {59}, Even},
      {"Black's bishop", {88}, BishopHandicap},
      {"Black's rook and a lance", {28, 99}, RookLanceHandicap},
      {"two lances", {11, 19}, OtherHandicap},
      {"a gold", {49}, OtherHandicap},
      {"both kings", {59, 51}, OtherHandicap},
      {"rook, bishop, two knights", {22, 82, 21, 81}, OtherHandicap},
      {"three pieces", {22, 82, 11}, OtherHandicap},
  };
  for (const auto& c : cases) {
    Position pos = EvenSetup();
    for (int cell : c.removed) pos.cells[cell] = 0;  // as an edit leaves it
    EXPECT_EQ(RebuildIdentity(pos), c.handicap) << c.name;
    EXPECT_TRUE(PositionInvariantHolds(pos)) << c.name;
    EXPECT_EQ(BoxCount(pos), static_cast<int>(c.removed.size())) << c.name;
  }
}

TEST(Position, RebuildIdentityNumbersInCellOrder) {
  Position pos = EvenSetup();
  pos.cells[11] = 0x8A;  // a promoted lance keeps its kind's ids
  RebuildIdentity(pos);
  EXPECT_EQ(pos.cellOf[19], 11);
  EXPECT_EQ(pos.cellOf[20], 19);
  EXPECT_EQ(pos.cellOf[21], 91);
  EXPECT_EQ(pos.cellOf[22], 99);
  EXPECT_EQ(pos.cellOf[1], 13);  // the first pawn by cell index
  EXPECT_EQ(pos.cellOf[BlackKingId], 59);
  EXPECT_EQ(pos.cellOf[WhiteKingId], 51);
  EXPECT_EQ(pos.idAt[59], BlackKingId);
}

TEST(Position, TsumeLayoutWithOneKing) {
  // White's king and a Black gold on the board, every other piece but
  // Black's king in White's hand.
  Position pos = EmptyPosition();
  pos.cells[51] = 0x08;
  pos.cells[53] = 0x85;
  int counts[8] = {0, 18, 4, 4, 4, 3, 2, 2};
  for (int k = Pawn; k <= Rook; ++k)
    for (int i = 0; i < counts[k]; ++i) AddToHand(pos, static_cast<PieceCode>(k));
  EXPECT_EQ(RebuildIdentity(pos), Even);
  EXPECT_EQ(pos.cellOf[BlackKingId], 0);
  EXPECT_EQ(pos.cellOf[WhiteKingId], 51);
  EXPECT_EQ(pos.handEnd, HandBase + 37);
  EXPECT_TRUE(PositionInvariantHolds(pos));
}

TEST(Position, ThirtyPiecesInTheBox) {
  Position pos = EmptyPosition();
  pos.cells[59] = 0x88;
  pos.cells[51] = 0x08;
  for (int c : {52, 53, 54, 55, 56, 57}) pos.cells[c] = 0x81;
  AddToHand(pos, 0x87);
  AddToHand(pos, 0x06);
  EXPECT_EQ(RebuildIdentity(pos), OtherHandicap);
  EXPECT_EQ(BoxCount(pos), 30);
  Position empty = EmptyPosition();
  EXPECT_EQ(RebuildIdentity(empty), OtherHandicap);  // all 40 in the box
}

TEST(Position, SurplusPiecesAreDiscardedAndTheHandTrimmed) {
  Position pos = EvenSetup();
  AddToHand(pos, 0x81);  // a 19th pawn
  AddToHand(pos, 0);     // a hole
  AddToHand(pos, 0x02);  // a 5th lance
  pos.cells[55] = 0x01;  // a 20th pawn on the board: scanned before 57..97
  EXPECT_EQ(RebuildIdentity(pos), Even);
  EXPECT_EQ(pos.handEnd, HandBase);
  EXPECT_EQ(pos.cells[55], 0x01);
  EXPECT_EQ(pos.cells[97], 0);  // the last pawn in cell order lost its place
  int pawns = 0;
  for (int c = 11; c <= 99; ++c) pawns += pos.cells[c] != Offboard && KindOf(pos.cells[c]) == Pawn;
  EXPECT_EQ(pawns, 18);
  EXPECT_TRUE(PositionInvariantHolds(pos));

  Position holes = EmptyPosition();
  AddToHand(holes, 0x81);
  AddToHand(holes, 0);
  AddToHand(holes, 0);
  RebuildIdentity(holes);
  EXPECT_EQ(holes.handEnd, HandBase + 1);
  EXPECT_EQ(holes.cellOf[1], HandBase);
}

TEST(Position, KingIdCorrection) {
  struct Case {
    const char* name;
    PieceCode code;  // the lone king's code
    PieceId id;      // the id it carries
    PieceId expected;
  } cases[] = {
      {"White king carrying Black's id", 0x08, BlackKingId, WhiteKingId},
      {"Black king carrying White's id", 0x88, WhiteKingId, BlackKingId},
      {"Black king with its own id", 0x88, BlackKingId, BlackKingId},
      {"White king with its own id", 0x08, WhiteKingId, WhiteKingId},
  };
  for (const auto& c : cases) {
    Position pos = EmptyPosition();
    pos.cells[55] = c.code;
    pos.idAt[55] = c.id;
    pos.cellOf[c.id] = 55;
    CorrectKingIds(pos);
    EXPECT_EQ(pos.idAt[55], c.expected) << c.name;
    EXPECT_EQ(pos.cellOf[c.expected], 55) << c.name;
    EXPECT_EQ(pos.cellOf[c.expected == BlackKingId ? WhiteKingId : BlackKingId], 0) << c.name;
  }
  // With both kings on the board nothing changes, even if both are White's.
  Position pos = EvenSetup();
  pos.cells[59] = 0x08;
  CorrectKingIds(pos);
  EXPECT_EQ(pos.idAt[59], BlackKingId);
  EXPECT_EQ(pos.idAt[51], WhiteKingId);
}

TEST(Position, EqualityIgnoresHandOrderAndHoles) {
  Position a = EvenSetup();
  Position b = EvenSetup();
  AddToHand(a, 0x81);
  AddToHand(a, 0x06);
  AddToHand(b, 0);
  AddToHand(b, 0x06);
  AddToHand(b, 0);
  AddToHand(b, 0x81);
  EXPECT_TRUE(PositionsEqual(a, b));
  b.cells[b.handEnd - 1] = 0x01;  // the pawn is White's now
  EXPECT_FALSE(PositionsEqual(a, b));
  b.cells[b.handEnd - 1] = 0x81;
  b.cells[b.handEnd++] = 0x81;
  EXPECT_FALSE(PositionsEqual(a, b));
  b.handEnd--;  // entries beyond the end do not count
  EXPECT_TRUE(PositionsEqual(a, b));
  b.cells[57] = 0x89;
  EXPECT_FALSE(PositionsEqual(a, b));
}

TEST(Position, InvariantCatchesBrokenSlots) {
  Position pos = EvenSetup();
  ASSERT_TRUE(PositionInvariantHolds(pos));
  Position bad = pos;
  bad.cells[30] = 0;
  EXPECT_FALSE(PositionInvariantHolds(bad));
  bad = pos;
  bad.idAt[59] = WhiteKingId;
  EXPECT_FALSE(PositionInvariantHolds(bad));
  bad = pos;
  bad.cellOf[1] = 55;  // points to an empty cell
  EXPECT_FALSE(PositionInvariantHolds(bad));
  bad = pos;
  bad.cells[55] = 0x81;  // a piece without an id
  EXPECT_FALSE(PositionInvariantHolds(bad));
  bad.cells[55] = 0x88;  // a second Black king has none: that is allowed
  EXPECT_TRUE(PositionInvariantHolds(bad));
  bad = pos;
  bad.handEnd = 150;
  EXPECT_FALSE(PositionInvariantHolds(bad));
}

TEST(Board, StartsWithTheEvenSetup) {
  Board board;
  Position even = EvenSetup();
  EXPECT_EQ(std::memcmp(&board.slot[0], &even, sizeof even), 0);
  EXPECT_EQ(std::memcmp(&board.start.pos, &even, sizeof even), 0);
  EXPECT_EQ(board.sideToMove, Black);
  EXPECT_EQ(board.start.sideToMove, Black);
  EXPECT_EQ(board.plyCount, 0);
  EXPECT_EQ(board.startIsCustom, 0);
  for (const Position& p : board.slot) EXPECT_TRUE(PositionInvariantHolds(p));
}

TEST(Board, SnapshotsRoundTrip) {
  Board board;
  board.SetUpHandicap(RookHandicap, 0);
  StartPosition snap;
  board.TakeSnapshot(snap);
  EXPECT_EQ(snap.sideToMove, White);
  board.SetUpHandicap(Even, 0);
  board.RestoreSnapshot(snap, 1);
  EXPECT_EQ(board.sideToMove, Black);  // only slot 0 carries the side
  board.RestoreSnapshot(snap, 0);
  EXPECT_EQ(board.sideToMove, White);
  EXPECT_EQ(board.slot[0].cells[82], 0);
  EXPECT_TRUE(PositionsEqual(board.slot[0], board.slot[1]));
}

TEST(Board, CheckStartIsCustom) {
  struct Case {
    int setup;
    int handicap;
    Side side;
    int custom;
  } cases[] = {
      {Even, Even, Black, 0},
      {Even, Even, White, 1},
      {BishopHandicap, BishopHandicap, White, 0},
      {BishopHandicap, BishopHandicap, Black, 1},
      {BishopHandicap, RookHandicap, White, 1},
      {Even, OtherHandicap, Black, 1},
  };
  for (const auto& c : cases) {
    Board board;
    board.SetUpHandicap(c.setup, 0);
    board.slot[1] = board.slot[0];  // scratch slot already equal to slot 0
    EXPECT_EQ(board.CheckStartIsCustom(c.handicap, c.side), c.custom)
        << c.setup << " as " << c.handicap;
    EXPECT_EQ(board.startIsCustom, c.custom);
  }
}

TEST(Board, CommitStartPosition) {
  Board board;
  board.SetUpHandicap(FourPieceHandicap, 0);
  EXPECT_EQ(board.CommitStartPosition(board.sideToMove), FourPieceHandicap);
  EXPECT_EQ(board.startIsCustom, 0);
  EXPECT_EQ(board.start.sideToMove, White);
  EXPECT_TRUE(PositionsEqual(board.start.pos, board.slot[0]));

  // A pawn moved from the board to Black's hand: nothing in the box, but not
  // the even setup.
  board.SetUpHandicap(Even, 0);
  board.slot[0].cells[57] = 0;
  board.slot[0].cells[board.slot[0].handEnd++] = 0x81;
  EXPECT_EQ(board.CommitStartPosition(board.sideToMove), Even);
  EXPECT_EQ(board.startIsCustom, 1);
  EXPECT_EQ(board.start.pos.cells[HandBase], 0x81);
  EXPECT_TRUE(PositionInvariantHolds(board.start.pos));

  // An edit turned Black's king into White's and took White's away.
  board.SetUpHandicap(Even, 0);
  board.slot[0].cells[51] = 0;
  board.slot[0].cells[59] = 0x08;
  EXPECT_EQ(board.CommitStartPosition(board.sideToMove), Even);
  EXPECT_EQ(board.slot[0].idAt[59], WhiteKingId);
  EXPECT_EQ(board.slot[0].cellOf[BlackKingId], 0);
}

}  // namespace
}  // namespace tovu
