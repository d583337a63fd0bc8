// What the reader fuzz targets share: the record read replayed to its end,
// and a file's bytes taken as a file open takes them, read by a given reader
// with rule checking on and then off, replayed and written back as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/game.h"
#include "model/sfen.h"
#include "model/text.h"

namespace fuzz {

// Goes back to the start and plays every stored entry again.
inline void ReplayToEnd(tovu::Game& game) {
  game.GoToStart();
  for (int n = 1; n <= game.record.recordLength; ++n) {
    game.MakeMove(tovu::QuietMove, 0, tovu::StepForward, tovu::Silent);
  }
  tovu::ToSfen(game.board);
}

// `read(game, text, error)` reads the text into the game; `write(game, out)`
// writes the record back.
template <typename Read, typename Write>
void ReadAndReplay(const std::string& text, std::uint8_t ruleCheck, Read read, Write write) {
  tovu::Game game;  // the null interface answers every message box with OK
  game.settings.ruleCheck = ruleCheck;
  std::string error;
  read(game, text, error);
  ReplayToEnd(game);
  std::string out;
  write(game, out);
}

// Converts the input as a file would be (UTF-8 first) and reads it with rule
// checking on and off.
template <typename Read, typename Write>
void ReadFileBytes(const std::uint8_t* data, std::size_t size, Read read, Write write) {
  const std::string text =
      tovu::FileTextToCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  ReadAndReplay(text, 1, read, write);
  ReadAndReplay(text, 0, read, write);
}

}  // namespace fuzz
