// The program's own texts that the core builds with variable parts (file
// names, numbers, reasons, move texts) or shows in message boxes and the
// status bar, as templates: "%1" … "%9" stand for the parts, numbered in
// the order they stand in the Japanese text. The core keeps building its
// messages as it always has; a window that shows them in another language
// finds the template a text was made from, translates the template and
// fills in the parts. The catalogue is also the list the translation is
// checked against.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovu {

// Every template and fixed message (CP932), grouped by where it is shown.
const std::vector<std::string>& ShownMessageTemplates();

// The parts of `text` when it reads as `pattern` (CP932; each placeholder
// stands for at least one character and never for a line break), indexed
// from 0 for %1; nothing when it does not. Parts begin and end on
// character boundaries.
std::optional<std::vector<std::string>> MatchTemplate(std::string_view text,
                                                      std::string_view pattern);

struct TemplateMatch {
  const std::string* pattern = nullptr;  // an entry of ShownMessageTemplates
  std::vector<std::string> parts;
  // The parts are the program's own words (a side, a handicap, a reason, the
  // name of a record not yet saved), shown translated; otherwise they are
  // content (file names, players' names, moves, numbers), shown as they are.
  bool partsAreWords = false;
};

// The catalogue's template with placeholders that `text` reads as; of
// several, the one with the most fixed bytes (the most particular).
std::optional<TemplateMatch> MatchShownMessage(std::string_view text);

}  // namespace tovu
