#include "formats/record_open.h"

#include <cerrno>
#include <new>

#include "formats/csa_reader.h"
#include "formats/jkf.h"
#include "formats/record_reader.h"
#include "model/text.h"
#include "platform/file_reader.h"
#include "platform/save_temporaries.h"

namespace tovu {

namespace {

// The extension of `path` in lower case, or "".
std::string LowerExtension(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot + 1);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

OpenResult ReadJkfBytes(Game& game, std::string_view bytes, std::string& errorText,
                        ReadNotes* notes) {
  // A byte-order mark is no part of the JSON.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return ReadJkfText(game, bytes, errorText, notes);
}

}  // namespace

bool IsCsaPath(const std::string& path) {
  return LowerExtension(path) == "csa";
}

bool IsJkfPath(const std::string& path) {
  const std::string ext = LowerExtension(path);
  return ext == "jkf" || ext == "json";
}

namespace {
// The file is read here, once, whatever its format: the read also tells
// whether its name is a link, which the look for a leftover copy needs.
OpenResult ReadFile(Game& game, const std::string& path, std::string& errorText, ReadNotes* notes,
                    Pipes pipes, bool& nameIsLink) {
  try {
    const bool csa = IsCsaPath(path);
    const bool jkf = !csa && IsJkfPath(path);
    if (csa || jkf) game.view.rotated = false;
    std::string bytes;
    std::string reason;
    if (ReadInputFile(path, bytes, &reason, {MaxInputBytes, pipes}, &nameIsLink) !=
        ReadOutcome::Read)
      return CannotRead(reason, errorText, notes);
    if (csa) return ReadCsaFileBytes(game, bytes, errorText, notes);
    if (jkf) return ReadJkfBytes(game, bytes, errorText, notes);
    return ReadRecordFileBytes(game, bytes, path, errorText, notes);
  } catch (const std::bad_alloc&) {
    // The input is at most MaxInputBytes, but the memory may still run out:
    // the reading stops with the system's reason instead of ending the program.
    errorText = SystemErrorText(ENOMEM);
    if (notes != nullptr) notes->stopReason = errorText;
    return OpenedWithError;
  }
}
}  // namespace

OpenResult OpenRecordFile(Game& game, const std::string& path, std::string& errorText,
                          ReadNotes* notes, Pipes pipes) {
  bool nameIsLink = true;  // until the read has looked at the name
  const OpenResult result = ReadFile(game, path, errorText, notes, pipes, nameIsLink);
  // A save killed while it wrote the file in place leaves the file cut and
  // its whole new text beside it: the user is told where that is.
  const std::string copy = nameIsLink ? LeftoverSaveCopy(path) : LeftoverSaveCopyOfFile(path);
  if (!copy.empty()) {
    WarnOfLeftoverCopy(game.ui(), copy);
    if (notes != nullptr) notes->leftoverCopy = copy;
  }
  return result;
}

}  // namespace tovu
