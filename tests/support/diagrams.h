// Board diagrams (UTF-8 text) that reader, writer and clipboard tests share.
#pragma once

#include <string>

namespace tovu::testing {

// The nine rows of the even setup as a diagram writes them.
inline constexpr char kEvenSetupRows[] =
    "|v香v桂v銀v金v玉v金v銀v桂v香|一\n"
    "| ・v飛 ・ ・ ・ ・ ・v角 ・|二\n"
    "|v歩v歩v歩v歩v歩v歩v歩v歩v歩|三\n"
    "| ・ ・ ・ ・ ・ ・ ・ ・ ・|四\n"
    "| ・ ・ ・ ・ ・ ・ ・ ・ ・|五\n"
    "| ・ ・ ・ ・ ・ ・ ・ ・ ・|六\n"
    "| 歩 歩 歩 歩 歩 歩 歩 歩 歩|七\n"
    "| ・ 角 ・ ・ ・ ・ ・ 飛 ・|八\n"
    "| 香 桂 銀 金 玉 金 銀 桂 香|九\n";

// The same rows under the file numbers and between the frame lines, without
// hand lines.
inline std::string EvenSetupBoard() {
  return std::string(
             "  ９ ８ ７ ６ ５ ４ ３ ２ １\n"
             "+---------------------------+\n") +
         kEvenSetupRows + "+---------------------------+\n";
}

}  // namespace tovu::testing
