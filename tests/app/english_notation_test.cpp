// Moves shown in English notation: the record window's lines, the panel's
// last move, the analysis lines and the printed page spell every move as
// the English record does, with the side mark in front; the diagram's ranks
// read a to i. Files keep their notation whatever the view shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/analysis_rows.h"
#include "app/comment_editing.h"
#include "app/move_input.h"
#include "app/navigation.h"
#include "app/page_layout.h"
#include "app/panel_texts.h"
#include "app/shown_messages.h"
#include "app/variation_navigation.h"
#include "engine/usi_line.h"
#include "formats/english.h"
#include "formats/record_lines.h"
#include "formats/tov_writer.h"
#include "model/sfen.h"
#include "model/text.h"
#include "support/test_games.h"

namespace tovu {
namespace {

using M = testing::PlayedMove;
using testing::Play;

constexpr int P = 0x80;  // promote flag on a destination

// The moves of the English record, numbered one by one: "  1.P-7f  2.P-3d".
std::map<int, std::string> WrittenMoves(Game game) {
  game.settings.englishNumbering = ShogiNumbering;
  std::string text;
  BuildEnglishRecordText(game, text);
  std::map<int, std::string> moves;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    const std::size_t dot = word.find('.');
    if (dot == 0 || dot == std::string::npos || !std::isdigit(static_cast<unsigned char>(word[0])))
      continue;
    moves[std::stoi(word.substr(0, dot))] = word.substr(dot + 1);
  }
  return moves;
}

struct Case {
  const char* name;
  const char* sfen;  // nullptr: the even setup
  std::vector<M> moves;
  std::vector<std::string> texts;  // as the English record spells them
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"normal, promotion, recapture on the same square, drop, end",
       nullptr,
       {{77, 76}, {33, 34}, {88, 22 | P}, {31, 22}, {0, 45, Bishop}, {0, Resign}},
       {"P-7f", "P-3d", "Bx2b+", "Sx2b", "B*4e", "resigns"}},
      {"two golds reach 5h", nullptr, {{69, 58}}, {"G6i-5h"}},
      {"two golds take on 5h", "4k4/9/9/9/9/9/9/4p4/3GKG3 b - 1", {{69, 58}}, {"G6ix5h"}},
      {"promotion declined", "4k4/9/9/5S3/9/9/9/9/4K4 b - 1", {{44, 43}}, {"S-4c="}},
      {"a promoted piece", "4k4/7+R1/9/9/9/9/9/9/4K4 b - 1", {{22, 23}}, {"+R-2c"}},
  };
  return cases;
}

Game Played(const Case& c) {
  Game game;
  game.settings.ruleCheck = 0;
  game.settings.moveStyle = MoriWhiteUp;
  if (c.sfen != nullptr) {
    std::string error;
    EXPECT_TRUE(FromSfen(game, c.sfen, &error)) << error;
  }
  Play(game, c.moves);
  game.view.notation = MoveNotation::English;
  return game;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string Number(int n) {
  return Padded(std::string(n < 10 ? 2 : n < 100 ? 1 : 0, ' ') + std::to_string(n), 3);
}

TEST(EnglishNotation, TheRecordWindowSpellsMovesAsTheEnglishRecord) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Game game = Played(c);
    ASSERT_EQ(game.record.recordLength, static_cast<int>(c.texts.size()));
    const std::map<int, std::string> written = WrittenMoves(game);
    for (int n = 1; n <= game.record.recordLength; ++n) {
      SCOPED_TRACE(n);
      const std::string& text = c.texts[static_cast<std::size_t>(n - 1)];
      ASSERT_EQ(written.count(n), 1u);
      EXPECT_EQ(written.at(n), text);
      const std::string mark = game.SideOfEntry(n) == Black ? Sj("▲") : Sj("△");
      const std::string english = RecordLineText(game, n);
      EXPECT_EQ(english.substr(0, 20), Number(n) + " " + Padded(mark + text, 16));
      // The times stay where the Japanese line has them.
      game.view.notation = MoveNotation::Japanese;
      const std::string japanese = RecordLineText(game, n);
      game.view.notation = MoveNotation::English;
      EXPECT_NE(japanese.substr(4, 16), english.substr(4, 16));
      EXPECT_EQ(japanese.substr(20), english.substr(20));
    }
  }
}

