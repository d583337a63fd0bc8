// The KIF text as other programs write it: the header, 手合割 or the start
// diagram, the move lines with their times, comments, the end words and the
// closing line; and the .kif and .kifu files.
#include "formats/kif_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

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

// The text with "\n" line ends, as UTF-8.
std::string KifOf(const Game& game) {
  return U(KifText(game, "\n"));
}

TEST(KifWriter, WholeRecord) {
  auto game = ExchangeGame(Resign);
  EXPECT_EQ(KifOf(*game),
            "# ---- Tovu 棋譜ファイル ----\n"
            "開始日時：2024/01/02(火) 10:00:00\n"
            "表題：第一局\n"
            "棋戦：研究会\n"
            "戦型：角換わり\n"
            "手合割：平手\n"
            "先手：先手太郎\n"
            "後手：後手花子\n"
            "手数----指手---------消費時間--\n"
            "*開始局面\n"
            "   1 ７六歩(77)   ( 0:03/00:00:03)\n"
            "   2 ３四歩(33)   ( 1:05/00:01:05)\n"
            "   3 ２二角成(88) ( 0:07/00:00:10)\n"
            "*角交換\n"
            "*二行目\n"
            "   4 同　銀(31)   ( 0:01/00:01:06)\n"
            "   5 ４五角打     (10:00/00:10:10)\n"
            "   6 ５二金(61)   ( 0:02/00:01:08)\n"
            "   7 ３四角(45)   ( 0:04/00:10:14)\n"
            "   8 １四歩(13)   (61:40/01:02:48)\n"
            "   9 ２三角(34)   ( 0:05/00:10:19)\n"
            "  10 同　銀(22)   ( 0:09/01:02:57)\n"
            "  11 投了         ( 0:08/00:10:27)\n"
            "*終局\n"
            "まで10手で後手の勝ち\n");
}

