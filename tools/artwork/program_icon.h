// The program's icon: a wooden piece bearing 棋 on a corner of a board, as
// an SVG (the kanji as outlines, so no font is needed to show it) and as PNG
// images of the sizes desktops look for.
#pragma once

#include "art_output.h"

namespace artwork {

bool MakeProgramIcon(Output& out);

}  // namespace artwork
