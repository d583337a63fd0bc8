#include "formats/analysis_comment.h"

#include <charconv>

#include "model/text.h"

namespace tovu {
namespace {

// `line` after its marker ("#", or one or two "*") and `key`; false when
// it does not start so.
bool TakeKey(std::string_view line, const std::string& key, std::string_view& rest) {
  std::size_t at = 0;
  if (!line.empty() && line[0] == '#') {
    at = 1;
  } else {
    while (at < line.size() && at < 2 && line[at] == '*') ++at;
    if (at == 0) return false;
  }
  if (line.substr(at, key.size()) != key) return false;
  rest = line.substr(at + key.size());
  return true;
}

bool ReadWhole(std::string_view text, int& value) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// "先手勝ち", "後手勝ち:8手"; false for anything else.
bool ReadMate(std::string_view text, CommentEvaluation& e) {
  const std::string& black = Sj("先手勝ち");
  const std::string& white = Sj("後手勝ち");
  int sign = 0;
  if (text.substr(0, black.size()) == black) {
    sign = 1;
    text.remove_prefix(black.size());
  } else if (text.substr(0, white.size()) == white) {
    sign = -1;
    text.remove_prefix(white.size());
  } else {
    return false;
  }
  int plies = 0;
  if (!text.empty()) {
    const std::string& unit = Sj("手");
    if (text[0] != ':' || text.size() < 1 + unit.size() ||
        text.substr(text.size() - unit.size()) != unit ||
        !ReadWhole(text.substr(1, text.size() - 1 - unit.size()), plies) || plies < 0)
      return false;
  }
  e.kind = CommentEvaluation::Mate;
  e.mateSign = sign;
  e.matePlies = plies;
  return true;
}

}  // namespace

CommentEvaluation ReadCommentEvaluation(std::string_view comment) {
  CommentEvaluation found;
  std::size_t start = 0;
  while (start < comment.size()) {
    std::size_t end = comment.find('\n', start);
    if (end == std::string_view::npos) end = comment.size();
    std::string_view line = comment.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest;
    CommentEvaluation e;
    if (TakeKey(line, Sj("評価値="), rest)) {
      if (!ReadWhole(rest, e.cp)) continue;
      e.kind = CommentEvaluation::Centipawns;
    } else if (!TakeKey(line, Sj("詰み="), rest) || !ReadMate(rest, e)) {
      continue;
    }
    found = e;
  }
  return found;
}

const std::string& MistakeLine() {
  static const std::string line = Sj("#悪手") + "\n";
  return line;
}

bool CommentMarksMistake(std::string_view comment) {
  const std::string_view key(MistakeLine().data(), MistakeLine().size() - 1);
  std::size_t start = 0;
  while (start < comment.size()) {
    std::size_t end = comment.find('\n', start);
    if (end == std::string_view::npos) end = comment.size();
    std::string_view line = comment.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == key) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace tovu
