// Fuzz target: any bytes read as a CSA record, as a file would be (UTF-8
// converted first); the record read is then replayed to its end and written
// back as TOV. Each input is read with rule checking on and off.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/csa_reader.h"
#include "formats/tov_writer.h"
#include "model/game.h"
#include "model/sfen.h"
#include "model/text.h"

namespace {

void ReadAndReplay(const std::string& text, std::uint8_t ruleCheck) {
  tovu::Game game;  // the null interface answers every message box with OK
  game.settings.ruleCheck = ruleCheck;
  std::string error;
  tovu::ReadCsaText(game, text, error);
  game.board.LoadStartPosition(0);
  game.board.plyCount = 0;
  for (int n = 1; n <= game.record.recordLength; ++n) {
    game.MakeMove(tovu::QuietMove, 0, tovu::StepForward, tovu::Silent);
  }
  tovu::ToSfen(game.board);
  std::string out;
  tovu::BuildTovText(game, out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      tovu::FileTextToCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  ReadAndReplay(text, 1);
  ReadAndReplay(text, 0);
  return 0;
}
