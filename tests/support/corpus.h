// The shared corpus in tests: skipping (or, with $CI set, failing) a test
// when it is missing, and its truth table, what independent readers give
// for each file.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/corpus_dir.h"

// At the top of a test that reads the corpus.
#define TOVU_REQUIRE_CORPUS()                                                               \
  do {                                                                                      \
    if (!::tovu::testing::CorpusPresent()) {                                                \
      if (::tovu::testing::CorpusRequired())                                                \
        FAIL() << ::tovu::testing::CorpusMissingText() << "; CI is set, so it is required"; \
      GTEST_SKIP() << ::tovu::testing::CorpusMissingText();                                 \
    }                                                                                       \
  } while (false)

namespace tovu::testing {

// One row of truth.tsv; empty fields where the independent readers gave
// nothing.
struct TruthRow {
  std::string moves, finalSfen, end, initialSfen;
};

// The fields of a tab-separated line (a final tab gives an empty last field).
inline std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// truth.tsv by file name ("csa/csa001.csa").
inline std::map<std::string, TruthRow> LoadTruth() {
  std::map<std::string, TruthRow> rows;
  std::ifstream in(CorpusDir() + "/truth.tsv");
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    std::vector<std::string> f = SplitTabs(line);
    f.resize(5);
    rows[f[0]] = {f[1], f[2], f[3], f[4]};
  }
  return rows;
}

}  // namespace tovu::testing
