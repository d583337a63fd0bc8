// The buttons: the main and replay toolbars (16×15) and the replay window's
// picture buttons (24×23, STOP 20×23) in their four states, each at 1x and 2x.
#pragma once

#include <QImage>

#include "art_output.h"

namespace artwork {

bool MakeButtons(Output& out);
QImage ButtonPreview();  // every button at both sizes, for looking

}  // namespace artwork
