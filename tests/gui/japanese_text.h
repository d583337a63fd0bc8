// Whether a shown text still has Japanese in it: kana, kanji, the CJK
// punctuation (、。「」 and the full-width blank) and the full- and
// half-width forms (Ａ, （, ｶﾀｶﾅ). The geta mark 〓, which stands for a
// character a record could not hold, is a symbol of the records, not a word.
#pragma once

#include <QString>

namespace tovu::testing {

inline bool IsJapaneseCharacter(char32_t c) {
  if (c == U'\u3013') return false;
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

inline bool HasJapanese(const QString& text) {
  for (const char32_t c : text.toUcs4())
    if (IsJapaneseCharacter(c)) return true;
  return false;
}

}  // namespace tovu::testing
