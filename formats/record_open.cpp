#include "formats/record_open.h"

#include "formats/csa_reader.h"
#include "formats/record_reader.h"
#include "model/text.h"
#include "shell/file_writer.h"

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

OpenResult OpenRecordFile(Game& game, const std::string& path, std::string& errorText) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return CannotOpen;
  std::string text = FileTextToCp932(bytes);
  if (IsCsaPath(path)) {
    game.view.rotated = false;
    return static_cast<OpenResult>(ReadCsaText(game, text, errorText));
  }
  return static_cast<OpenResult>(ReadRecordText(game, text, errorText));
}

}  // namespace tovu
