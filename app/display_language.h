// The language the window shows its texts in. Japanese is the program's own
// language (its texts are the core's CP932 texts as they stand); English is
// the translation laid over them at the window's edge.
#pragma once

#include <optional>
#include <string_view>

#include "model/view_state.h"

namespace tovu {

enum class DisplayLanguage { Japanese, English };

// The choice the user made (kept in the profile), if any; otherwise the
// desktop's locale decides: the first of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG that is set, as gettext reads them. Japanese for "ja…", "C" and
// "POSIX" and where nothing is set (the program's first look); English for
// any other language, since it is the only translation there is.
DisplayLanguage ChooseDisplayLanguage(std::optional<DisplayLanguage> chosen,
                                      std::string_view language, std::string_view lcAll,
                                      std::string_view lcMessages, std::string_view lang);

// The profile's spelling ("ja", "en"), and back; an unknown word reads as
// no choice.
std::string_view LanguageCode(DisplayLanguage language);
std::optional<DisplayLanguage> LanguageFromCode(std::string_view code);

// How moves and the board's coordinates are shown in `language`.
constexpr MoveNotation NotationOf(DisplayLanguage language) {
  return language == DisplayLanguage::English ? MoveNotation::English : MoveNotation::Japanese;
}

}  // namespace tovu
