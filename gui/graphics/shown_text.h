// The program's own texts as the window shows them. The core keeps its
// texts in Japanese (CP932); the window translates them here, at its edge,
// into the display language. Record content (names, comments, moves as the
// file spells them) is not the program's text and goes through FromCp932.
#pragma once

#include <QString>
#include <string_view>

namespace tovu {

// A text of the core, in the display language (unchanged in Japanese): the
// text's own translation; a menu text's label before the tab, the shortcut
// kept; a text the core built from one of ShownMessageTemplates, its
// template translated with the parts filled in (translated where they are
// the program's words, kept as they are where they are content); a
// text of several lines, line by line. A text with none of these is shown
// as it is.
QString ShownText(std::string_view cp932);

// A text that mixes the program's words with content (a printed page's
// items): only what was built from a template of ShownMessageTemplates is
// shown translated, so that a comment or a title that happens to spell one
// of the program's words stays as written.
QString ShownBuiltText(std::string_view cp932);

// Whether `cp932` has a translation of its own in the display language.
bool HasOwnTranslation(std::string_view cp932);

// The translation context of the core's texts in tovu_en.ts.
inline constexpr char kCoreTextContext[] = "tovu";

}  // namespace tovu
