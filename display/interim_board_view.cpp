// Stand-in until the board view lands: what the record branch needs to link.
#include "display/board_view.h"

namespace tovu {

QSize BoardView::sizeHint() const {
  return QSize(598, 345);
}
void BoardView::paintEvent(QPaintEvent*) {}

}  // namespace tovu
