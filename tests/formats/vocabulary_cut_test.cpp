// Recognisers on texts that end inside a word: a lead byte alone, or 成
// with half of the next character, is no word.
#include <gtest/gtest.h>

#include <string>

#include "formats/vocabulary.h"
#include "model/record.h"
#include "model/text.h"

namespace tovu {
namespace {

TEST(VocabularyCut, HalfACharacterIsNoWord) {
  using Parser = int (*)(const char*, const char**);
  const struct {
    const char* word;  // a word the parser takes whole
    Parser parse;
  } cases[] = {
      {"歩", ParsePieceName},   {"龍", ParsePieceName},   {"成香", ParsePieceName},
      {"成銀", ParsePieceName}, {"九", ParseRankNumeral}, {"ー", ParseRankNumeral},
      {"１", ParseFileDigit},   {"９", ParseFileDigit},
  };
  for (const auto& c : cases) {
    std::string word = Utf8ToCp932(c.word);
    const char* rest = nullptr;
    EXPECT_NE(c.parse(word.c_str(), &rest), 0) << c.word;
    EXPECT_EQ(rest, word.c_str() + word.size()) << c.word;
    // The same word cut before its last byte.
    std::string cut = word.substr(0, word.size() - 1);
    EXPECT_EQ(c.parse(cut.c_str(), &rest), 0) << c.word;
    EXPECT_EQ(rest, cut.c_str()) << c.word;
  }
}

TEST(VocabularyCut, EndWordCutIsNone) {
  for (const char* word : {"投了", "中断", "千日手", "切れ負け"}) {
    std::string cut = Utf8ToCp932(word);
    cut.pop_back();
    const char* rest = nullptr;
    EXPECT_EQ(ParseEndWord(cut.c_str(), &rest), -1) << word;
    EXPECT_EQ(rest, cut.c_str()) << word;
  }
  // 詰 alone is a word of its own, so a cut 詰み still reads as 詰.
  std::string mated = Utf8ToCp932("詰み");
  mated.pop_back();
  const char* rest = nullptr;
  EXPECT_EQ(ParseEndWord(mated.c_str(), &rest), Mated);
  EXPECT_EQ(rest, mated.c_str() + 2);
}

}  // namespace
}  // namespace tovu
