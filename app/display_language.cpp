#include "app/display_language.h"

namespace tovu {

namespace {

DisplayLanguage FromLocaleName(std::string_view name) {
  if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
      name.starts_with("ja"))
    return DisplayLanguage::Japanese;
  return DisplayLanguage::English;
}

}  // namespace

DisplayLanguage ChooseDisplayLanguage(std::optional<DisplayLanguage> chosen,
                                      std::string_view language, std::string_view lcAll,
                                      std::string_view lcMessages, std::string_view lang) {
  if (chosen) return *chosen;
  const std::string_view effective = !lcAll.empty()        ? lcAll
                                     : !lcMessages.empty() ? lcMessages
                                                           : lang;
  // LANGUAGE is a list ("en_GB:ja") whose first entry is preferred; gettext
  // ignores it under the C locale, and so do we.
  const bool cLocale =
      effective.empty() || effective == "C" || effective == "POSIX" || effective.starts_with("C.");
  if (!cLocale && !language.empty()) return FromLocaleName(language.substr(0, language.find(':')));
  return FromLocaleName(effective);
}

std::string_view LanguageCode(DisplayLanguage language) {
  return language == DisplayLanguage::English ? "en" : "ja";
}

std::optional<DisplayLanguage> LanguageFromCode(std::string_view code) {
  if (code == "ja") return DisplayLanguage::Japanese;
  if (code == "en") return DisplayLanguage::English;
  return std::nullopt;
}

}  // namespace tovu
