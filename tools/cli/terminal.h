// Text on the terminal: the core's CP932 texts converted for output.
#pragma once

#include <string>
#include <string_view>

namespace tovu::cli {

// Whether the locale (LC_CTYPE from the environment) uses UTF-8.
bool LocaleIsUtf8();

// A message for the user, always UTF-8.
std::string Message(std::string_view cp932);

// Text in the terminal's encoding: UTF-8 when the locale is UTF-8, the CP932
// bytes unchanged otherwise (a Shift-JIS terminal).
std::string ForTerminal(std::string_view cp932, bool utf8Locale);

}  // namespace tovu::cli
