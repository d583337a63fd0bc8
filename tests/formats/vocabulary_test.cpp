/*
 * Checks the tables that turn pieces, squares, sides, handicaps and end codes into CP932 words,
 * and the parsers that read such words back. Names are compared in UTF-8 after conversion, while
 * lengths are counted in CP932 bytes, two for a full-width character. A parser returns a value and
 * sets a rest pointer behind the word it took; the tables of cases pin down both, along with the
 * value that means no match.
 */
#include "formats/vocabulary.h"

#include <gtest/gtest.h>

#include <string>

#include "model/record.h"
#include "model/text.h"

namespace tovu {
namespace {

std::string U(const std::string& cp932) {
  return Cp932ToUtf8(cp932);
}

TEST(Vocabulary, PieceNamesOfMoveTextsAndDiagrams) {
  // Indexed by kind. A promoted piece is its plain kind plus 8: 歩 is 1 and と is 9. Gold has no
  // promoted form, so 13 repeats the 金 of 5, and kind 0 is a full-width blank.
  const char* oneChar[16] = {"　", "歩", "香", "桂", "銀", "金", "角", "飛",
                             "玉", "と", "杏", "圭", "全", "金", "馬", "龍"};
  for (int kind = 0; kind < 16; ++kind) EXPECT_EQ(U(PieceName(kind)), oneChar[kind]) << kind;
  // Move texts spell out promoted lance, knight and silver with 成, where diagrams need a single
  // character. The other promoted pieces keep their one-character names.
  EXPECT_EQ(U(MovePieceName(PromotedLance)), "成香");
  EXPECT_EQ(U(MovePieceName(PromotedKnight)), "成桂");
  EXPECT_EQ(U(MovePieceName(PromotedSilver)), "成銀");
  EXPECT_EQ(U(MovePieceName(PromotedPawn)), "と");
  EXPECT_EQ(U(MovePieceName(Dragon)), "龍");
}

TEST(Vocabulary, SquaresAndHandCounts) {
  EXPECT_EQ(U(SquareText(76)), "７六");
  EXPECT_EQ(U(SquareText(11)), "１一");
  EXPECT_EQ(U(SquareText(99)), "９九");
  struct Case {
    int count;
    // A single piece carries no count, so 1 gives an empty text.
    const char* text;
  } cases[] = {{1, ""}, {2, "二"}, {9, "九"}, {10, "十"}, {11, "十一"}, {18, "十八"}};
  for (const auto& c : cases) EXPECT_EQ(U(HandCountText(c.count)), c.text) << c.count;
}

TEST(Vocabulary, SideMarksOfEveryMarkSet) {
  EXPECT_EQ(SideMark(0, Black), "");
  EXPECT_EQ(SideMark(0, White), "");
  EXPECT_EQ(U(SideMark(1, Black)), "▲");
  EXPECT_EQ(U(SideMark(1, White)), "△");
  EXPECT_EQ(U(SideMark(2, Black)), "▲");
  EXPECT_EQ(U(SideMark(2, White)), "▽");
  // Sets 3 and 4 share Black's mark and differ in White's. These are compared as raw bytes,
  // without conversion.
  EXPECT_EQ(SideMark(3, Black), "\xF0\xA7");
  EXPECT_EQ(SideMark(3, White), "\xF0\xA5");
  EXPECT_EQ(SideMark(4, Black), "\xF0\xA7");
  EXPECT_EQ(SideMark(4, White), "\xF0\xA6");
  for (int set = 1; set <= 4; ++set) {
    EXPECT_EQ(SideMarkLength(SideMark(set, Black).c_str()), 2);
    EXPECT_EQ(SideMarkLength(SideMark(set, White).c_str()), 2);
  }
  EXPECT_EQ(SideMarkLength(Sj("７六歩").c_str()), 0);
  EXPECT_EQ(SideMarkLength(""), 0);
}

TEST(Vocabulary, HandicapNamesAreEightBytes) {
  const char* japanese[9] = {"平手　　", "香落ち　", "角落ち　", "飛車落ち", "飛香落ち",
                             "二枚落ち", "四枚落ち", "六枚落ち", "その他　"};
  for (int h = 0; h < 9; ++h) {
    EXPECT_EQ(U(HandicapName(h)), japanese[h]);
    // Four double-byte characters: shorter names are padded with full-width blanks, which keeps
    // the column width fixed.
    EXPECT_EQ(HandicapName(h).size(), 8u);
  }
  EXPECT_STREQ(HandicapEnglishName(0), "Even     ");
  EXPECT_STREQ(HandicapEnglishName(4), "Lance&Ro.");
  EXPECT_STREQ(HandicapEnglishName(8), "Other   ");
}

TEST(Vocabulary, EndWordsAndSideWords) {
  struct Case {
    int code;
    const char* word;
  } cases[] = {{0, "投了"},   {1, "中断"},     {5, "持将棋"},    {6, "詰み"},
               {7, "千日手"}, {9, "切れ負け"}, {10, "入玉勝ち"}, {2, ""}};
  // Code 2 has no word and must give an empty text.
  for (const auto& c : cases) EXPECT_EQ(U(EndWord(static_cast<EndCode>(c.code))), c.word) << c.code;
  EXPECT_EQ(U(SideWord(Black, 0)), "先");
  EXPECT_EQ(U(SideWord(White, 0)), "後");
  EXPECT_EQ(U(SideWord(Black, 3)), "下");
  EXPECT_EQ(U(SideWord(White, 8)), "上");
}

// consumed counts CP932 bytes. A text that does not match gives value 0 and consumes nothing.
struct ParseCase {
  const char* text;
  int value;
  int consumed;
};

TEST(Vocabulary, ParsePieceName) {
  // 成香 must be taken as one word of 4 bytes, and 成桂右 stops before 右. 成 alone is no piece, and a
  // leading blank is not skipped.
  const ParseCase cases[] = {
      {"歩(77)", Pawn, 2}, {"王", King, 2}, {"玉", King, 2},   {"竜", Dragon, 2},
      {"龍", Dragon, 2},   {"成香", 10, 4}, {"成桂右", 11, 4}, {"成銀", 12, 4},
      {"金", Gold, 2},     {"と", 9, 2},    {"杏", 10, 2},     {"馬", Horse, 2},
      {"同", 0, 0},        {"", 0, 0},      {"　歩", 0, 0},    {"成", 0, 0},
  };
  for (const auto& c : cases) {
    std::string text = Utf8ToCp932(c.text);
    const char* rest = nullptr;
    EXPECT_EQ(ParsePieceName(text.c_str(), &rest), c.value) << c.text;
    EXPECT_EQ(rest - text.c_str(), c.consumed) << c.text;
  }
}

TEST(Vocabulary, ParseRankNumeral) {
  // Lookalikes are accepted: katakana ニ as 2, a long vowel mark or a full-width minus as 1. 十
  // gives 10, which is no rank of the board, so a caller has to check the range.
  const ParseCase cases[] = {{"一", 1, 2}, {"五歩", 5, 2}, {"九", 9, 2}, {"十", 10, 2},
                             {"ニ", 2, 2}, {"ー", 1, 2},   {"－", 1, 2}, {"零", 0, 0},
                             {"1", 0, 0},  {"", 0, 0}};
  for (const auto& c : cases) {
    std::string text = Utf8ToCp932(c.text);
    const char* rest = nullptr;
    EXPECT_EQ(ParseRankNumeral(text.c_str(), &rest), c.value) << c.text;
    EXPECT_EQ(rest - text.c_str(), c.consumed) << c.text;
  }
}

TEST(Vocabulary, ParseFileDigit) {
  const ParseCase cases[] = {{"１", 1, 2}, {"７六", 7, 2}, {"９", 9, 2},
                             {"０", 0, 0}, {"7", 0, 0},    {"", 0, 0}};
  for (const auto& c : cases) {
    std::string text = Utf8ToCp932(c.text);
    const char* rest = nullptr;
    EXPECT_EQ(ParseFileDigit(text.c_str(), &rest), c.value) << c.text;
    EXPECT_EQ(rest - text.c_str(), c.consumed) << c.text;
  }
}

TEST(Vocabulary, ParseForeignEndWord) {
  // NoEndCode means the word was recognised but has no code of its own; -1 means it is not one of
  // these words. 投了 gives -1 here because ParseEndWord handles it.
  struct Case {
    const char* text;
    int code;
  } cases[] = {
      {"Time-up   ( 0:0/)", TimeLoss},
      {"反則勝ち", NoEndCode},
      {"反則負け", NoEndCode},
      {"入玉勝ち", NoEndCode},
      {"宣言勝ち", NoEndCode},
      {"投了", -1},
      {"７六歩(77)", -1},
      {"Time", -1},
      {"", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseForeignEndWord(Utf8ToCp932(c.text).c_str()), c.code) << c.text;
}

TEST(Vocabulary, ParseEndWord) {
  // In a closing line a win reads as 0 whoever won, even by 入玉勝ち, although that word alone gives
  // -1. まで without a result is no end.
  struct Case {
    const char* text;
    int code;
  } cases[] = {
      {"投了", 0},
      {"投　了", 0},
      {"中断", 1},
      {"封じ手", 1},
      {"持将棋", 5},
      {"詰", 6},
      {"詰み", 6},
      {"千日手", 7},
      {"切れ負け", 9},
      {"入玉勝ち", -1},
      {"まで94手で後手の勝ち", 0},
      {"まで10手で入玉勝ち", 0},
      {"まで80手で持将棋", 5},
      {"まで51手で詰み", 6},
      {"まで60手で千日手", 7},
      {"まで12手で中断", 1},
      {"まで", -1},
      {"７六歩", -1},
      {"", -1},
  };
  for (const auto& c : cases) {
    std::string text = Utf8ToCp932(c.text);
    EXPECT_EQ(ParseEndWord(text.c_str()), c.code) << c.text;
  }
  std::string closing = Sj("まで94手で後手の勝ち");
  const char* rest = nullptr;
  ParseEndWord(closing.c_str(), &rest);
  // A closing line is taken whole, whereas 投了 takes its 4 bytes and leaves the blank and the
  // times.
  EXPECT_EQ(*rest, '\0');
  std::string word = Sj("投了 ( 0:01/00:00:05)");
  ParseEndWord(word.c_str(), &rest);
  EXPECT_EQ(rest - word.c_str(), 4);
}

}  // namespace
}  // namespace tovu
