#include "model/text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace tovu {
namespace {

// One conversion with iconv; characters that cannot be converted are
// replaced by `replacement` and the input advances past them.
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, std::size_t badStep, int* replaced) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 converter");
  std::string out;
  out.reserve(in.size() + in.size() / 2 + 8);
  char buffer[1024];
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  if (replaced) *replaced = 0;
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
    if (replaced) ++*replaced;
    out.append(replacement);
    std::size_t skip = badStep;
    if (badStep == 0) {
      // UTF-8 input: skip one whole character (lead byte and continuations).
      skip = 1;
      while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
    } else if (badStep == 2 && !IsLeadByte(static_cast<unsigned char>(*src))) {
      skip = 1;
    }
    if (skip > srcLeft) skip = srcLeft;
    src += skip;
    srcLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8, bool* lossy) {
  int replaced = 0;
  std::string out = Convert("CP932", "UTF-8", utf8, kGetaMark, 0, &replaced);
  if (lossy) *lossy = replaced > 0;
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xE3\x80\x93", 2, nullptr);
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len;
    unsigned int cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07u;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

std::string FileTextToCp932(std::string_view bytes, int* unreadable) {
  if (unreadable) *unreadable = 0;
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
    return Convert("CP932", "UTF-8", bytes.substr(3), kGetaMark, 0, unreadable);
  bool nonAscii = false;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      nonAscii = true;
      break;
    }
  }
  if (nonAscii && IsValidUtf8(bytes))
    return Convert("CP932", "UTF-8", bytes, kGetaMark, 0, unreadable);
  return std::string(bytes);
}

std::size_t FitBytes(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  while (i < text.size() && text[i] != '\0') {
    std::size_t w = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + w > text.size()) w = 1;  // a stray lead byte at the very end
    if (i + w > n) break;
    i += w;
  }
  return i;
}

}  // namespace tovu