TEST(EnglishNotation, PagesAndThePanelSpellMovesAsTheEnglishRecord) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Game game = Played(c);
    const std::map<int, std::string> written = WrittenMoves(game);
    const int last = game.record.recordLength;
    const bool endsGame = IsEndMarker(game.record.entries[last].to);
    // The listing of the printed record, in columns of twelve bytes; an end
    // entry closes it instead of being listed.
    game.settings.printColumns = 10;
    const std::vector<std::string> listing = RecordListingLines(game);
    std::string moves;
    for (int n = 1; n <= last - (endsGame ? 1 : 0); ++n) {
      while (moves.size() < static_cast<std::size_t>(n - 1) * 12) moves += Sj("　");
      moves += (game.SideOfEntry(n) == Black ? Sj("▲") : Sj("△")) + written.at(n);
    }
    EXPECT_NE(std::find(listing.begin(), listing.end(), moves), listing.end())
        << Cp932ToUtf8(moves);
    // The board page's move codes and the panel, at every move the board
    // can show (not an end entry).
    for (int n = 1; n <= last - (endsGame ? 1 : 0); ++n) {
      SCOPED_TRACE(n);
      JumpToMove(game, n);
      const std::string& text = written.at(n);
      const std::string mark = game.SideOfEntry(n) == Black ? Sj("▲") : Sj("△");
      EXPECT_EQ(PageMoveText(game, 'l'), text);
      EXPECT_EQ(PageMoveText(game, 'A'), mark + text);
      if (n >= 2) {
        EXPECT_EQ(PageMoveText(game, 'p'), written.at(n - 1));
      }
      EXPECT_EQ(LastMoveText(game), mark + Padded(text, 10));
    }
  }
}

TEST(EnglishNotation, AMoveWithOtherChoicesAndTheChoicesOffered) {
  Game game;
  game.settings.moveStyle = MoriWhiteUp;
  game.view.notation = MoveNotation::English;
  Play(game, {{77, 76}, {33, 34}});
  LineMove other;
  other.entry = game.record.entries[1];
  other.entry.from = 27;
  other.entry.to = 26;
  game.record.variations.AddChoice(1, Variation{{other}, {}});
  // Not "P-7f+", which would read as a promotion.
  EXPECT_EQ(RecordLineText(game, 1), Sj("  1 ▲") + "P-7f (+)       00:01 / 00:00:01");
  EXPECT_EQ(RecordLineText(game, 2), Sj("  2 △") + "P-3d           00:01 / 00:00:01");
  JumpToMove(game, 1);
  const MoveChoices choices = ChoicesAtCurrentMove(game);
  EXPECT_EQ(ChoiceTexts(game, choices),
            (std::vector<std::string>{Sj("▲") + "P-7f", Sj("▲") + "P-2f"}));
  game.view.notation = MoveNotation::Japanese;
  EXPECT_EQ(ChoiceTexts(game, choices)[1], Sj("▲２六歩(27)"));
}

TEST(EnglishNotation, ThePanelWithoutAMoveAndWithTheOtherWhiteMark) {
  Game game;
  game.view.notation = MoveNotation::English;
  EXPECT_EQ(LastMoveText(game), "");
  Play(game, {{77, 76}, {33, 34}});
  game.settings.moveStyle = DenWhiteDown;
  EXPECT_EQ(LastMoveText(game), Sj("▽") + "P-3d      ");
  EXPECT_EQ(BuildPanelTexts(game).line[LastMoveLine], Sj("▽") + "P-3d      ");
  // The other lines are the Japanese display's.
  game.view.notation = MoveNotation::Japanese;
  EXPECT_EQ(LastMoveText(game), Sj("▽３四歩") + std::string(4, ' ') + Sj("まで　"));
}

