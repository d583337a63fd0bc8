// Fuzz target: any bytes pasted as a record or board text, while viewing and
// in board editing; the record read is then replayed to its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/clipboard_text.h"
#include "model/game.h"
#include "replay_read.h"

namespace {

void PasteAndReplay(std::string_view text, tovu::ViewMode mode) {
  tovu::Game game;  // the null interface answers every message box with OK
  game.view.mode = mode;
  std::string error;
  tovu::ReadPastedText(game, text, error);
  fuzz::ReplayToEnd(game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  PasteAndReplay(text, tovu::ViewMode::Viewing);
  PasteAndReplay(text, tovu::ViewMode::Editing);
  return 0;
}
