// The compact move line of TO2 and KI2 records: several moves to a line,
// each after a side mark or after its number, and the closing "まで" line.
#include <string>
#include <string_view>

#include "formats/line_scan.h"
#include "formats/record_reader.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {

namespace {

int CharBytes(const char* p) {
  return IsLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0' ? 2 : 1;
}

// The next side mark in [p, end), character by character so that a trail
// byte is never taken for the start of a mark; `end` when there is none.
const char* NextSideMark(const char* p, const char* end) {
  while (p < end && *p != '\0') {
    // Every mark begins with 0x81 (▲ △ ▽) or 0xF0 (the user-defined ones).
    unsigned char c = static_cast<unsigned char>(*p);
    if ((c == 0x81 || c == 0xF0) && SideMarkLength(p) > 0) return p;
    p += CharBytes(p);
  }
  return end;
}

// Where `word` begins in [p, end), searched character by character; `end`
// if not. Most lines hold the word's bytes nowhere: one search of the bytes
// says so at once, and only a line that holds them is walked.
const char* FindWord(const char* p, const char* end, std::string_view word) {
  const std::string_view bytes(p, static_cast<std::size_t>(end - p));
  if (bytes.find(word) == std::string_view::npos) return end;
  for (; p < end; p += CharBytes(p))
    if (*p == word[0] && scan::StartsWith(p, word)) return p;
  return end;
}

const char* LineEnd(const char* p) {
  while (*p != '\0') ++p;
  return p;
}

}  // namespace

int RecordReader::ParseTo2MoveLine(const char* line) {
  const std::string& fullSpace = Sj("　");
  const std::string& closingWord = Sj("まで");
  // The line's end and its closing word are found once, not for every move
  // text, so a long line reads in time proportional to its length.
  const char* const lineEnd = LineEnd(line);
  const char* closingAt = nullptr;  // the first まで at or after p; lineEnd for none
  const char* p = line;
  for (;;) {
    int m = game_.record.recordLength;
    while (scan::StartsWith(p, fullSpace)) p += fullSpace.size();
    if (*p == '\0') return MoveNothing;

    const char* begin = nullptr;
    const char* end = nullptr;
    if (m >= 1 && (closingAt == nullptr || closingAt < p))
      closingAt = FindWord(p, lineEnd, closingWord);
    if (int mark = SideMarkLength(p); mark > 0) {
      begin = p + mark;
      end = lineEnd;
    } else if (m >= 1 && closingAt != lineEnd) {
      begin = closingAt;
      end = lineEnd;
    } else {
      // "%s %s": the number of the move, then its text.
      std::string_view number;
      std::string_view word;
      const char* q = scan::ScanWord(p, 0, number);
      if (q == nullptr || scan::ScanWord(q, 0, word) == nullptr) return MoveNothing;
      // The number is read in place: the word holds no blank, so the width
      // ends the conversion where the word ends.
      int n = 0;
      if (scan::ScanInt(number.data(), static_cast<int>(number.size()), n) == nullptr) n = 0;
      if (n != m + 1 && n != m + 2) return MoveNothing;
      begin = word.data();
      end = word.data() + word.size();
      begin += SideMarkLength(begin);
      if (begin > end) begin = end;
    }
    end = NextSideMark(begin, end);

    std::string text(begin, static_cast<std::size_t>(end - begin));
    int result = ParseMoveText(m + 1, text.c_str(), 0);
    if (result != MovePlayed && result != MoveResigned) return result;
    p = end;
  }
}

}  // namespace tovu