TEST(EnglishNotation, AnalysisLinesArePartedByBlanks) {
  Game game;
  Play(game, {{77, 76}});
  const SearchRoot root = RootAt(game, 1);  // White to move
  AnalysisState state;
  state.Apply(ParseEngineLine("info depth 10 multipv 1 score cp -20 pv 3c3d 8h2b+ 3a2b B*4e").info);
  state.Apply(ParseEngineLine("info depth 10 multipv 2 score cp 40 pv 8c8d 9z9a").info);
  const std::vector<AnalysisRow> rows = AnalysisRows(state, root, MoveNotation::English);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].pv,
            Sj("△") + "P-3d " + Sj("▲") + "Bx2b+ " + Sj("△") + "Sx2b " + Sj("▲") + "B*4e");
  EXPECT_EQ(rows[1].pv, Sj("△") + "P-8d");
  EXPECT_EQ(AnalysisRows(state, root)[1].pv, Sj("△８四歩"));
}

TEST(EnglishNotation, TheDiagramNamesRanksByLetters) {
  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated);
    Game game;
    game.view.rotated = rotated;
    game.view.notation = MoveNotation::English;
    const PageGeometry g = ComputePageGeometry({8, 16, 2}, game.settings, 0);
    const auto items = LayoutPage(game, PrintBoard, g, DateAndTime{}, [](const std::string& t) {
      return 8 * static_cast<int>(t.size());
    });
    // The rank labels stand right of the board, top to bottom.
    std::string ranks;
    for (const PageItem& i : items)
      if (i.kind == PageItem::Text && i.x == g.X0 + 9 * g.cellWidth + 3) ranks += i.text;
    EXPECT_EQ(ranks, rotated ? "ihgfedcba" : "abcdefghi");
  }
}

// The promotion question and the comment editor's heading name the move as
// the record window does; their sentence is the catalogue's template with
// the move as its part, so the window translates it around the move.
TEST(EnglishNotation, ThePromotionQuestionAndTheCommentHeading) {
  struct Question {
    const char* sfen;
    int from, to;
    const char* question;
  };
  const Question cases[] = {
      // A silver that could stay unpromoted: no "=" while it is asked.
      {"4k4/9/9/4S4/9/9/9/9/4K4 b - 1", 54, 43, "S-4c"},
      {"4k4/9/9/9/9/4s4/9/9/4K4 w - 1", 56, 67, "S-6g"},
      {"4k4/9/9/9/9/9/9/9/B3K4 b - 1", 99, 33, "B-3c"},
  };
  for (const Question& c : cases) {
    SCOPED_TRACE(c.question);
    Game game;
    std::string error;
    ASSERT_TRUE(FromSfen(game, c.sfen, &error)) << error;
    game.view.notation = MoveNotation::English;
    const std::string mark = game.board.sideToMove == Black ? Sj("▲") : Sj("△");
    const std::string question = PromotionQuestion(game, c.from, c.to);
    EXPECT_EQ(question, mark + c.question + Sj("：成りますか？"));
    const auto match = MatchShownMessage(question);
    ASSERT_TRUE(match);
    EXPECT_EQ(*match->pattern, Sj("%1：成りますか？"));
    EXPECT_EQ(match->parts, std::vector<std::string>{mark + c.question});
    EXPECT_FALSE(match->partsAreWords);
  }
  Game game = Played(Cases()[0]);
  for (const std::uint8_t style : {MoriWhiteUp, DenWhiteDown}) {
    game.settings.moveStyle = style;
    const std::string white = style == DenWhiteDown ? Sj("▽") : Sj("△");
    EXPECT_EQ(CommentHeading(game, 3), Sj("第3手、▲") + "Bx2b+" + Sj("のコメント"));
    const std::string heading = CommentHeading(game, 4);
    EXPECT_EQ(heading, Sj("第4手、") + white + "Sx2b" + Sj("のコメント"));
    const auto match = MatchShownMessage(heading);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->parts, (std::vector<std::string>{"4", white + "Sx2b"}));
  }
  EXPECT_EQ(CommentHeading(game, 0), Sj("開始局面のコメント"));
  // The Japanese display keeps its own forms.
  game.view.notation = MoveNotation::Japanese;
  game.settings.moveStyle = MoriWhiteUp;
  EXPECT_EQ(CommentHeading(game, 3), Sj("第3手、▲２二角成(88)のコメント"));
}

