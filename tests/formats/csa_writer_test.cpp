// The CSA text: names and "$" lines, the start as PI with the pieces taken
// off or as rows and hands, moves with their seconds, "'*" comments and the
// end keywords; and the file, which leaves the record modified.
#include "formats/csa_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "model/sfen.h"
#include "model/text.h"
#include "platform/file_writer.h"
#include "support/exchange_game.h"
#include "support/temp_dir.h"
#include "support/writer_tests.h"

namespace tovu {
namespace {

using testing::ExchangeGame;
using testing::U;

TEST(CsaWriter, WholeRecord) {
  auto game = ExchangeGame(Resign);
  EXPECT_EQ(U(CsaText(*game, "\n")),
            "V2.2\n"
            "N+先手太郎\n"
            "N-後手花子\n"
            "$EVENT:研究会\n"
            "$START_TIME:2024/01/02 10:00:00\n"
            "$OPENING:角換わり\n"
            "PI\n"
            "+\n"
            "'*開始局面\n"
            "+7776FU\nT3\n"
            "-3334FU\nT65\n"
            "+8822UM\nT7\n"
            "'*角交換\n'*二行目\n"
            "-3122GI\nT1\n"
            "+0045KA\nT600\n"
            "-6152KI\nT2\n"
            "+4534KA\nT4\n"
            "-1314FU\nT3700\n"
            "+3423KA\nT5\n"
            "-2223GI\nT9\n"
            "%TORYO\n"
            "'*終局\n");
}

TEST(CsaWriter, EndKeywords) {
  struct Case {
    int code;
    const char* last;  // the text's end; "" for an end without a keyword
  } cases[] = {
      {Resign, "T9\n%TORYO\n'*終局\n"},
      {Suspend, "T9\n%CHUDAN\n'*終局\n"},
      {Impasse, "T9\n%JISHOGI\n'*終局\n"},
      {Mated, "T9\n%TSUMI\n'*終局\n"},
      {Repetition, "T9\n%SENNICHITE\n'*終局\n"},
      {TimeLoss, "T9\n%TIME_UP\n'*終局\n"},
      {EnteringKing, "T9\n%KACHI\n'*終局\n"},
      {IllegalLoss, "T9\n%ILLEGAL_MOVE\n'*終局\n"},
      {-1, "-2223GI\nT9\n'*終局\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    const std::string text = U(CsaText(*ExchangeGame(c.code), "\n"));
    const std::string tail = c.last;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  }
}

// The even setup less some pieces, with no piece in hand, is PI and the
// pieces taken off; any other start is the nine rows and the hands.
TEST(CsaWriter, StartPositions) {
  struct Case {
    const char* sfen;
    const char* lines;  // after the header
  } cases[] = {
      {"lnsgkgsnl/7b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1", "PI82HI\n-\n"},
      {"lnsgkgsnl/9/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1", "PI82HI22KA\n-\n"},
      {"1nsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1", "PI91KY\n-\n"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1", "PI\n-\n"},
      {"4k4/9/4P4/9/9/9/9/9/4K4 b GSr2b 1",
       "P1 *  *  *  * -OU *  *  *  * \n"
       "P2 *  *  *  *  *  *  *  *  * \n"
       "P3 *  *  *  * +FU *  *  *  * \n"
       "P4 *  *  *  *  *  *  *  *  * \n"
       "P5 *  *  *  *  *  *  *  *  * \n"
       "P6 *  *  *  *  *  *  *  *  * \n"
       "P7 *  *  *  *  *  *  *  *  * \n"
       "P8 *  *  *  *  *  *  *  *  * \n"
       "P9 *  *  *  * +OU *  *  *  * \n"
       "P+00KI00GI\n"
       "P-00HI00KA00KA\n"
       "+\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sfen);
    Game game;
    std::string error;
    ASSERT_TRUE(FromSfen(game, c.sfen, &error)) << error;
    EXPECT_EQ(U(CsaText(game, "\n")), std::string("V2.2\nN+\nN-\n") + c.lines);
  }
}

TEST(CsaWriter, DatesWithoutTheWeekday) {
  struct Case {
    const char* kept;
    const char* written;
  } cases[] = {
      {"2024/01/02(火) 10:00:00", "2024/01/02 10:00:00"},
      {"2024/01/02(火)", "2024/01/02"},
      {"1709/11/08", "1709/11/08"},
      {"平成10年(1998) 春", "平成10年(1998) 春"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    Game game;
    game.record.startTime = Utf8ToCp932(c.kept);
    game.record.endTime = Utf8ToCp932(c.kept);
    const std::string text = U(CsaText(game, "\n"));
    EXPECT_NE(
        text.find(std::string("$START_TIME:") + c.written + "\n$END_TIME:" + c.written + "\n"),
        std::string::npos)
        << text;
  }
}

TEST(CsaWriter, FileIsAnExport) {
  testing::TempDir dir("tovu-csa");
  ASSERT_TRUE(dir.Made());
  auto game = ExchangeGame(Resign);
  game->record.changeCount = 3;
  ASSERT_EQ(WriteCsaFile(*game, dir.Slash() + "a.csa"), WriteOk);
  EXPECT_EQ(testing::FileBytes(dir.Slash() + "a.csa"), CsaText(*game, "\r\n"));
  EXPECT_TRUE(game->record.IsModified()) << "the title and user fields are not in the file";
  EXPECT_EQ(WriteCsaFile(*game, dir.Slash() + "no/such/a.csa"), WriteCannotCreate);
}

}  // namespace
}  // namespace tovu
