// The window's layout and the dock's sizes kept between runs in the
// per-user profile (section "View", beside the zoom), not in the settings
// file.
#pragma once

#include "app/window_layout.h"

namespace tovu {

// From and to the profile; a value that cannot be read gives the default
// (the record window as its own window, the dock's sizes not chosen).
LayoutChoice LoadLayoutChoice();
void SaveLayoutChoice(const LayoutChoice& choice);

}  // namespace tovu
