// Japanese text in the core: every text is held as code page 932 (Shift-JIS)
// bytes, because the record formats count widths and limits in those bytes.
// Source files are UTF-8; Japanese literals go through Sj(), which converts
// each literal once and keeps the result.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovu {

// The replacement for a character CP932 lacks: 〓 (0x81AC).
inline constexpr char kGetaMark[] = "\x81\xAC";

// True for the first byte of a two-byte CP932 character.
constexpr bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// UTF-8 to CP932. Characters CP932 lacks (and malformed UTF-8) become 〓;
// `lossy`, when given, tells whether that happened.
std::string Utf8ToCp932(std::string_view utf8, bool* lossy = nullptr);

// CP932 to UTF-8. A byte sequence that is not CP932 becomes U+3013 (〓).
std::string Cp932ToUtf8(std::string_view cp932);

// True when the bytes are valid UTF-8 (ASCII included).
bool IsValidUtf8(std::string_view bytes);

// The text of a file as the core keeps it: a UTF-8 BOM, or valid UTF-8 with
// non-ASCII bytes, is converted to CP932; anything else is taken as CP932.
// `unreadable`, when given, receives the number of characters that became
// 〓 (malformed UTF-8 after a BOM, characters CP932 lacks).
std::string FileTextToCp932(std::string_view bytes, int* unreadable = nullptr);

// The number of bytes of `text` that fit in `n` bytes without splitting a
// two-byte character (and without passing a terminating zero).
std::size_t FitBytes(std::string_view text, std::size_t n);

// `text` cut to at most `n` bytes without splitting a character.
inline std::string CutToBytes(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, FitBytes(text, n)));
}

}  // namespace tovu

// A Japanese literal written in UTF-8 in the source, as CP932 bytes. The
// conversion runs once per literal; later uses return the same string.
#define Sj(utf8_literal)                                                    \
  ([]() -> const std::string& {                                             \
    static const std::string converted = ::tovu::Utf8ToCp932(utf8_literal); \
    return converted;                                                       \
  }())
