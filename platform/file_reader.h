// Reading a whole file into memory, up to a size no record comes near, and
// saying with the system's own words why a file cannot be read. Only regular
// files are read: a named pipe or a device would block the program or never
// end.
#pragma once

#include <cstddef>
#include <string>

namespace tovu {

// The largest input read. A record of 2,000 moves with 300 full comments is
// well under a megabyte; a file beyond this is no record, and reading it
// whole would only exhaust the memory.
inline constexpr std::size_t MaxInputBytes = std::size_t{64} << 20;

// Whether a pipe is read besides regular files. Only tovu-cli reads one:
// its standard input (/dev/stdin) given as the file, or a named pipe that
// already has data; the program itself never waits on one.
enum class Pipes { Refused, Accepted };

struct ReadRules {
  std::size_t maxBytes = MaxInputBytes;
  Pipes pipes = Pipes::Refused;
};

// How a read ended.
enum class ReadOutcome {
  Read,        // the whole file is in `bytes`
  CannotOpen,  // no such file, no permission, a folder, ...: the system's reason
  NotAFile,    // a named pipe, device or socket, refused without waiting on it
  TooLarge,    // more than the rules allow
  Failed,      // a read failed, or the memory ran out
};

// The whole file as bytes. Anything but a Read leaves `bytes` empty and
// gives in `reason`, when given, why (CP932): the system's text (no such
// file, is a directory, permission denied, too many levels of symbolic
// links, ...), that the file is a pipe or a device, or that it is too large.
// Opening never blocks: the file is opened without waiting and looked at
// before a byte is read. `nameIsLink`, when given, tells whether `path`
// itself named a symbolic link when it was looked at (false when it could
// not be looked at).
ReadOutcome ReadInputFile(const std::string& path, std::string& bytes, std::string* reason,
                          ReadRules rules = {}, bool* nameIsLink = nullptr);

// ReadInputFile with the usual rules: true when the file was read.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* reason = nullptr,
                   Pipes pipes = Pipes::Refused);

// The first `count` bytes of a regular file (all of a shorter one), with
// the same checks as ReadInputFile.
bool ReadFileStart(const std::string& path, std::size_t count, std::string& bytes,
                   std::string* reason = nullptr);

// The system's text for an errno value, as CP932.
std::string SystemErrorText(int error);

// Why a file of mode `mode` that is no regular file or folder is refused
// (CP932): "名前付きパイプは読み込めません。" and the like, or with
// `writing` "…には書き込めません。". Empty for a regular file or a folder.
std::string NotAFileText(unsigned mode, bool writing);

}  // namespace tovu
