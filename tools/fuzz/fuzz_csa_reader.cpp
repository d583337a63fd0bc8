// Fuzz target: any bytes read as a CSA record, as a file would be (UTF-8
// converted first); the record read is then replayed to its end and written
// back as TOV. Each input is read with rule checking on and off.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/csa_reader.h"
#include "formats/tov_writer.h"
#include "replay_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadFileBytes(
      data, size,
      [](tovu::Game& game, const std::string& text, std::string& error) {
        tovu::ReadCsaText(game, text, error);
      },
      [](const tovu::Game& game, std::string& out) { tovu::BuildTovText(game, out); });
  return 0;
}
