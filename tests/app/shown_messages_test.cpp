// The catalogue of the program's shown texts: a template finds the parts a
// message was built with, and the messages the core really shows (boxes,
// status texts, titles, the panel, the record window, the replay) are all
// in it, so that the window can show each one translated.
#include "app/shown_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
#include "platform/file_reader.h"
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
  // A record's name, like a file's, is content; a side is a word.
  EXPECT_FALSE(title->partsAreWords);
  const auto error = MatchShownMessage(Sj("棋譜保存エラー(a.tov)"));
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->partsAreWords);
  const auto time = MatchShownMessage(Sj("後手の時間切れです。"));
  ASSERT_TRUE(time);
  EXPECT_TRUE(time->partsAreWords);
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

// The Japanese literals (Sj("…")) of every call that shows a box or a
// status text, in the sources of the core and the window: each is part of
// a catalogued text, so a message added without its catalogue entry (and so
// without its translation) fails here, named by file and line.
std::vector<std::pair<std::string, std::string>> ShownLiterals(const std::string& source) {
  std::vector<std::pair<std::string, std::string>> found;  // where, literal (UTF-8)
  for (const char* call :
       {"ErrorBox(", "WarningBox(", "MessageBox(", "ShowStatusText(", "Report(", "errorBox_("}) {
    for (std::size_t at = source.find(call); at != std::string::npos;
         at = source.find(call, at + 1)) {
      // The call's arguments: up to its closing parenthesis.
      std::size_t end = at + std::string(call).size();
      for (int depth = 1; end < source.size() && depth > 0; ++end) {
        if (source[end] == '"') {
          while (++end < source.size() && source[end] != '"')
            if (source[end] == '\\') ++end;
        } else if (source[end] == '(') {
          ++depth;
        } else if (source[end] == ')') {
          --depth;
        }
      }
      const std::string args = source.substr(at, end - at);
      const std::string line =
          std::to_string(std::count(source.begin(), source.begin() + at, '\n') + 1);
      for (std::size_t sj = args.find("Sj(\""); sj != std::string::npos;
           sj = args.find("Sj(\"", sj + 1)) {
        std::string literal;
        for (std::size_t i = sj + 4; i < args.size() && args[i] != '"'; ++i) {
          if (args[i] == '\\' && i + 1 < args.size()) {
            ++i;
            literal += args[i] == 'n' ? '\n' : args[i];
          } else {
            literal += args[i];
          }
        }
        found.emplace_back(line, literal);
      }
    }
  }
  return found;
}

TEST(ShownMessagesCatalogue, EveryLiteralOfAShownMessageIsInIt) {
  namespace fs = std::filesystem;
  int literals = 0;
  for (const char* folder : {"model", "platform", "formats", "engine", "app", "gui"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TOVU_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::string source;
      ASSERT_TRUE(ReadWholeFile(entry.path().string(), source));
      for (auto [line, literal] : ShownLiterals(source)) {
        while (!literal.empty() && literal.back() == '\n') literal.pop_back();
        const std::string cp932 = Utf8ToCp932(literal);
        ++literals;
        const auto& all = ShownMessageTemplates();
        const bool catalogued = std::any_of(all.begin(), all.end(), [&](const std::string& t) {
          return t.find(cp932) != std::string::npos;
        });
        EXPECT_TRUE(catalogued) << entry.path().string() << ":" << line << ": " << literal;
      }
    }
  }
  // The scan found the calls: a broken scan would pass with nothing.
  EXPECT_GT(literals, 60);
}

}  // namespace
}  // namespace tovu
