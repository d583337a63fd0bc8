#include "platform/file_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "model/text.h"

namespace tovu {
namespace {

// The file system of unnamed pipes: a shell's "|" and tovu-cli's /dev/stdin.
constexpr long PipeFsMagic = 0x50495045;
// How long a named pipe may take to bring its first bytes: a writer that
// waits in its open for a reader writes as soon as the reader comes.
constexpr int NamedPipeWaitMs = 200;

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

struct Failure {
  ReadOutcome outcome;
  std::string reason;
};

ReadOutcome Fail(std::string& bytes, std::string* reason, Failure failure) {
  bytes.clear();
  if (reason != nullptr) *reason = std::move(failure.reason);
  return failure.outcome;
}

Failure SystemFailure(ReadOutcome outcome, int error) {
  return {outcome, SystemErrorText(error)};
}

bool Blocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// Whether a pipe open as `fd` may be read: an unnamed pipe always (its
// writer was there when it was made, and ends it), a named one only when
// bytes, or the end of a writer, come at once.
bool PipeReady(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) == 0 && fs.f_type == PipeFsMagic) return true;
  struct pollfd p = {fd, POLLIN, 0};
  int n;
  do {
    n = ::poll(&p, 1, NamedPipeWaitMs);
  } while (n < 0 && errno == EINTR);
  return n > 0 && (p.revents & (POLLIN | POLLHUP)) != 0;
}

// The file `path` names, looked at by its name: links followed, as stat
// does. The name itself is looked at first, so that the caller learns
// whether it is a link without asking again; only a link takes a second look.
bool StatByName(const std::string& path, struct stat& st, bool& isLink) {
  isLink = false;
  if (::lstat(path.c_str(), &st) != 0) return false;
  isLink = S_ISLNK(st.st_mode);
  return !isLink || ::stat(path.c_str(), &st) == 0;
}

// Opens `path` for reading without ever waiting on it: a file that is not
// regular is refused (a pipe only when `pipes` accepts it and it is ready)
// before a byte is read. The descriptor (a pipe's blocking again), or -1
// with why; `isLink` tells whether the name was a link.
int OpenInput(const std::string& path, Pipes pipes, struct stat& st, Failure& failure,
              bool& isLink) {
  // A device or pipe is refused by its name first, so that it is not even
  // opened; the descriptor's own kind below is what counts.
  if (StatByName(path, st, isLink) && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) &&
      !(S_ISFIFO(st.st_mode) && pipes == Pipes::Accepted)) {
    failure = {ReadOutcome::NotAFile, NotAFileText(st.st_mode, false)};
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    failure = SystemFailure(ReadOutcome::CannotOpen, errno);
    return -1;
  }
  auto refuse = [&](Failure why) {
    ::close(fd);
    failure = std::move(why);
    return -1;
  };
  if (::fstat(fd, &st) != 0) return refuse(SystemFailure(ReadOutcome::CannotOpen, errno));
  if (S_ISDIR(st.st_mode)) return refuse(SystemFailure(ReadOutcome::CannotOpen, EISDIR));
  const bool pipe = S_ISFIFO(st.st_mode) && pipes == Pipes::Accepted;
  if (!S_ISREG(st.st_mode) && !pipe)
    return refuse({ReadOutcome::NotAFile, NotAFileText(st.st_mode, false)});
  if (pipe && !PipeReady(fd))
    return refuse({ReadOutcome::NotAFile, Sj("パイプにデータがないので読み込めません。")});
  // O_NONBLOCK has no effect on a regular file: only a pipe's reads are made
  // to wait again.
  if (pipe && !Blocking(fd)) return refuse(SystemFailure(ReadOutcome::CannotOpen, errno));
  return fd;
}

// Reads from `fd` until its end or until `data` holds `limit` bytes. The
// `size` a regular file had when it was looked at, when given, spares the
// read that would find nothing: a read of a regular file that gives less
// than asked for has met the file's end, and when that leaves `data` at the
// file's size, the whole file is in.
bool ReadUpTo(int fd, std::size_t limit, std::string& data, std::size_t size = std::string::npos) {
  char buffer[65536];
  while (data.size() < limit) {
    const std::size_t asked = std::min(sizeof buffer, limit - data.size());
    const ssize_t n = ::read(fd, buffer, asked);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    if (static_cast<std::size_t>(n) < asked && data.size() == size) break;
  }
  return true;
}

}  // namespace

std::string SystemErrorText(int error) {
  // The system's text is in the locale's encoding: ASCII, or UTF-8 under a
  // Japanese locale.
  return FileTextToCp932(std::strerror(error));
}

std::string NotAFileText(unsigned mode, bool writing) {
  if (S_ISREG(mode) || S_ISDIR(mode)) return "";
  const std::string& what = S_ISFIFO(mode)   ? Sj("パイプ")
                            : S_ISSOCK(mode) ? Sj("ソケット")
                                             : Sj("デバイス");
  return what + (writing ? Sj("には書き込めません。") : Sj("は読み込めません。"));
}

ReadOutcome ReadInputFile(const std::string& path, std::string& bytes, std::string* reason,
                          ReadRules rules, bool* nameIsLink) {
  const auto tooLarge = [&rules]() -> Failure {
    return {ReadOutcome::TooLarge,
            std::to_string(rules.maxBytes >> 20) + Sj("MBを超えるファイルは読み込めません。")};
  };
  struct stat st {};
  Failure failure;
  bool isLink = false;
  Descriptor fd(OpenInput(path, rules.pipes, st, failure, isLink));
  if (nameIsLink != nullptr) *nameIsLink = isLink;
  if (fd.get() < 0) return Fail(bytes, reason, std::move(failure));
  const bool regular = S_ISREG(st.st_mode);
  if (regular && static_cast<std::size_t>(st.st_size) > rules.maxBytes)
    return Fail(bytes, reason, tooLarge());
  std::string data;
  try {
    const std::size_t size = regular ? static_cast<std::size_t>(st.st_size) : std::string::npos;
    if (regular) data.reserve(size);
    // One byte past the limit is enough to know that the input is longer.
    if (!ReadUpTo(fd.get(), rules.maxBytes + 1, data, size))
      return Fail(bytes, reason, SystemFailure(ReadOutcome::Failed, errno));
  } catch (const std::bad_alloc&) {
    return Fail(bytes, reason, SystemFailure(ReadOutcome::Failed, ENOMEM));
  }
  if (data.size() > rules.maxBytes) return Fail(bytes, reason, tooLarge());
  bytes = std::move(data);
  return ReadOutcome::Read;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* reason, Pipes pipes) {
  return ReadInputFile(path, bytes, reason, {MaxInputBytes, pipes}) == ReadOutcome::Read;
}

bool ReadFileStart(const std::string& path, std::size_t count, std::string& bytes,
                   std::string* reason) {
  struct stat st {};
  Failure failure;
  bool isLink = false;
  Descriptor fd(OpenInput(path, Pipes::Refused, st, failure, isLink));
  if (fd.get() < 0) return Fail(bytes, reason, std::move(failure)) == ReadOutcome::Read;
  std::string data;
  if (!ReadUpTo(fd.get(), count, data))
    return Fail(bytes, reason, SystemFailure(ReadOutcome::Failed, errno)) == ReadOutcome::Read;
  bytes = std::move(data);
  return true;
}

}  // namespace tovu
