// A fresh folder of its own for each test, so tests that run at the same
// time never share files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tovu::testing {

inline std::filesystem::path MakeTempDir(const std::string& prefix) {
  std::string name = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
  if (::mkdtemp(name.data()) == nullptr) return {};
  return name;
}

// A fresh folder, removed with all it holds when the object goes (or
// earlier by Remove). Test fixtures keep one as a member.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix) : path_(MakeTempDir(prefix)) {}
  ~TempDir() { Remove(); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // False when the folder could not be made.
  bool Made() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }
  // The folder's name, and the same with a closing "/".
  std::string Name() const { return path_.string(); }
  std::string Slash() const { return path_.string() + "/"; }

  // Removes the folder now; false when that fails.
  bool Remove() {
    if (path_.empty()) return true;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) return false;
    path_.clear();
    return true;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tovu::testing