// An English board page: empty stands read None (the far one turned with
// its stand), the date names its weekday in English.
TEST(EnglishNotation, TheBoardPageSaysNoneAndTheWeekdayInEnglish) {
  Game game;
  std::string error;
  ASSERT_TRUE(FromSfen(game, "4k4/9/9/9/9/9/9/9/4K4 b - 1", &error)) << error;
  const PageGeometry g = ComputePageGeometry({8, 16, 2}, game.settings, 0);
  const DateAndTime dt{Sj("2027/01/02(土)"), "10:21:45", "27Jan02"};
  auto texts = [&](MoveNotation notation) {
    game.view.notation = notation;
    std::vector<std::pair<std::string, bool>> out;
    for (const PageItem& i : LayoutPage(game, PrintBoard, g, dt, [](const std::string& t) {
           return 8 * static_cast<int>(t.size());
         }))
      if (i.kind == PageItem::Text) out.emplace_back(i.text, i.rotated);
    return out;
  };
  auto count = [](const std::vector<std::pair<std::string, bool>>& items, const std::string& text,
                  bool rotated) {
    return std::count(items.begin(), items.end(), std::make_pair(text, rotated));
  };
  const auto english = texts(MoveNotation::English);
  EXPECT_EQ(count(english, "None", false), 1);
  EXPECT_EQ(count(english, "None", true), 1);
  EXPECT_EQ(count(english, "2027/01/02 (Sat)", false), 1);
  for (const auto& [text, rotated] : english) {
    EXPECT_NE(text, Sj("な"));
    EXPECT_NE(text, Sj("し"));
  }
  const auto japanese = texts(MoveNotation::Japanese);
  EXPECT_EQ(count(japanese, "None", false) + count(japanese, "None", true), 0);
  EXPECT_EQ(count(japanese, Sj("な"), false) + count(japanese, Sj("し"), true), 2);
  EXPECT_EQ(count(japanese, Sj("2027/01/02(土)"), false), 1);
  // The record's own dates, as a game writes them, on the record page.
  game.record.startTime = Sj("2027/01/02(土) 20:38:20");
  game.view.notation = MoveNotation::English;
  const std::vector<std::string> listing = RecordListingLines(game);
  EXPECT_NE(
      std::find(listing.begin(), listing.end(), Sj("開始日時：") + "2027/01/02 (Sat) 20:38:20"),
      listing.end());
  game.view.notation = MoveNotation::Japanese;
  EXPECT_EQ(RecordListingLines(game).front(), Sj("開始日時：2027/01/02(土) 20:38:20"));
}

TEST(EnglishNotation, FilesKeepTheirOwnNotation) {
  Game game = Played(Cases()[0]);
  std::string english, tov;
  BuildEnglishRecordText(game, english);
  BuildTovText(game, tov);
  game.view.notation = MoveNotation::Japanese;
  std::string japanese, tovJapanese;
  BuildEnglishRecordText(game, japanese);
  BuildTovText(game, tovJapanese);
  EXPECT_EQ(english, japanese);
  EXPECT_EQ(tov, tovJapanese);
  EXPECT_NE(tov.find(Sj("７六歩")), std::string::npos);
}

}  // namespace
}  // namespace tovu
