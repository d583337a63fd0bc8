// Fuzz target: any bytes read as a TOV, TO2, board or KIF text, as a file
// would be (UTF-8 converted first); the record read is then replayed to its
// end and written back as TOV and TO2. Each input is read with rule checking on and off.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/record_reader.h"
#include "formats/to2_writer.h"
#include "formats/tov_writer.h"
#include "replay_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadFileBytes(
      data, size,
      [](tovu::Game& game, const std::string& text, std::string& error) {
        tovu::ReadRecordText(game, text, error);
      },
      [](const tovu::Game& game, std::string& out) {
        tovu::BuildTovText(game, out);
        tovu::BuildTo2Text(game, out);
      });
  return 0;
}
