// Opening a record file with the reader its extension selects: the CSA
// reader for ".csa", the text record reader for everything else (TOV, TO2,
// board texts, KIF and KI2 records).
#pragma once

#include <string>

#include "formats/read_notes.h"
#include "model/game.h"

namespace tovu {

// True when `path` names a CSA record (extension compared without case).
bool IsCsaPath(const std::string& path);

// Reads the file into `game`: 0, 1 with `errorText` (what was read before
// the error stays), or -1 when the file cannot be read (nothing changed;
// `errorText` gives the system's reason, or that the file is too large).
// Memory running out while reading gives 1 with the system's reason.
// UTF-8 files are converted to CP932 first; LF and CR LF both end lines.
// `rotated`, when given, receives the text record's 盤面回転 flag (false
// for CSA records); `notes`, when given, what the reader cut or passed over.
int OpenRecordFile(Game& game, const std::string& path, std::string& errorText,
                   bool* rotated = nullptr, ReadNotes* notes = nullptr);

}  // namespace tovu
