#include "app/display_language.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

struct LocaleCase {
  const char* language;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  DisplayLanguage expected;
};

TEST(DisplayLanguageTest, FollowsTheLocaleAsGettextReadsIt) {
  const LocaleCase cases[] = {
      {"", "", "", "", DisplayLanguage::Japanese},  // nothing set: the first look
      {"", "", "", "C.UTF-8", DisplayLanguage::Japanese},
      {"", "", "", "POSIX", DisplayLanguage::Japanese},
      {"", "", "", "ja_JP.UTF-8", DisplayLanguage::Japanese},
      {"", "", "", "en_US.UTF-8", DisplayLanguage::English},
      {"", "", "", "de_DE.UTF-8", DisplayLanguage::English},  // the one translation there is
      {"", "ja_JP.UTF-8", "", "en_US.UTF-8", DisplayLanguage::Japanese},  // LC_ALL first
      {"", "", "en_GB.UTF-8", "ja_JP.UTF-8", DisplayLanguage::English},
      {"ja:en", "", "", "en_US.UTF-8", DisplayLanguage::Japanese},  // LANGUAGE's first entry
      {"en_GB:ja", "", "", "ja_JP.UTF-8", DisplayLanguage::English},
      {"en", "", "", "C", DisplayLanguage::Japanese},  // LANGUAGE is ignored under C
  };
  for (const LocaleCase& c : cases)
    EXPECT_EQ(ChooseDisplayLanguage(std::nullopt, c.language, c.lcAll, c.lcMessages, c.lang),
              c.expected)
        << c.language << " | " << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
}

TEST(DisplayLanguageTest, TheUsersChoiceOverridesTheLocale) {
  EXPECT_EQ(ChooseDisplayLanguage(DisplayLanguage::English, "", "", "", "ja_JP.UTF-8"),
            DisplayLanguage::English);
  EXPECT_EQ(ChooseDisplayLanguage(DisplayLanguage::Japanese, "", "", "", "en_US.UTF-8"),
            DisplayLanguage::Japanese);
}

TEST(DisplayLanguageTest, CodesReadBackAndUnknownOnesAreNoChoice) {
  for (DisplayLanguage l : {DisplayLanguage::Japanese, DisplayLanguage::English})
    EXPECT_EQ(LanguageFromCode(LanguageCode(l)), l);
  EXPECT_EQ(LanguageFromCode("fr"), std::nullopt);
  EXPECT_EQ(LanguageFromCode(""), std::nullopt);
}

}  // namespace
}  // namespace tovu
