// Where the shared corpus of records written by other programs lies, for
// tests and benchmarks alike: $TOVU_CORPUS_DIR when set, else the folder the
// build was configured with (../shared/corpus beside the project).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tovu::testing {

inline std::string CorpusDir() {
  const char* env = std::getenv("TOVU_CORPUS_DIR");
  return env != nullptr && *env != '\0' ? std::string(env) : std::string(TOVU_CORPUS_DIR);
}

// True when the corpus folder holds its truth table.
inline bool CorpusPresent() {
  std::error_code error;
  return std::filesystem::is_regular_file(CorpusDir() + "/truth.tsv", error);
}

// A continuous-integration run ($CI set) must have the corpus: there its
// absence fails instead of skipping.
inline bool CorpusRequired() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0';
}

inline std::string CorpusMissingText() {
  return "corpus not found at " + CorpusDir() +
         " (set TOVU_CORPUS_DIR to the folder that holds truth.tsv)";
}

}  // namespace tovu::testing
