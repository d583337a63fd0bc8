// The board view as a picture file: a record shown at one of its moves,
// painted exactly as the window paints it, written as PNG without opening a
// window (`tovu --image`); a name ending in ".svg" gives SVG instead.
#pragma once

#include <string>

#include "gui/graphics/vector_pieces.h"
#include "model/view_state.h"

namespace tovu {

// Opens `recordPath`, shows move `move` (clamped to the record; 0 the
// start), draws the view (turned when `rotated`, or when the record says
// 盤面回転) at the zoom `zoom` (percent) and the device-pixel ratio `scale`,
// its coordinates in `notation`, its pieces from the vector set `pieces`
// (None: the bitmap set), and writes `outPng`. False with
// `error` (UTF-8, for the terminal) when the record cannot be read (the
// line tovu-cli gives, ReadFailureLine) or the file not written. Needs a
// QGuiApplication.
bool WriteBoardImage(const std::string& recordPath, int move, bool rotated,
                     const std::string& outPng, std::string& error, double scale = 1.0,
                     int zoom = 100, MoveNotation notation = MoveNotation::Japanese,
                     VectorPieces pieces = VectorPieces::None);

}  // namespace tovu
