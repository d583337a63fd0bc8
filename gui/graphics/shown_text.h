// The program's own texts as the window shows them. The core keeps its
// texts in Japanese (CP932); the window translates them here, at its edge,
// into the display language. Record content (names, comments, moves as the
// file spells them) is not the program's text and goes through FromCp932.
#pragma once

#include <QString>
#include <string_view>

namespace tovu {

// A text of the core, in the display language (unchanged in Japanese).
QString ShownText(std::string_view cp932);

// The translation context of the core's texts in tovu_en.ts.
inline constexpr char kCoreTextContext[] = "tovu";

}  // namespace tovu
