// The catalogue of the program's shown texts: a template finds the parts a
// message was built with, and the messages the core really shows (boxes,
// status texts, titles, the panel, the record window, the replay) are all
// in it, so that the window can show each one translated.
#include "app/shown_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/comment_editing.h"
#include "app/document.h"
#include "app/panel_texts.h"
#include "app/replay.h"
#include "app/view_commands.h"
#include "formats/clipboard_text.h"
#include "formats/record_lines.h"
#include "formats/vocabulary.h"
#include "model/legality.h"
#include "model/text.h"
#include "platform/file_writer.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"
#include "support/test_games.h"

namespace tovu {
namespace {

using testing::RecordingUi;

TEST(MatchTemplateTest, FindsThePartsOnCharacterBoundaries) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {"棋譜保存エラー(/tmp/a b.tov)", "棋譜保存エラー(%1)", true, {"/tmp/a b.tov"}},
      {"警告：ルールエラー：12手目 ▲７六歩",
       "警告：ルールエラー：%1手目 %2",
       true,
       {"12", "▲７六歩"}},
      // The last part takes what is left, a part before it no more than it must.
      {"a(b)(c)", "%1(%2)", true, {"a", "b)(c"}},
      {"Tovu for Windows95（盤面編集中）", "Tovu for Windows95（盤面編集中）", true, {}},
      // Fixed text that ends the pattern must end the text.
      {"棋譜保存エラー(x)!", "棋譜保存エラー(%1)", false, {}},
      // A part is never empty and never holds a line break.
      {"棋譜保存エラー()", "棋譜保存エラー(%1)", false, {}},
      {"棋譜読込みエラー(a)\nreason)", "棋譜読込みエラー(%1)", false, {}},
      // ア is 0x83 0x41: its second byte reads as "A", but a part never
      // ends inside a character.
      {"ア", "%1A", false, {}},
      {"アA", "%1A", true, {"ア"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parts = MatchTemplate(Utf8ToCp932(c.text), Utf8ToCp932(c.pattern));
    ASSERT_EQ(parts.has_value(), c.matches);
    if (!parts) continue;
    ASSERT_EQ(parts->size(), c.parts.size());
    for (std::size_t i = 0; i < c.parts.size(); ++i)
      EXPECT_EQ((*parts)[i], Utf8ToCp932(c.parts[i]));
  }
}

TEST(MatchTemplateTest, TheMostParticularTemplateWins) {
  const auto match = MatchShownMessage(Sj("12手目:JKFの指し手が局面に合いません。"));
  ASSERT_TRUE(match);
  EXPECT_EQ(*match->pattern, Sj("%1手目:JKFの指し手が局面に合いません。"));
  EXPECT_EQ(match->parts, std::vector<std::string>{"12"});
  const auto title = MatchShownMessage("a - Tovu for Windows95" + Sj("（対局中）"));
  ASSERT_TRUE(title);
  EXPECT_EQ(*title->pattern, "%1 - Tovu for Windows95" + Sj("（対局中）"));
}

// Whether the window can show `text` translated: the whole, each line of a
// text of several, or a template (whose parts need not be catalogued: they
// are names, numbers and moves).
bool Catalogued(const std::string& text) {
  const auto& all = ShownMessageTemplates();
  if (std::find(all.begin(), all.end(), text) != all.end()) return true;
  if (MatchShownMessage(text)) return true;
  const std::size_t line = text.find('\n');
  return line != std::string::npos && Catalogued(text.substr(0, line)) &&
         Catalogued(text.substr(line + 1));
}

class ShownMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.Made()); }
  std::string Path(const std::string& name) const { return temp_.Slash() + name; }

  void ExpectAllCatalogued() {
    for (const auto& box : ui.boxes) {
      EXPECT_TRUE(Catalogued(box.text)) << Cp932ToUtf8(box.text);
      if (!box.caption.empty() && box.caption != kProductName) {
        EXPECT_TRUE(Catalogued(box.caption)) << Cp932ToUtf8(box.caption);
      }
    }
    for (const auto& text : ui.statusTexts) {
      if (!text.empty()) {
        EXPECT_TRUE(Catalogued(text)) << Cp932ToUtf8(text);
      }
    }
  }

  testing::TempDir temp_{"tovu-shown-messages"};
  RecordingUi ui;
  Game game{ui};
  Document doc{game};
};

TEST_F(ShownMessagesTest, TheMessagesOfOpeningAndSavingAreCatalogued) {
  const std::string missing = Path("missing.tov");
  EXPECT_NE(doc.OpenRecordPath(missing), Opened);
  const std::string broken = Path("broken.tov");
  ASSERT_EQ(WriteFileAtomically(broken, Utf8ToCp932("▲７六歩(77)\n△３四歩(33)\n▲９九龍(11)\n")),
            WriteOk);
  doc.OpenRecordPath(broken);
  ASSERT_GE(ui.boxes.size(), std::size_t(2));
  game.view.mode = ViewMode::Playing;
  doc.OpenDroppedFile(broken);
  game.view.mode = ViewMode::Viewing;
  testing::Play(game, {{77, 76}});
  game.settings.recordFolder = temp_.Slash();
  game.record.recordName = "mine";
  ui.answers = {IdCancel};
  doc.AskToSave();
  ui.saveAnswers = {{Path("no-such-folder/a.tov")}, {Path("saved.tov")}};
  doc.SaveRecordDialog();
  doc.SaveRecordDialog();
  EXPECT_GE(ui.boxes.size(), std::size_t(5));
  EXPECT_GE(ui.statusTexts.size(), std::size_t(1));
  ExpectAllCatalogued();
}

TEST_F(ShownMessagesTest, TheWindowsAndPanelsFixedWordsAreCatalogued) {
  std::vector<std::string> texts;
  for (const ViewMode mode : {ViewMode::Viewing, ViewMode::Playing, ViewMode::Editing,
                              ViewMode::Replaying, ViewMode::Preview})
    for (const std::string& name : {std::string(), std::string("a"), Sj("(新規棋譜)")})
      if (const std::string title = WindowTitle(mode, name); title != kProductName)
        texts.push_back(title);
  for (int h = 0; h <= 8; ++h) {
    game.record.handicap = h;
    texts.push_back(HandicapText(game));
    texts.push_back(SideToMoveText(game));
  }
  game.record.handicap = 0;
  texts.push_back(MoveNumberText(0));
  texts.push_back(LastMoveText(game));
  testing::Play(game, {{77, 76}, {33, 34}});
  texts.push_back(LastMoveText(game));
  texts.push_back(SideToMoveText(game));
  texts.push_back(RecordCaption(game.record));
  texts.push_back(RecordLineText(game, 0));
  texts.push_back(CommentHeading(game, 0));
  texts.push_back(CommentHeading(game, 2));
  for (int speed : {1, 10, 25}) texts.push_back(ReplaySpeedText(speed));
  for (int command = CopyTov; command <= CopyUsi; ++command)
    texts.push_back(CopyStatusText(command));
  texts.push_back(ClipboardUnavailableText());
  texts.push_back(OutOfMemoryText());
  for (LegalityCode code : {PawnDropMate, TwoPawns, CannotReach})
    texts.push_back(LegalityText(code));
  for (const ViewCommand& c : ViewCommands())
    if (IsZoomStepCommand(c.id)) texts.push_back(c.prompt);
  for (const std::string& text : texts) EXPECT_TRUE(Catalogued(text)) << Cp932ToUtf8(text);
}

}  // namespace
}  // namespace tovu
