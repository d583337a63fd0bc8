#include "formats/record_open.h"

#include <cerrno>
#include <new>

#include "formats/csa_reader.h"
#include "shell/file_reader.h"
#include "formats/record_reader.h"

namespace tovu {

bool IsCsaPath(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string ext = path.substr(dot + 1);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == "csa";
}

int OpenRecordFile(Game& game, const std::string& path, std::string& errorText, bool* rotated,
                   ReadNotes* notes) {
  try {
    if (IsCsaPath(path)) {
      if (rotated != nullptr) *rotated = false;
      return ReadCsaFile(game, path, errorText, notes);
    }
    return ReadRecordFile(game, path, errorText, rotated, notes);
  } catch (const std::bad_alloc&) {
    // The input is at most MaxInputBytes, but the memory may still run out:
    // the reading stops with the system's reason instead of ending the program.
    errorText = SystemErrorText(ENOMEM);
    if (notes != nullptr) notes->stopReason = errorText;
    return 1;
  }
}

}  // namespace tovu
