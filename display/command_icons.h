// The toolbar buttons' pictures: the program's own button image for a
// command when the resources hold one (":/buttons/<id>.png"), else a
// standard icon or a drawn placeholder.
#pragma once

#include <QIcon>

namespace tovu {

QIcon CommandIcon(int id);

}  // namespace tovu
