#include "formats/record_open.h"

#if __has_include("formats/csa_reader.h")
#include "formats/csa_reader.h"
#define TOVU_HAVE_CSA_READER 1
#endif
#include "formats/file_writer.h"
#include "formats/record_reader.h"
#include "model/text.h"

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

int OpenRecordFile(Game& game, const std::string& path, std::string& errorText) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return -1;
  std::string text = FileTextToCp932(bytes);
#ifdef TOVU_HAVE_CSA_READER
  if (IsCsaPath(path)) return ReadCsaText(game, text, errorText);
#endif
  return ReadRecordText(game, text, errorText);
}

}  // namespace tovu
