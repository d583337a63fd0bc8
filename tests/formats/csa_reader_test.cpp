#include "formats/csa_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "model/text.h"
#include "support/final_position.h"
#include "support/recording_ui.h"

namespace tovu {
namespace {

using testing::FinalSfen;
using testing::MovesPlayed;

constexpr char kEvenSfen[] = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1";

struct Read {
  int result;
  std::string error;
};

Read ReadText(Game& game, const std::string& text) {
  Read r;
  r.result = ReadCsaText(game, text, r.error);
  return r;
}

TEST(CsaReader, PieceCodes) {
  const char* codes[] = {"",   "FU", "KY", "KE", "GI", "KI", "KA", "HI",
                         "OU", "TO", "NY", "NK", "NG", "",   "UM", "RY"};
  for (int kind = 1; kind <= 15; ++kind) {
    if (codes[kind][0] != 0) {
      EXPECT_EQ(CsaPieceKind(codes[kind]), kind) << codes[kind];
    }
  }
  for (const char* bad : {"", "F", "fu", "XX", "FUU", "NH"}) EXPECT_EQ(CsaPieceKind(bad), 0) << bad;
}

// Records that read without error: moves, final position and start.
TEST(CsaReader, RecordsReachTheirPositions) {
  struct Case {
    const char* name;
    const char* text;
    int moves;
    const char* finalSfen;
    const char* startSfen;
    int handicap;
    int startIsCustom;
  } cases[] = {
      {"even game with a promotion and a recapture",
       "V2.2\nN+a\nN-b\nPI\n+\n+7776FU\n-3334FU\n+8822UM\n-3122GI\n", 4,
       "lnsgkg1nl/1r5s1/pppppp1pp/6p2/9/2P6/PP1PPPPPP/7R1/LNSGKGSNL b Bb 5", kEvenSfen, 0, 0},
      {"no position lines at all is the even setup", "+2726FU\n-8384FU\n", 2,
       "lnsgkgsnl/1r5b1/p1ppppppp/1p7/9/7P1/PPPPPPP1P/1B5R1/LNSGKGSNL b - 3", kEvenSfen, 0, 0},
      {"two-piece handicap by PI, White first", "PI82HI22KA\n-\n-3334FU\n+7776FU\n", 2,
       "lnsgkgsnl/9/pppppp1pp/6p2/9/2P6/PP1PPPPPP/1B5R1/LNSGKGSNL w - 3",
       "lnsgkgsnl/9/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1", 5, 0},
      {"lance handicap by rows",
       "P1-KY-KE-GI-KI-OU-KI-GI-KE * \nP2 * -HI *  *  *  *  * -KA * \n"
       "P3-FU-FU-FU-FU-FU-FU-FU-FU-FU\nP4 *  *  *  *  *  *  *  *  * \n"
       "P5 *  *  *  *  *  *  *  *  * \nP6 *  *  *  *  *  *  *  *  * \n"
       "P7+FU+FU+FU+FU+FU+FU+FU+FU+FU\nP8 * +KA *  *  *  *  * +HI * \n"
       "P9+KY+KE+GI+KI+OU+KI+GI+KE+KY\nP+\nP-\n-\n-3334FU\n",
       1, "lnsgkgsn1/1r5b1/pppppp1pp/6p2/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 2",
       "lnsgkgsn1/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1", 1, 0},
      {"rows cut short, unpadded and with a stray last character",
       "P1-KY-KE-GI-KI-OU-KI-GI-KE-KY\nP2 * -HI *  *  *  *  * -KA "
       "*.\nP3-FU-FU-FU-FU-FU-FU-FU-FU-FU\n"
       "P4\nP5 * * * * * * * * *\nP6 *  *  *  *  *  *  *  *  *\nP7+FU+FU+FU+FU+FU+FU+FU+FU+FU\nP8 "
       "* +KA *  *  *  *  * +HI\n"
       "P9+KY+KE+GI+KI+OU+KI+GI+KE+KY\n+\n+7776FU\n",
       1, "lnsgkgsnl/1r5b1/ppppppppp/9/9/2P6/PP1PPPPPP/1B5R1/LNSGKGSNL w - 2", kEvenSfen, 0, 0},
      // Every piece but Black's king is placed: no handicap is deduced, and the
      // diagram makes the start a custom one.
      {"piece lines with 00AL, a drop mate problem", "P-51OU\nP+53FU\nP+00KI\nP-00AL\n+\n+0052KI\n",
       1, "4k4/4G4/4P4/9/9/9/9/9/9 w 2r2b3g4s4n4l17p 2",
       "4k4/9/4P4/9/9/9/9/9/9 b G2r2b3g4s4n4l17p 1", 0, 1},
      {"the first move's sign gives the first mover when no side line is given",
       "P-51OU\nP+59OU\nP+57FU\n-5152OU\n+5756FU\n", 2, "9/4k4/9/9/9/4P4/9/9/4K4 w - 3",
       "4k4/9/9/9/9/9/4P4/9/4K4 w - 1", 8, 1},
      {"a promotion named by the code after the move, for White",
       "P-51OU\nP+59OU\nP-88KA\n-\n-8822UM\n+5958OU\n-2233UM\n", 3,
       "4k4/9/6+b2/9/9/9/9/4K4/9 b - 4", "4k4/9/9/9/9/9/9/1b7/4K4 w - 1", 8, 1},
      {"statements after commas, comments after them skipped",
       "PI\n+\n+7776FU,T3,-3334FU,T5\n+8822UM,'x,-3122GI\n-3122GI\n", 4,
       "lnsgkg1nl/1r5s1/pppppp1pp/6p2/9/2P6/PP1PPPPPP/7R1/LNSGKGSNL b Bb 5", kEvenSfen, 0, 0},
      {"CR LF line ends", "PI\r\n+\r\n+7776FU\r\nT3\r\n-3334FU\r\n", 2,
       "lnsgkgsnl/1r5b1/pppppp1pp/6p2/9/2P6/PP1PPPPPP/1B5R1/LNSGKGSNL b - 3", kEvenSfen, 0, 0},
  };
  for (const auto& c : cases) {
    Game game;
    Read r = ReadText(game, c.text);
    EXPECT_EQ(r.result, 0) << c.name << ": " << r.error;
    EXPECT_EQ(MovesPlayed(game.record), c.moves) << c.name;
    EXPECT_EQ(FinalSfen(game), c.finalSfen) << c.name;
    EXPECT_EQ(ToSfen(game.board.start.pos, game.board.start.sideToMove, 1), c.startSfen) << c.name;
    EXPECT_EQ(game.record.handicap, c.handicap) << c.name;
    EXPECT_EQ(game.board.startIsCustom, c.startIsCustom) << c.name;
    // The board is left at the start and the record unmodified.
    EXPECT_EQ(game.board.plyCount, 0) << c.name;
    EXPECT_EQ(ToSfen(game.board), c.startSfen) << c.name;
    EXPECT_FALSE(game.record.IsModified()) << c.name;
  }
}

TEST(CsaReader, EntriesCarryPromotionDropAndTimes) {
  Game game;
  Read r = ReadText(game,
                    "PI\n+\n+7776FU\nT3\n-3334FU,T12\n+8822UM\nT70000\n-3122GI\nT-4\n"
                    "+0055KA\nT1.5\n-4344FU\nT 7\n");
  ASSERT_EQ(r.result, 0) << r.error;
  const auto& e = game.record.entries;
  ASSERT_EQ(game.record.recordLength, 6);
  EXPECT_EQ(e[1].seconds, 3);
  EXPECT_EQ(e[2].seconds, 12);
  EXPECT_EQ(e[3].seconds, 0xFFFF);  // beyond 16 bits: the largest value
  EXPECT_EQ(e[4].seconds, 0);       // a negative time counts as none
  EXPECT_EQ(e[5].seconds, 1);       // fractions dropped
  EXPECT_EQ(e[6].seconds, 7);       // blanks before the number passed over
  EXPECT_EQ(e[3].from, 88);
  EXPECT_EQ(e[3].to, 22 | PromoteFlag);
  EXPECT_EQ(e[3].piece, BlackBit | Bishop);
  EXPECT_EQ(e[3].captured, Bishop);
  EXPECT_TRUE(IsHandIndex(e[5].from));
  EXPECT_EQ(e[5].to, 55);
  EXPECT_EQ(e[5].piece, BlackBit | Bishop);
}

TEST(CsaReader, NamesAndHeaders) {
  Game game;
  game.record.title = "old";
  game.record.userValue[0] = "old";
  std::string longName(60, 'x');
  Read r = ReadText(game, "N+Black Player\nN-\n$EVENT:" + Utf8ToCp932("名人戦") +
                              "\n$START_TIME:2024/01/02 10:00:00\n$END_TIME:2024/01/02 18:00:00\n"
                              "$OPENING:" +
                              Utf8ToCp932("矢倉") + "\n$SITE:Tokyo\nNX ignored\n+7776FU\nN-" +
                              longName + "\n");
  ASSERT_EQ(r.result, 0) << r.error;
  EXPECT_EQ(game.record.blackName, "Black Player");
  EXPECT_EQ(game.record.whiteName, std::string(39, 'x'));  // set after the moves too, cut
  EXPECT_EQ(game.record.event, Utf8ToCp932("名人戦"));
  EXPECT_EQ(game.record.startTime, "2024/01/02 10:00:00");
  EXPECT_EQ(game.record.endTime, "2024/01/02 18:00:00");
  EXPECT_EQ(game.record.opening, Utf8ToCp932("矢倉"));
  EXPECT_EQ(game.record.title, "");  // the old header is cleared
  EXPECT_EQ(game.record.userValue[0], "");
  EXPECT_EQ(MovesPlayed(game.record), 1);
}

TEST(CsaReader, EndKeywordsEndTheReading) {
  struct Case {
    const char* keyword;
    int code;  // -1: no end entry
  } cases[] = {
      {"%TORYO", Resign},         {"%CHUDAN", Suspend},  {"%SENNICHITE", Repetition},
      {"%SENNICHIT", Repetition}, {"%JISHOGI", Impasse}, {"%TSUMI", Mated},
      {"%TIME_UP", TimeLoss},     {"%KACHI", -1},        {"%HIKIWAKE", -1},
      {"%TORYO,T5", Resign},
  };
  for (const auto& c : cases) {
    Game game;
    Read r =
        ReadText(game, std::string("+7776FU\n-3334FU\n") + c.keyword + "\n+2726FU\nN+after\nT9\n");
    EXPECT_EQ(r.result, 0) << c.keyword;
    EXPECT_EQ(MovesPlayed(game.record), 2) << c.keyword;
    EXPECT_EQ(game.record.blackName, "") << c.keyword;
    EXPECT_EQ(game.record.entries[2].seconds, 0) << c.keyword;
    if (c.code < 0) {
      EXPECT_EQ(game.record.recordLength, 2) << c.keyword;
    } else {
      ASSERT_EQ(game.record.recordLength, 3) << c.keyword;
      EXPECT_EQ(game.record.entries[3].to, c.code) << c.keyword;
      EXPECT_EQ(game.record.entries[3].piece, Black) << c.keyword;  // whose turn it was
    }
  }
}

TEST(CsaReader, ALongLineOfStatements) {
  // Hundreds of thousands of statements on one line are taken one after the
  // other, the last time counting.
  std::string line = "+7776FU";
  for (int i = 0; i < 300000; ++i) line += ",T" + std::to_string(i % 7);
  Game game;
  Read r = ReadText(game, line + ",-3334FU\n");
  EXPECT_EQ(r.result, 0) << r.error.substr(0, 40);
  ASSERT_EQ(MovesPlayed(game.record), 2);
  EXPECT_EQ(game.record.entries[1].seconds, 299999 % 7);
}

TEST(CsaReader, OnlyTheFirstGameOfSeveral) {
  Game game;
  Read r = ReadText(game, "N+one\nPI\n+\n+7776FU\n/\nN+two\nPI82HI\n-\n-3334FU\n");
  EXPECT_EQ(r.result, 0) << r.error;
  EXPECT_EQ(game.record.blackName, "one");
  EXPECT_EQ(game.record.handicap, 0);
  EXPECT_EQ(MovesPlayed(game.record), 1);
}

TEST(CsaReader, ResignationBeforeAnyMoveAndInAHandicapGame) {
  Game game;
  ASSERT_EQ(ReadText(game, "PI82HI\n-\n%TORYO\n").result, 0);
  ASSERT_EQ(game.record.recordLength, 1);
  EXPECT_EQ(game.record.entries[1].to, Resign);
  EXPECT_EQ(game.record.entries[1].piece, White);  // the handicap giver resigned
  EXPECT_EQ(game.record.handicap, 3);
}

// Lines that stop the reading: the error names the move and the line, and
// what was read before stays.
TEST(CsaReader, BrokenLinesStopWithTheMoveNumber) {
  struct Case {
    const char* name;
    const char* text;
    int movesKept;
    const char* error;  // UTF-8
  } cases[] = {
      {"a drop with no such piece in hand", "+7776FU\n-3334FU\n+0055KA\n-8384FU\n", 2,
       "3手目:\"+0055KA\""},
      {"a code that does not match the origin", "+7776KI\n", 0, "1手目:\"+7776KI\""},
      {"a code that is no piece", "+7776FU\n-3334XX\n", 1, "2手目:\"-3334XX\""},
      {"a move line cut short", "+7776FU\n-33\n", 1, "2手目:\"-33\""},
      {"letters for digits", "+77a6FU\n", 0, "1手目:\"+77a6FU\""},
      {"a destination off the board", "+7770FU\n", 0, "1手目:\"+7770FU\""},
      {"an empty origin", "+5556FU\n", 0, "1手目:\"+5556FU\""},
      {"the wrong side's sign", "+7776FU\n+2726FU\n", 1, "2手目:\"+2726FU\""},
      {"moving the other side's piece", "+3334FU\n", 0, "1手目:\"+3334FU\""},
      {"a promoted piece dropped", "+7776FU\n-3334FU\n+8822UM\n-3122GI\n+0055UM\n", 4,
       "5手目:\"+0055UM\""},
      {"promoting a gold", "+6958NK\n", 0, "1手目:\"+6958NK\""},
      {"capturing one's own piece", "+7969GI\n", 0, "1手目:\"+7969GI\""},
      {"a drop on an occupied square", "+7776FU\n-3334FU\n+8822UM\n-3122GI\n+0079KA\n", 4,
       "5手目:\"+0079KA\""},
      {"a malformed row", "P1-KY-KE-GI-KI-OU-KI-GI-KE-XX\n+7776FU\n", 0,
       "\"P1-KY-KE-GI-KI-OU-KI-GI-KE-XX\""},
      {"a malformed piece line", "P+00KI00G\n", 0, "\"P+00KI00G\""},
      {"a king in hand", "P+00OU\n", 0, "\"P+00OU\""},
  };
  for (const auto& c : cases) {
    Game game;
    Read r = ReadText(game, c.text);
    EXPECT_EQ(r.result, 1) << c.name;
    EXPECT_EQ(r.error, Utf8ToCp932(c.error)) << c.name;
    EXPECT_EQ(MovesPlayed(game.record), c.movesKept) << c.name;
    EXPECT_EQ(game.board.plyCount, 0) << c.name;
    EXPECT_FALSE(game.record.IsModified()) << c.name;
  }
}

TEST(CsaReader, IllegalMovesAreKeptWithTheRuleWarning) {
  // A pawn moved two squares is stored as it stands, and under rule checking
  // it warns as a text record does.
  testing::RecordingUi ui;
  Game game(ui);
  game.settings.ruleCheck = 1;
  Read r = ReadText(game, "+7775FU\n-3334FU\n");
  EXPECT_EQ(r.result, 0) << r.error;
  EXPECT_EQ(MovesPlayed(game.record), 2);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(ui.boxes[0].text), "警告：ルールエラー：1手目 +7775FU");
  EXPECT_EQ(ui.boxes[0].caption, "Tovu for Windows95");
  EXPECT_EQ(ui.boxes[0].flags, MbOk | MbIconExclamation);
  EXPECT_EQ(ui.warningSounds, 1);

