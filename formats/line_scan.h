// The few scanf conversions the record readers apply to a line ("%d", "%Nd",
// "%s", "%Nc" and the skipping of white space), on zero-terminated text and
// without the C library's cost per call. Each returns the position behind
// what it read, or nullptr when the conversion fails.
#pragma once

#include <cstring>
#include <string_view>

namespace tovu::scan {

// True when `p` begins with the bytes of `word`, as strncmp compares them
// (a zero byte in both ends the comparison). Compared here byte by byte: the
// words are a few bytes long and most differ in their first byte, where the
// call to strncmp cost more than the comparison.
inline bool StartsWith(const char* p, std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (p[i] != word[i]) return false;
    if (p[i] == '\0') return true;
  }
  return true;
}

constexpr bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline const char* SkipSpaces(const char* p) {
  while (IsSpace(*p)) ++p;
  return p;
}

// "%d", or "%Nd" with a width N > 0: white space, an optional sign, digits.
// Values beyond a million are held at a million, which no caller accepts.
inline const char* ScanInt(const char* p, int width, int& value) {
  p = SkipSpaces(p);
  int left = width > 0 ? width : 1 << 30;
  bool negative = false;
  if ((*p == '-' || *p == '+') && left > 0) {
    negative = *p == '-';
    ++p;
    --left;
  }
  if (left == 0 || *p < '0' || *p > '9') return nullptr;
  int v = 0;
  while (left > 0 && *p >= '0' && *p <= '9') {
    if (v < 1'000'000) v = v * 10 + (*p - '0');
    if (v > 1'000'000) v = 1'000'000;
    ++p;
    --left;
  }
  value = negative ? -v : v;
  return p;
}

// "%s", or "%Ns" with a width N > 0: white space, then a word.
inline const char* ScanWord(const char* p, int width, std::string_view& word) {
  p = SkipSpaces(p);
  const char* begin = p;
  int left = width > 0 ? width : 1 << 30;
  while (*p != '\0' && !IsSpace(*p) && left > 0) {
    ++p;
    --left;
  }
  if (p == begin) return nullptr;
  word = std::string_view(begin, static_cast<std::size_t>(p - begin));
  return p;
}

// "%Nc": exactly N bytes, white space included.
inline const char* ScanBytes(const char* p, int n, std::string_view& bytes) {
  for (int i = 0; i < n; ++i)
    if (p[i] == '\0') return nullptr;
  bytes = std::string_view(p, static_cast<std::size_t>(n));
  return p + n;
}

}  // namespace tovu::scan
