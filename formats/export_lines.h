// Small pieces the English, mail and clipboard texts share: the line end of
// every text they build and the comment lines of a record entry.
#pragma once

#include <string>

namespace tovu {

inline constexpr char kCrLf[] = "\r\n";

// A stored comment ("\n"-separated lines) as comment lines: "*" before each
// line, every line closed with CR LF.
inline void AppendStarredComment(const std::string& comment, std::string& out) {
  std::size_t start = 0;
  while (start < comment.size()) {
    std::size_t end = comment.find('\n', start);
    std::size_t next = end == std::string::npos ? comment.size() : end + 1;
    if (end == std::string::npos) end = comment.size();
    if (end > start && comment[end - 1] == '\r') --end;
    out += '*';
    out.append(comment, start, end - start);
    out += kCrLf;
    start = next;
  }
}

}  // namespace tovu