  // Without rule checking it reads silently.
  testing::RecordingUi quietUi;
  Game quiet(quietUi);
  quiet.settings.ruleCheck = 0;
  EXPECT_EQ(ReadText(quiet, "+7775FU\n-3334FU\n").result, 0);
  EXPECT_EQ(MovesPlayed(quiet.record), 2);
  EXPECT_TRUE(quietUi.boxes.empty());
}

TEST(CsaReader, ReplacesTheRecordBeforeIt) {
  Game game;
  ASSERT_EQ(ReadText(game, "N+first\nPI82HI\n-\n-3334FU\n").result, 0);
  ASSERT_EQ(game.record.AddComment(1, "note"), 0);
  ASSERT_EQ(ReadText(game, "+2726FU\n").result, 0);
  EXPECT_EQ(game.record.blackName, "");
  EXPECT_EQ(game.record.handicap, 0);
  EXPECT_EQ(game.board.startIsCustom, 0);
  EXPECT_EQ(game.record.CommentOf(1), nullptr);
  EXPECT_EQ(ToSfen(game.board), kEvenSfen);
  EXPECT_EQ(MovesPlayed(game.record), 1);
}

TEST(CsaReader, FilesInEveryEncoding) {
  struct Case {
    const char* file;
    const char* blackName;  // UTF-8
    int moves;
  } cases[] = {
      {"utf8_names.csa", "先手名人", 2},
      {"sjis_names.csa", "先手名人", 2},
      {"bom_crlf.csa", "先手名人", 2},
  };
  for (const auto& c : cases) {
    Game game;
    std::string error;
    EXPECT_EQ(ReadCsaFile(game, std::string(TOVU_TEST_DATA_DIR "/csa/") + c.file, error), 0)
        << c.file << ": " << error;
    EXPECT_EQ(game.record.blackName, Utf8ToCp932(c.blackName)) << c.file;
    EXPECT_EQ(MovesPlayed(game.record), c.moves) << c.file;
  }
}

TEST(CsaReader, AMissingFileChangesNothing) {
  Game game;
  ASSERT_EQ(ReadText(game, "N+kept\n+7776FU\n").result, 0);
  std::string error = "before";
  EXPECT_EQ(ReadCsaFile(game, TOVU_TEST_DATA_DIR "/csa/no_such_file.csa", error), -1);
  EXPECT_EQ(game.record.blackName, "kept");
  EXPECT_EQ(game.record.recordLength, 1);
}

}  // namespace
}  // namespace tovu
