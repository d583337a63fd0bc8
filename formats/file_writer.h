// Writing a text file safely: the text is built in memory, written to a
// temporary file in the target's folder and renamed over the target only when
// every byte was written, so a failed write never leaves a half-written file.
#pragma once

#include <string>
#include <string_view>

namespace tovu {

// Results of the writers: 0 written, 1 cannot create, 2 a write failed.
enum WriteResult : int { WriteOk = 0, WriteCannotCreate = 1, WriteFailed = 2 };

// Replaces `path` with `bytes` (already CP932 with CR LF line ends). A
// symbolic link is followed; a device is written in place.
// 1 when the temporary file cannot be created, 2 when writing or renaming
// fails; the old file is then left as it was.
int WriteFileAtomically(const std::string& path, std::string_view bytes);

// Appends `bytes` to `path` in one write (creating it when missing).
int AppendToFile(const std::string& path, std::string_view bytes);

// "\n" line ends turned into "\r\n" (an existing "\r\n" is kept).
std::string ToCrLf(std::string_view text);

}  // namespace tovu
