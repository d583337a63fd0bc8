// Reading game records in the CSA format (the Computer Shogi Association's
// text records): names, the header lines of event, dates and opening, the
// start position, the moves with their times, and the end keywords.
#pragma once

#include <string>
#include <string_view>

#include "formats/read_notes.h"
#include "model/game.h"
#include "platform/file_reader.h"

namespace tovu {

// Replaces the record of `game` with the CSA text (CP932 bytes). Returns 0,
// or 1 when a line could not be read or played: `errorText` then says which
// ("%d手目:\"%s\"" for a move) and everything before it stays. What is cut
// at its limit (the record, names, header texts, times) is a warning shown
// through game.ui(), once per kind; so are the games after the first of a
// file of several ("/" lines), which are not read. Afterwards the board
// shows the start position and the record counts as not modified. `notes`,
// when given, receives what was cut or passed over.
OpenResult ReadCsaText(Game& game, std::string_view cp932Text, std::string& errorText,
                       ReadNotes* notes = nullptr);

// The same for a file (UTF-8 files are converted first); -1 when it cannot be
// read (a file over MaxInputBytes, a pipe unless `pipes` accepts it, a
// device): nothing has changed and `errorText` says why.
OpenResult ReadCsaFile(Game& game, const std::string& path, std::string& errorText,
                       ReadNotes* notes = nullptr, Pipes pipes = Pipes::Refused);
// The same for the bytes such a file holds, read already.
OpenResult ReadCsaFileBytes(Game& game, std::string_view bytes, std::string& errorText,
                            ReadNotes* notes = nullptr);

// Kind 1..15 of a two-letter CSA piece code ("FU" .. "RY"), 0 for none.
int CsaPieceKind(std::string_view code);

}  // namespace tovu
