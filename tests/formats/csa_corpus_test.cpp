// Every CSA record of the shared corpus read with the CSA reader: it must
// open, and its moves and final position must agree with what independent
// readers give (truth.tsv), except where a reason is written below.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "formats/csa_reader.h"
#include "support/corpus.h"
#include "support/final_position.h"

namespace tovu {
namespace {

namespace fs = std::filesystem;

// The end entry we store for the ends truth.tsv names; -1 for none. A win
// by declaration (%KACHI) has no end code in our records.
int EndCodeFor(const std::string& end) {
  static const std::map<std::string, int> codes = {
      {"", -1},
      {"resign", Resign},
      {"interrupt", Suspend},
      {"impass", Impasse},
      {"mate", Mated},
      {"repetition_draw", Repetition},
      {"timeout", TimeLoss},
      {"enteringOfKing", -1},
  };
  auto it = codes.find(end);
  return it == codes.end() ? -2 : it->second;
}

int StoredEndCode(const GameRecord& record) {
  int n = record.recordLength;
  return n > 0 && IsEndMarker(record.entries[n].to) ? record.entries[n].to : -1;
}

// Files where our reader rightly gives something else than truth.tsv.
struct Difference {
  const char* file;
  int moves;    // what we read
  int endCode;  // the end entry we store
  const char* reason;
};
const Difference kDifferences[] = {
    // Neither independent reader took the file: its empty cells end in "."
    // after the ninth file ("P2 * -HI ... *."). We read the rows as empty
    // squares and the whole game, up to its %JISHOGI (持将棋).
    {"csa/csa007_002.csa", 258, Impasse, "rows with a stray '.' after the last cell"},
};

TEST(CsaCorpus, EveryRecordOpensAndReachesItsPosition) {
  TOVU_REQUIRE_CORPUS();
  const fs::path dir = fs::path(testing::CorpusDir()) / "csa";
  ASSERT_TRUE(fs::is_directory(dir));
  const std::map<std::string, testing::TruthRow> truth = testing::LoadTruth();
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".csa") continue;
    ++files;
    const std::string key = "csa/" + entry.path().filename().string();
    Game game;
    std::string error;
    int result = ReadCsaFile(game, entry.path().string(), error);
    EXPECT_EQ(result, 0) << key << ": " << error;

    const Difference* diff = nullptr;
    for (const Difference& d : kDifferences)
      if (key == d.file) diff = &d;
    if (diff != nullptr) {
      EXPECT_EQ(testing::MovesPlayed(game.record), diff->moves)
          << key << " (" << diff->reason << ")";
      const GameRecord& r = game.record;
      EXPECT_EQ(r.entries[r.recordLength].to, diff->endCode) << key;
      continue;
    }
    auto it = truth.find(key);
    ASSERT_NE(it, truth.end()) << key << " has no row in truth.tsv";
    EXPECT_EQ(std::to_string(testing::MovesPlayed(game.record)), it->second.moves) << key;
    EXPECT_EQ(testing::FinalSfen(game), it->second.finalSfen) << key;
    EXPECT_EQ(StoredEndCode(game.record), EndCodeFor(it->second.end))
        << key << " ends with " << it->second.end;
  }
  EXPECT_GE(files, 30);
}

}  // namespace
}  // namespace tovu