TEST(KifWriter, EndWordsAndClosingLines) {
  struct Case {
    int code;
    const char* line;
    const char* closing;  // "" for none
  } cases[] = {
      {Resign, "  11 投了         ( 0:08/00:10:27)", "まで10手で後手の勝ち"},
      {Suspend, "  11 中断         ( 0:08/00:10:27)", "まで10手で中断"},
      {Impasse, "  11 持将棋       ( 0:08/00:10:27)", "まで10手で持将棋"},
      {Mated, "  11 詰み         ( 0:08/00:10:27)", "まで10手で詰み"},
      {Repetition, "  11 千日手       ( 0:08/00:10:27)", "まで10手で千日手"},
      {TimeLoss, "  11 切れ負け     ( 0:08/00:10:27)", "まで10手で時間切れにより後手の勝ち"},
      {EnteringKing, "  11 入玉勝ち     ( 0:08/00:10:27)", "まで10手で先手の入玉勝ち"},
      {IllegalLoss, "  11 反則負け     ( 0:08/00:10:27)", "まで10手で先手の反則負け"},
      {-1, "  10 同　銀(22)   ( 0:09/01:02:57)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto game = ExchangeGame(c.code);
    const std::string text = KifOf(*game);
    const std::string tail =
        std::string(c.line) + "\n*終局\n" + c.closing + (*c.closing ? "\n" : "");
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  }
}

TEST(KifWriter, HandicapNamesAndWords) {
  struct Case {
    const char* sfen;
    const char* header;  // the 手合割 line and the name lines
  } cases[] = {
      {"lnsgkgsn1/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
       "手合割：香落ち\n下手：先手太郎\n上手：後手花子\n"},
      {"1nsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
       "手合割：右香落ち\n下手：先手太郎\n上手：後手花子\n"},
      {"lnsgkgsnl/7b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
       "手合割：飛車落ち\n下手：先手太郎\n上手：後手花子\n"},
      {"4k4/9/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
       "手合割：十枚落ち\n下手：先手太郎\n上手：後手花子\n"},
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1",
       "手合割：平手\n先手：先手太郎\n後手：後手花子\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sfen);
    Game game;
    std::string error;
    ASSERT_TRUE(FromSfen(game, c.sfen, &error)) << error;
    game.record.blackName = Sj("先手太郎");
    game.record.whiteName = Sj("後手花子");
    const std::string text = KifOf(game);
    EXPECT_NE(text.find(std::string("----\n") + c.header + "手数----"), std::string::npos) << text;
  }
}

// Starts no 手合割 names are written as the diagram, with the side to move
// always said; a handicap's setup with Black to move keeps the handicap's words.
TEST(KifWriter, OtherStartsAsTheDiagram) {
  struct Case {
    const char* sfen;
    std::vector<const char*> parts;  // in this order, each after the one before
  } cases[] = {
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w - 1",
       {"----\n"
        "後手の持駒：なし\n"
        "  ９ ８ ７ ６ ５ ４ ３ ２ １\n"
        "+---------------------------+\n"
        "|v香v桂v銀v金v玉v金v銀v桂v香|一\n"
        "| ・v飛 ・ ・ ・ ・ ・v角 ・|二\n"
        "|v歩v歩v歩v歩v歩v歩v歩v歩v歩|三\n"
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|四\n"
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|五\n"
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|六\n"
        "| 歩 歩 歩 歩 歩 歩 歩 歩 歩|七\n"
        "| ・ 角 ・ ・ ・ ・ ・ 飛 ・|八\n"
        "| 香 桂 銀 金 玉 金 銀 桂 香|九\n"
        "+---------------------------+\n"
        "先手の持駒：なし\n"
        "後手番\n"
        "先手：\n"
        "後手：\n"
        "手数----"}},
      {"4k4/9/9/9/9/9/9/9/4K4 b RB2G18Prb2g4s4n4l 1",
       {"----\n後手の持駒：飛　角　金二　銀四　桂四　香四　\n", "| ・ ・ ・ ・v玉 ・ ・ ・ ・|一\n",
        "| ・ ・ ・ ・ 玉 ・ ・ ・ ・|九\n",
        "+\n先手の持駒：飛　角　金二　歩十八　\n先手番\n先手：\n後手：\n手数----"}},
      {"lnsgkgsn1/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1",
       {"----\n上手の持駒：なし\n", "|v香v桂v銀v金v玉v金v銀v桂 ・|一\n",
        "+\n下手の持駒：なし\n下手番\n下手：\n上手：\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sfen);
    Game game;
    std::string error;
    ASSERT_TRUE(FromSfen(game, c.sfen, &error)) << error;
    const std::string text = KifOf(game);
    EXPECT_EQ(text.find("手合割："), std::string::npos) << text;
    std::size_t at = 0;
    for (const char* part : c.parts) {
      const std::size_t found = text.find(part, at);
      ASSERT_NE(found, std::string::npos) << part << "\nin:\n" << text;
      at = found + std::strlen(part);
    }
  }
}

TEST(KifWriter, FilesInShiftJisAndUtf8) {
  testing::TempDir dir("tovu-kif");
  ASSERT_TRUE(dir.Made());
  auto game = ExchangeGame(Resign);
  const std::string text = KifText(*game, "\r\n");
  struct Case {
    const char* name;
    KifEncoding encoding;
    std::string bytes;
  } cases[] = {
      {"a.kif", KifEncoding::ShiftJis, text},
      {"a.kifu", KifEncoding::Utf8, "#KIF version=2.0 encoding=UTF-8\r\n" + Cp932ToUtf8(text)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->record.changeCount = 1;
    ASSERT_EQ(WriteKifFile(*game, dir.Slash() + c.name, c.encoding), WriteOk);
    EXPECT_EQ(testing::FileBytes(dir.Slash() + c.name), c.bytes);
    EXPECT_FALSE(game->record.IsModified());
  }
  // Every line ends in CR LF.
  EXPECT_EQ(ToCrLf(KifText(*game, "\n")), text);
  // A file that cannot be created leaves the record modified.
  game->record.changeCount = 1;
  EXPECT_EQ(WriteKifFile(*game, dir.Slash() + "no/such/a.kif", KifEncoding::ShiftJis),
            WriteCannotCreate);
  EXPECT_TRUE(game->record.IsModified());
}

}  // namespace
}  // namespace tovu
