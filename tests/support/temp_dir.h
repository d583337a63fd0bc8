// A fresh folder of its own for each test, so tests that run at the same
// time never share files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace tovu::testing {

inline std::filesystem::path MakeTempDir(const std::string& prefix) {
  std::string name = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
  if (::mkdtemp(name.data()) == nullptr) return {};
  return name;
}

}  // namespace tovu::testing
