// The board view as a picture file, without a window: `tovu --image`.
#pragma once

#include <string>

namespace tovu {

// Opens `recordPath`, goes to `move` (the start when negative), renders the
// board view as the window paints it, turned when `rotated`, and writes it to
// `outPng`. False with `error` when the record or the picture fails.
bool WriteBoardImage(const std::string& recordPath, int move, bool rotated,
                     const std::string& outPng, std::string& error);

}  // namespace tovu
