#include "formats/clipboard_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/board_text.h"
#include "formats/english.h"
#include "formats/mail.h"
#include "formats/record_reader.h"
#include "formats/to2_writer.h"
#include "formats/tov_writer.h"
#include "model/sfen.h"
#include "model/text.h"
#include "support/diagrams.h"
#include "support/recording_ui.h"
#include "support/test_games.h"

namespace tovu {
namespace {

using testing::RecordingUi;

std::string U(const char* utf8) {
  return Utf8ToCp932(utf8);
}

using M = testing::PlayedMove;
using testing::Play;

constexpr int P = 0x80;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

TEST(Zendok, HeaderAndOneLinePerEntry) {
  Game game;
  std::string error;
  // After 7g7f 3c3d: Black's bishop can take on 2b and promote as move 1.
  ASSERT_TRUE(
      FromSfen(game, "lnsgkgsnl/1r5b1/pppppp1pp/6p2/9/2P6/PP1PPPPPP/1B5R1/LNSGKGSNL b - 1", &error))
      << error;
  game.record.blackName = "Sente";
  game.record.whiteName = "Gote";
  Play(game, {{88, 22 | P, 0, 1}, {31, 22, 0, 7}, {0, 45, Bishop, 65}, {0, Resign, 0, 3}});
  std::string out;
  BuildZendokText(game, out);
  const std::vector<std::string> expected = {
      "zendok/Win",
      "T:0",
      "+:Sente",
      "-:Gote",
      "0001,0,06,88,22,1,0001,000001",
      "0002,1,04,31,22,0,0007,000007",
      "0003,0,06,00,45,0,0065,000066",
      // White resigned: the end entry carries White's side and the code.
      "0004,1,00,00,00,0,0003,000010",
  };
  EXPECT_EQ(Lines(out), expected);
}

TEST(Zendok, FirstMoveExampleAndHandicap) {
  Game game;
  Play(game, {{77, 76, 0, 1}});
  game.record.handicap = 3;
  std::string out;
  BuildZendokText(game, out);
  EXPECT_EQ(out, "zendok/Win\r\nT:3\r\n+:\r\n-:\r\n0001,0,01,77,76,0,0001,000001\r\n");
}

// Every line of a copied text ends in CR LF: no bare LF and no bare CR.
bool AllCrLf(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return !text.empty() && text.ends_with("\r\n");
}

TEST(CopyText, EveryCommandsTextStatusAndCaption) {
  RecordingUi ui;
  testing::FixedClock clock;
  Game game(ui, clock);
  game.record.blackName = "B";
  Play(game, {{77, 76}, {33, 34}, {88, 22 | P}});
  ASSERT_EQ(game.record.AddComment(1, "a\nb\n"), 0);
  game.settings.mailTemplate1 += "%c";
  game.settings.mailTemplate2 += "%c";
  DateAndTime dateTime = TakeDateAndTime(clock);
  const int changes = game.record.changeCount;
  using Builder = std::function<void(std::string&)>;
  struct Case {
    int command;
    Builder direct;
    const char* status;
    std::string caption;
  };
  const std::string program = "Tovu for Windows95";
  const std::vector<Case> cases = {
      {CopyTov, [&](std::string& o) { BuildTovText(game, o); },
       "クリップボードへ棋譜(TOV形式)を出力しました。", program},
      {CopyTo2, [&](std::string& o) { BuildTo2Text(game, o); },
       "クリップボードへ棋譜(TO2形式)を出力しました。", program},
      {CopyZendok, [&](std::string& o) { BuildZendokText(game, o); },
       "クリップボードへ棋譜(zendok/Win用)を出力しました。", program},
      {CopyEnglishRecord, [&](std::string& o) { BuildEnglishRecordText(game, o); },
       "クリップボードへ英語表記棋譜を出力しました。", program},
      {CopyBoard, [&](std::string& o) { BuildBoardText(game, dateTime, o); },
       "クリップボードへ盤面を出力しました。", U("エラー")},
      {CopyEnglishBoard, [&](std::string& o) { BuildEnglishBoardText(game, dateTime, o); },
       "クリップボードへ英語表記盤面を出力しました。", U("エラー")},
      {CopyMail1, [&](std::string& o) { BuildMailText(game, 1, dateTime, o); },
       "クリップボードへメール(1)を出力しました。", U("エラー")},
      {CopyMail2, [&](std::string& o) { BuildMailText(game, 2, dateTime, o); },
       "クリップボードへメール(2)を出力しました。", U("エラー")},
  };
  for (const Case& c : cases) {
    std::string copied = "kept";
    BuildCopyText(game, c.command, dateTime, copied);
    std::string direct = "kept";
    c.direct(direct);
    EXPECT_EQ(copied, direct) << c.command;
    EXPECT_TRUE(AllCrLf(copied.substr(4))) << c.command;
    EXPECT_EQ(CopyStatusText(c.command), U(c.status)) << c.command;
    EXPECT_EQ(ClipboardErrorCaption(c.command), c.caption) << c.command;
  }
  // Copying never changes the record.
  EXPECT_EQ(game.record.recordLength, 3);
  EXPECT_EQ(game.record.changeCount, changes);
  EXPECT_EQ(game.board.plyCount, 3);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(ClipboardUnavailableText(), U("クリップボードが使用できません。"));
  EXPECT_EQ(OutOfMemoryText(), U("メモリ不足です。"));
}

TEST(PasteAvailable, TextAndModes) {
  const std::string frame = U("┏");
  const std::string frameAt50 = std::string(50, ' ') + frame + "xx";
  struct Case {
    std::string text;
    ViewMode mode;
    bool replay;
    bool available;
  };
  const Case cases[] = {
      {"abcdef", ViewMode::Viewing, false, true},
      {"abcde", ViewMode::Viewing, false, false},
      {"KBS text", ViewMode::Viewing, false, false},
      {frameAt50, ViewMode::Viewing, false, false},
      {std::string(49, ' ') + frame + "xx", ViewMode::Viewing, false, true},
      {"abcdef", ViewMode::Playing, false, false},
      {"abcdef", ViewMode::PlayingLifted, false, false},
      {"abcdef", ViewMode::Preview, false, false},
      {"abcdef", ViewMode::Editing, false, true},
      {"abcdef", ViewMode::Replaying, false, true},
      {"abcdef", ViewMode::Viewing, true, false},
  };
  for (const Case& c : cases) {
    ViewState view;
    view.mode = c.mode;
    view.replayRunning = c.replay;
    EXPECT_EQ(PasteAvailable(c.text, view), c.available)
        << c.text.size() << " bytes, mode " << static_cast<int>(c.mode);
  }
}

class Paste : public ::testing::Test {
 protected:
  void SetUp() override { game.SetUi(ui); }
  RecordingUi ui;
  Game game;
};

TEST_F(Paste, CopiedTovTextComesBack) {
  Game source;
  source.record.blackName = "Black";
  source.record.whiteName = "White";
  Play(source, {{77, 76, 0, 5}, {33, 34, 0, 9}, {88, 22 | P, 0, 2}, {31, 22}, {0, Resign}});
  ASSERT_EQ(source.record.AddComment(2, "note\n"), 0);
  std::string text;
  BuildTovText(source, text);

  game.record.recordName = "old";
  ui.modified = true;
  EXPECT_EQ(PasteText(game, text), 0);
  EXPECT_FALSE(ui.modified);
  EXPECT_EQ(game.record.blackName, "Black");
  EXPECT_EQ(game.record.whiteName, "White");
  ASSERT_EQ(game.record.recordLength, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(game.record.entries[i].from, source.record.entries[i].from) << i;
    EXPECT_EQ(game.record.entries[i].to, source.record.entries[i].to) << i;
    EXPECT_EQ(game.record.entries[i].seconds, source.record.entries[i].seconds) << i;
  }
  ASSERT_NE(game.record.CommentOf(2), nullptr);
  EXPECT_EQ(*game.record.CommentOf(2), "note\n");
  EXPECT_EQ(game.board.plyCount, 0);
  EXPECT_FALSE(game.record.IsModified());
  EXPECT_EQ(game.record.recordName, U("(新規棋譜)"));
  EXPECT_TRUE(ui.boxes.empty());
  ASSERT_EQ(ui.statusTexts.size(), 1u);
  EXPECT_EQ(ui.statusTexts[0], U("クリップボードから棋譜、盤面を読み込みました。"));
}

TEST_F(Paste, EmptyRecordKeepsNamesAndTo2LosesOnlyTimes) {
  Game source;
  source.record.blackName = "B";
  source.record.whiteName = "W";
  std::string text;
  BuildTovText(source, text);
  EXPECT_EQ(PasteText(game, text), 0);
  EXPECT_EQ(game.record.recordLength, 0);
  EXPECT_EQ(game.record.blackName, "B");
  EXPECT_EQ(game.record.whiteName, "W");

  Play(source, {{77, 76, 0, 5}, {33, 34, 0, 9}, {27, 26, 0, 3}});
  source.settings.to2Style = 2;
  text.clear();
  BuildTo2Text(source, text);
  EXPECT_EQ(PasteText(game, text), 0);
  ASSERT_EQ(game.record.recordLength, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(game.record.entries[i].to, source.record.entries[i].to) << i;
    EXPECT_EQ(game.record.entries[i].seconds, 0) << i;
  }
}

// The even setup as a diagram, with or without White's hand line.
std::string EvenDiagram(bool whiteHandLine) {
  std::string text;
  if (whiteHandLine) text += U("後手の持駒：なし\n");
  text += Utf8ToCp932(testing::EvenSetupBoard() + "先手の持駒：なし\n");
  return text;
}

TEST_F(Paste, DiagramWithBothHandsStaysADiagram) {
  std::string error;
  ASSERT_EQ(ReadPastedText(game, EvenDiagram(true), error), 0);
  EXPECT_EQ(game.board.startIsCustom, 1);
  EXPECT_EQ(game.record.handicap, 0);
  // Without White's hand line the pieces left over go to White and the
  // position is compared with the standard setups.
  ASSERT_EQ(ReadPastedText(game, EvenDiagram(false), error), 0);
  EXPECT_EQ(game.board.startIsCustom, 0);
  // A file read does compare: the same text is an ordinary even game there.
  ASSERT_EQ(ReadRecordText(game, EvenDiagram(true), error), 0);
  EXPECT_EQ(game.board.startIsCustom, 0);
}

TEST_F(Paste, BoardWithWhiteToMoveAndRemainingPieces) {
  const std::string text =
      U("  ９ ８ ７ ６ ５ ４ ３ ２ １\n+---------------------------+\n"
        "| ・ ・ ・ ・v玉 ・ ・ ・ ・|一\n"
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|二\n| ・ ・ ・ ・ ・ ・ ・ ・ ・|三\n"
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|四\n| ・ ・ ・ ・ ・ ・ ・ ・ ・|五\n"
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|六\n| ・ ・ ・ ・ ・ ・ ・ ・ ・|七\n"
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|八\n| ・ ・ ・ ・ 玉 ・ ・ ・ ・|九\n"
        "+---------------------------+\n先手の持駒：飛\n後手番\n");
  std::string error;
  ASSERT_EQ(ReadPastedText(game, text, error), 0);
  EXPECT_EQ(game.board.start.sideToMove, White);
  EXPECT_EQ(game.board.sideToMove, White);
  EXPECT_EQ(game.board.startIsCustom, 1);
  EXPECT_EQ(game.record.recordLength, 0);
  // Black holds the rook; White got the other 37 pieces (the kings are on the board).
  int black = 0, white = 0;
  const Position& pos = game.board.slot[0];
  for (int c = HandBase; c < pos.handEnd; ++c) {
    if (pos.cells[c] == 0) continue;
    (SideOf(pos.cells[c]) == Black ? black : white)++;
  }
  EXPECT_EQ(black, 1);
  EXPECT_EQ(white, 37);
}

TEST_F(Paste, StartIsFixedAtTheFirstMoveLine) {
  // A one-row diagram: White's king on 51, Black's on 11, no hands.
  const std::string diagram =
      U("後手の持駒：なし\n| ・ ・ ・ ・v玉 ・ ・ ・ 玉|一\n先手の持駒：なし\n");
  const std::string start = "4k3K/9/9/9/9/9/9/9/9 b - 1";
  struct Case {
    std::string lines;
    int result;
    std::string errorText;
    int length;
  };
  const Case cases[] = {
      // "6+---" reads like a move line and fixes the start: the row and the
      // hand line after it must not give Black a pawn or a gold to play.
      {U("6+---------------------------+\n| ・ ・ ・ ・ ・ ・ ・ 歩 ・|二\n▲２一歩成\n"), 1,
       U("1手目:\"２一歩成\""), 0},
      {U("6+---------------------------+\n先手の持駒：金\n▲２一金打\n"), 1, U("1手目:\"２一金打\""),
       0},
      // Full-width spaces before the first mark: the start is fixed before
      // the move is played, so it still shows the king on 11.
      {U("　▲１二玉(11)\n"), 0, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Cp932ToUtf8(c.lines));
    std::string error;
    EXPECT_EQ(ReadPastedText(game, diagram + c.lines, error), c.result);
    EXPECT_EQ(error, c.errorText);
    EXPECT_EQ(ToSfen(game.board.start.pos, game.board.start.sideToMove, 1), start);
    EXPECT_EQ(game.record.recordLength, c.length);
  }
}

TEST_F(Paste, HashLinesAreSkippedFirst) {
  // In a file the key "# 対  局  日：" is a header line; pasted, it is skipped.
  const std::string text = U("# 対  局  日：2020/01/01\n開始日時：2021/02/03\n");
  std::string error;
  ASSERT_EQ(ReadRecordText(game, U("# 対  局  日：2020/01/01\n"), error), 0);
  EXPECT_EQ(game.record.startTime, "2020/01/01");
  ASSERT_EQ(ReadPastedText(game, U("# 対  局  日：2020/01/01\n"), error), 0);
  EXPECT_EQ(game.record.startTime, "");
  ASSERT_EQ(ReadPastedText(game, text, error), 0);
  EXPECT_EQ(game.record.startTime, "2021/02/03");
}

TEST_F(Paste, LinesAreTakenInPiecesOf999Bytes) {
  const std::string text = "*" + std::string(1500, 'a') + "\n";
  std::string error;
  ASSERT_EQ(ReadPastedText(game, text, error), 0);
  ASSERT_NE(game.record.CommentOf(0), nullptr);
  EXPECT_EQ(*game.record.CommentOf(0), std::string(998, 'a') + "\n");
}

TEST_F(Paste, ErrorsKeepWhatWasReadBefore) {
  struct Case {
    std::string text;
    int length;
    std::string errorText;
  };
  const Case cases[] = {
      // A malformed diagram row: no error text, the header stays.
      {U("表題：T\n|x歩 ・ ・ ・ ・ ・ ・ ・ ・|一\n"), 0, ""},
      // A move that cannot be played: its number and text.
      {U("   1 ７六歩(77)   ( 0:01/00:00:01)\n   2 ５五角打     ( 0:01/00:00:01)\n"), 1,
       U("2手目:\"５五角打\"")},
  };
  for (const Case& c : cases) {
    RecordingUi local;
    Game g(local);
    EXPECT_EQ(PasteText(g, c.text), 1);
    EXPECT_EQ(g.record.recordLength, c.length);
    ASSERT_EQ(local.boxes.size(), 1u);
    EXPECT_EQ(local.boxes[0].text, U("棋譜・盤面読込みエラー\n") + c.errorText);
    EXPECT_EQ(local.boxes[0].caption, "Tovu for Windows95");
    EXPECT_TRUE(local.statusTexts.empty());
  }
  RecordingUi local;
  Game g(local);
  PasteText(g, cases[0].text);
  EXPECT_EQ(g.record.title, "T");
}

TEST_F(Paste, BoardEditingDropsTheMoves) {
  Game source;
  Play(source, {{77, 76}, {33, 34}});
  std::string text;
  BuildTovText(source, text);
  game.record.recordName = "kept";
  game.view.mode = ViewMode::Editing;
  std::string error;
  ASSERT_EQ(ReadPastedText(game, text, error), 0);
  EXPECT_EQ(game.record.recordLength, 0);
  EXPECT_EQ(game.record.recordName, "kept");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, U("盤面編集中なので、棋譜は消しました。"));
  EXPECT_EQ(ui.boxes[0].caption, U("警告"));
  // A text without moves gives no warning.
  ASSERT_EQ(ReadPastedText(game, EvenDiagram(true), error), 0);
  EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(Paste, RotationFollowsTheText) {
  std::string error;
  ASSERT_EQ(ReadPastedText(game, U("盤面回転\n") + EvenDiagram(true), error), 0);
  EXPECT_TRUE(game.view.rotated);
  // Copied texts carry no rotation line: reading one starts unrotated.
  ASSERT_EQ(ReadPastedText(game, EvenDiagram(true), error), 0);
  EXPECT_FALSE(game.view.rotated);
}

TEST_F(Paste, EmptyTextDoesNothing) {
  Play(game, {{77, 76}});
  EXPECT_EQ(PasteText(game, ""), 0);
  EXPECT_EQ(PasteText(game, std::string("\0abc", 4)), 0);
  EXPECT_EQ(game.record.recordLength, 1);
  EXPECT_TRUE(ui.statusTexts.empty());
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace tovu
