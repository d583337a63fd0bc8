// Stand-in for the board view until it lands: a plain board-coloured
// rectangle of the layout's size with the move number.
#include <QPainter>

#include "display/board_view.h"
#include "display/piece_images.h"
#include "display/qt_text.h"

namespace tovu {

BoardView::BoardView(Game& game, const PieceImages& images, QWidget* parent)
    : QWidget(parent), game_(game), images_(images) {}

QSize BoardView::sizeHint() const {
  const int w = images_.CellWidth(), h = images_.CellHeight();
  return QSize(15 * w + 125, 9 * h + 56);
}

void BoardView::RedrawCell(int) {
  update();
}
void BoardView::RedrawStands() {
  update();
}
void BoardView::RedrawStandLabels() {
  update();
}
void BoardView::RedrawLastMoveMark() {
  update();
}
void BoardView::RemoveLastMoveMark() {
  update();
}
void BoardView::UpdateCommentPane() {
  update();
}
void BoardView::UpdateInfoPanel() {
  update();
}
void BoardView::AnimateMove(int, int) {}
void BoardView::RedrawAll() {
  update();
}

QImage BoardView::RenderImage(qreal devicePixelRatio) {
  QImage image(sizeHint() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  render(&image);
  return image;
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const Rgb& bg = game_.settings.backgroundColour;
  const Rgb& board = game_.settings.boardColour;
  p.fillRect(rect(), QColor(bg.r, bg.g, bg.b));
  const int w = images_.CellWidth(), h = images_.CellHeight();
  QRect frame(3 * w + 20, 2, 9 * w + 51, 9 * h + 51);
  p.fillRect(frame, QColor(board.r, board.g, board.b));
  p.drawText(frame, Qt::AlignCenter,
             QString("%1 / %2%3")
                 .arg(game_.board.plyCount)
                 .arg(game_.record.recordLength)
                 .arg(game_.view.rotated ? " R" : ""));
}

}  // namespace tovu
