#include "terminal.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "model/text.h"

namespace tovu::cli {

bool LocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

std::string Message(std::string_view cp932) {
  return Cp932ToUtf8(cp932);
}

std::string ForTerminal(std::string_view cp932, bool utf8Locale) {
  return utf8Locale ? Cp932ToUtf8(cp932) : std::string(cp932);
}

}  // namespace tovu::cli
