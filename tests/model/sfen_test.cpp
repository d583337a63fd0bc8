#include "model/sfen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tovu {
namespace {

constexpr const char* EvenSfen = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1";

// The perft positions: even setup, a crowded middle game, the most legal
// moves, a pawn-drop-mate trap.
constexpr const char* PerftSfens[] = {
    EvenSfen,
    "l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p 1",
    "R8/2K1S1SSk/4B4/9/9/9/9/9/1L1L1L3 b RBGSNLP3g3n17p 1",
    "7lk/9/8S/9/9/9/9/7L1/8K b P 1",
};

bool SameBoard(const Board& a, const Board& b) {
  return std::memcmp(a.slot, b.slot, sizeof a.slot) == 0 &&
         std::memcmp(&a.start.pos, &b.start.pos, sizeof a.start.pos) == 0 &&
         a.start.sideToMove == b.start.sideToMove && a.sideToMove == b.sideToMove &&
         a.plyCount == b.plyCount && a.startIsCustom == b.startIsCustom;
}

TEST(Sfen, EvenSetupOfANewBoard) {
  Board board;
  EXPECT_EQ(ToSfen(board), EvenSfen);
  board.plyCount = 4;
  board.sideToMove = White;
  EXPECT_EQ(ToSfen(board), "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 5");
  EXPECT_EQ(ToSfen(board, 1), "9/9/9/9/9/9/9/9/9 w - 1");  // the empty scratch slot
}

TEST(Sfen, HandicapSetups) {
  const char* const expected[] = {
      EvenSfen,
      "lnsgkgsn1/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
      "lnsgkgsnl/1r7/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
      "lnsgkgsnl/7b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
      "lnsgkgsn1/7b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
      "lnsgkgsnl/9/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
      "1nsgkgsn1/9/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
      "2sgkgs2/9/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
  };
  for (int h = 0; h <= 7; ++h) {
    Board board;
    board.SetUpHandicap(h, 0);
    EXPECT_EQ(ToSfen(board), expected[h]) << h;

    Game game;
    std::string error;
    ASSERT_TRUE(FromSfen(game, expected[h], &error)) << error;
    EXPECT_EQ(game.record.handicap, h);
    EXPECT_EQ(game.board.startIsCustom, 0) << h;
    EXPECT_TRUE(PositionsEqual(game.board.slot[0], board.slot[0])) << h;
  }
}

TEST(Sfen, HandsAreGroupedWithCounts) {
  Position pos = EmptyPosition();
  pos.cells[59] = 0x88;
  pos.cells[51] = 0x08;
  const PieceCode hand[] = {0x01, 0x81, 0, 0x81, 0x07, 0x86, 0x01, 0x01, 0x85, 0};
  for (PieceCode p : hand) pos.cells[pos.handEnd++] = p;
  EXPECT_EQ(ToSfen(pos, Black, 7), "4k4/9/9/9/9/9/9/9/4K4 b BG2Pr3p 7");
}

TEST(Sfen, PerftPositionsRoundTrip) {
  for (const char* sfen : PerftSfens) {
    Game game;
    std::string error;
    ASSERT_TRUE(FromSfen(game, sfen, &error)) << sfen << ": " << error;
    EXPECT_EQ(ToSfen(game.board), sfen);
    EXPECT_TRUE(PositionInvariantHolds(game.board.slot[0])) << sfen;
    EXPECT_EQ(game.board.plyCount, 0);
    EXPECT_EQ(game.board.startIsCustom, sfen == EvenSfen ? 0 : 1) << sfen;
    // The start position is the one read.
    EXPECT_EQ(ToSfen(game.board.start.pos, game.board.start.sideToMove, 1), sfen);
  }
}

TEST(Sfen, IdentitiesAfterReading) {
  Game game;
  ASSERT_TRUE(FromSfen(game, PerftSfens[1], nullptr));
  const Position& pos = game.board.slot[0];
  EXPECT_EQ(pos.cells[pos.cellOf[BlackKingId]], 0x88);
  EXPECT_EQ(pos.cellOf[BlackKingId], 29);  // K on 2九
  EXPECT_EQ(pos.cellOf[WhiteKingId], 12);  // k on 1二
  EXPECT_EQ(pos.cells[42], 0x89);          // +P on 4二
  int boxed = 0;
  for (int id = 1; id <= IdCount; ++id) boxed += pos.cellOf[id] == 0;
  EXPECT_EQ(boxed, 0);
  EXPECT_EQ(game.record.handicap, Even);
}

TEST(Sfen, ReadingClearsTheRecordAndPlyCount) {
  Game game;
  game.record.recordLength = 3;
  game.board.plyCount = 3;
  ASSERT_TRUE(FromSfen(game, PerftSfens[3], nullptr));
  EXPECT_EQ(game.record.recordLength, 0);
  EXPECT_EQ(game.board.plyCount, 0);
  EXPECT_EQ(game.board.sideToMove, Black);
  EXPECT_EQ(game.record.handicap, OtherHandicap);
}

TEST(Sfen, ExtraSpacesAndAMissingMoveNumberAreAccepted) {
  Position pos;
  Side side = White;
  ASSERT_TRUE(ParseSfen("  7lk/9/8S/9/9/9/9/7L1/8K   b  P ", pos, side, nullptr));
  EXPECT_EQ(side, Black);
  EXPECT_EQ(ToSfen(pos, side, 1), PerftSfens[3]);
}

TEST(Sfen, MalformedStringsChangeNothing) {
  struct Case {
    const char* sfen;
    const char* fault;  // a word the message must contain
  } cases[] = {
      {"", "empty"},
      {"   ", "empty"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1 b - 1", "ranks"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL/9 b - 1", "ranks"},
      {"lnsgkgsnl1/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1", "files"},
      {"lnsgkgsn/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1", "files"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSN b - 1", "files"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL0 b - 1", "letter"},
      {"lnsgkgsnx/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1", "letter"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNS+GKGSNL b - 1", "promoted"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSG+KGSNL b - 1", "promoted"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSN+ b - 1", "'+'"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPP+/1B5R1/LNSGKGSNL b - 1", "letter"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSG++PGSNL b - 1", "letter"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL x - 1", "side"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL", "side"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL B - 1", "side"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b", "hand"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b P 1", "pawns"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b r 1", "rooks"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 0", "number"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - x1", "number"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - -1", "number"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1 x", "after"},
      {"4k4/9/9/9/9/9/9/9/4K4 b 3 1", "count"},
      {"4k4/9/9/9/9/9/9/9/4K4 b 0P 1", "count"},
      {"4k4/9/9/9/9/9/9/9/4K4 b 19P 1", "count"},
      {"4k4/9/9/9/9/9/9/9/4K4 b 1000000000000P 1", "count"},
      {"4k4/9/9/9/9/9/9/9/4K4 b K 1", "king"},
      {"4k4/9/9/9/9/9/9/9/4K4 b +P 1", "letter"},
      {"4k4/9/9/9/9/9/9/9/4K4 b P- 1", "letter"},
      {"4k4/9/9/9/9/9/9/9/3KK4 b - 1", "king"},
      {"4k4/9/9/9/9/9/9/9/4K4 b 10P9p 1", "pawns"},
      {"2+B+Bk4/9/9/9/9/9/9/9/4K4 b b 1", "bishops"},
  };
  for (const auto& c : cases) {
    Game game;
    ASSERT_TRUE(FromSfen(game, PerftSfens[1], nullptr));
    game.record.recordLength = 2;
    game.board.plyCount = 2;
    const Board before = game.board;
    const int handicap = game.record.handicap;
    std::string error;
    EXPECT_FALSE(FromSfen(game, c.sfen, &error)) << c.sfen;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.sfen << " -> " << error;
    EXPECT_TRUE(SameBoard(before, game.board)) << c.sfen;
    EXPECT_EQ(game.record.handicap, handicap);
    EXPECT_EQ(game.record.recordLength, 2);
    EXPECT_FALSE(FromSfen(game, c.sfen, nullptr));  // no message wanted
  }
}

}  // namespace
}  // namespace tovu
