#include "formats/export_template.h"

#include <algorithm>

#include "formats/file_writer.h"
#include "model/text.h"

namespace tovu {

std::size_t InsertTemplateFile(const std::string& tpl, std::size_t start, bool clipboard,
                               UiPort* ui, std::string& out) {
  std::size_t close = tpl.find('"', std::min(start, tpl.size()));
  const std::size_t end = close == std::string::npos ? tpl.size() : close;
  const std::size_t next = close == std::string::npos ? (tpl.empty() ? 0 : tpl.size() - 1) : close;
  const std::string name = tpl.substr(std::min(start, end), end - std::min(start, end));
  const std::size_t nameLimit = clipboard ? 200 : 511;
  std::string bytes;
  // File names in templates are CP932; the file system's are UTF-8.
  if (name.empty() || name.size() > nameLimit || !ReadWholeFile(Cp932ToUtf8(name), bytes)) {
    if (clipboard && ui != nullptr) ui->WarningSound();
    return next;
  }
  // The clipboard takes at most 4,095 bytes, never half a character.
  if (clipboard && bytes.size() > 4095) bytes.resize(FitBytes(bytes, 4095));
  out += ToCrLf(bytes);
  return next;
}

void ReportUnknownCode(UiPort& ui, const std::string& tpl, std::size_t at,
                       const std::string& caption) {
  std::string code(1, tpl[at]);
  if (IsLeadByte(static_cast<unsigned char>(tpl[at])) && at + 1 < tpl.size()) code += tpl[at + 1];
  ErrorBox(ui, "%" + code + Sj(" は、使用できません。"), caption);
}

}  // namespace tovu
