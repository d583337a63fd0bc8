#include "platform/save_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/file_reader.h"

namespace tovu {
namespace {

constexpr const char* Suffix = ".tovu-save~";
constexpr std::size_t UniquePart = 6;  // the characters mkostemp puts in

struct PathParts {
  std::string folder;  // "" or ending in "/"
  std::string base;
};

PathParts Split(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// ".NAME.tovu-save~", the start of every temporary file's name.
std::string NamePrefix(const std::string& base) {
  constexpr std::size_t kBaseMax = 200;  // the whole name stays within NAME_MAX
  return "." + base.substr(0, kBaseMax) + Suffix;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The kept copy of `target`: ".NAME.tovu-save~".
std::string KeptCopyOf(const std::string& target) {
  const PathParts parts = Split(target);
  return parts.folder + NamePrefix(parts.base);
}

// Opens `path` without following a link or waiting, and takes its lock when
// no save holds it; -1 when it is no regular file or a save holds it.
int OpenUnheld(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    return fd;
  ::close(fd);
  return -1;
}

// The text of the file open as `fd`, from its start; false when it cannot
// be read.
bool ReadOpen(int fd, std::string& bytes) {
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

// Removes `path` when it still names the file `st` describes.
void RemoveIfStill(const std::string& path, const struct stat& st) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) == 0 && SameFile(st, named)) ::unlink(path.c_str());
}

}  // namespace

SaveTemporary::~SaveTemporary() {
  Close();
}

bool SaveTemporary::Make(const std::string& target) {
  const PathParts parts = Split(target);
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string name = parts.folder + NamePrefix(parts.base) + std::string(UniquePart, 'X');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Another save that looked before the lock was taken saw a file nobody
    // held, and may have removed it as a killed save's: then again.
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
      fd_ = fd;
      path_ = std::move(name);
      target_ = target;
      return true;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return false;
}

bool SaveTemporary::KeepAsCopy() {
  const std::string kept = KeptCopyOf(target_);
  if (::rename(path_.c_str(), kept.c_str()) != 0) return false;
  path_ = kept;
  return true;
}

bool SaveTemporary::Close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

void SaveTemporary::Remove() {
  struct stat st {};
  if (fd_ >= 0 && ::fstat(fd_, &st) == 0) RemoveIfStill(path_, st);
  Close();
}

void RemoveUnfinishedSaves(const std::string& target) {
  const PathParts parts = Split(target);
  const std::string prefix = NamePrefix(parts.base);
  DIR* dir = ::opendir(parts.folder.empty() ? "." : parts.folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() == prefix.size() + UniquePart && name.compare(0, prefix.size(), prefix) == 0)
      names.push_back(parts.folder + name);
  }
  ::closedir(dir);
  for (const std::string& name : names) {
    struct stat st {};
    const int fd = OpenUnheld(name, st);
    if (fd < 0) continue;
    // Held by the lock, the name still names the file looked at.
    RemoveIfStill(name, st);
    ::close(fd);
  }
}

std::string LeftoverSaveCopy(const std::string& path) {
  std::string target;
  if (!FollowLinks(path, target)) return "";
  return LeftoverSaveCopyOfFile(target);
}

std::string LeftoverSaveCopyOfFile(const std::string& target) {
  const std::string kept = KeptCopyOf(target);
  struct stat st {};
  const int fd = OpenUnheld(kept, st);
  if (fd < 0) return "";
  std::string copy, current;
  const bool same = ReadWholeFile(target, current) &&
                    static_cast<std::size_t>(st.st_size) == current.size() && ReadOpen(fd, copy) &&
                    copy == current;
  ::close(fd);
  return same ? "" : kept;
}

unsigned NewFileMode() {
  // The umask is read, not set: setting it to read it would race the files
  // other threads create.
  unsigned mask = 022;
  std::string status;
  if (ReadWholeFile("/proc/self/status", status)) {
    const std::string key = "\nUmask:";
    const std::string::size_type at = status.find(key);
    if (at != std::string::npos)
      mask = static_cast<unsigned>(std::strtoul(status.c_str() + at + key.size(), nullptr, 8));
  }
  return 0666u & ~mask;
}

bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
    ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size() - 1);
    if (n < 0) return false;
    std::string link(buffer.data(), static_cast<std::size_t>(n));
    std::string::size_type slash = target.rfind('/');
    if (!link.empty() && link[0] != '/' && slash != std::string::npos)
      link = target.substr(0, slash + 1) + link;
    target = link;
  }
  errno = ELOOP;
  return false;
}

}  // namespace tovu
