// The readers under hostile input: long lines, records past their limits,
// bytes no record holds. Each case checks what was read, what the user is
// told, and that nothing else changed.
#include <gtest/gtest.h>

#include <string>

#include "formats/record_reader.h"
#include "model/text.h"
#include "support/final_position.h"
#include "support/recording_ui.h"

namespace tovu {
namespace {

using testing::RecordingUi;

// A game, its recording UI and what the last read gave.
struct Reading {
  RecordingUi ui;
  Game game{ui};
  std::string error;
  int result = 0;

  int Read(const std::string& cp932) {
    result = ReadRecordText(game, cp932, error);
    return result;
  }
  int Length() const { return game.record.recordLength; }
};

// The kings step back and forth, so any number of moves is legal.
std::string KingShuttle(int moves) {
  const char* cycle[] = {"▲５八玉", "△５二玉", "▲５九玉", "△５一玉"};
  std::string text;
  for (int i = 0; i < moves; ++i) text += Utf8ToCp932(cycle[i % 4]);
  return text;
}

TEST(HostileLines, ALineOfEndWordsStopsAtTheSecondOne) {
  // About 1 MB of "▲投了": the first is stored, the second ends the line,
  // and the move after it on the same line is not read.
  std::string line;
  while (line.size() < (1u << 20)) line += Sj("▲投了");
  Reading r;
  ASSERT_EQ(r.Read(Sj("表題：終わり\n") + line + Sj("△３四歩\n")), 0) << r.error;
  ASSERT_EQ(r.Length(), 1);
  EXPECT_EQ(r.game.record.entries[1].to, Resign);
  EXPECT_EQ(Cp932ToUtf8(r.game.record.title), "終わり");

  Reading moves;
  ASSERT_EQ(moves.Read(Sj("▲７六歩▲投了▲投了△３四歩\n")), 0) << moves.error;
  ASSERT_EQ(moves.Length(), 2);
  EXPECT_EQ(moves.game.record.entries[2].to, Resign);
  EXPECT_TRUE(moves.ui.boxes.empty());
}

TEST(HostileLines, OneLineOfMovesStopsAtTheRecordLimit) {
  // 3,000 moves on one line, marked and numbered: 2,000 entries are read.
  std::string numbered;
  const char* cycle[] = {"５八玉(59)", "５二玉(51)", "５九玉(58)", "５一玉(52)"};
  for (int n = 1; n <= 3000; ++n)
    numbered += std::to_string(n) + " " + Utf8ToCp932(cycle[(n - 1) % 4]) + " ";
  for (const std::string& line : {KingShuttle(3000), numbered}) {
    Reading r;
    r.game.settings.ruleCheck = 0;
    ASSERT_EQ(r.Read(line + "\n" + Sj("先手：後の行\n")), 0) << r.error;
    EXPECT_EQ(r.Length(), MaxEntries);
    EXPECT_EQ(testing::MovesPlayed(r.game.record), MaxEntries);
    EXPECT_TRUE(r.game.record.blackName.empty());  // reading stopped at the limit
  }
}

}  // namespace
}  // namespace tovu
