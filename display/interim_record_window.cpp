// Stand-in for the record window until it lands: a caption with the move
// count and the current move.
#include <QPainter>

#include "display/qt_text.h"
#include "display/record_window.h"

namespace tovu {

RecordWindow::RecordWindow(Game& game, QWidget* parent) : QWidget(parent, Qt::Window), game_(game) {
  RefreshRecordWindow();
}

void RecordWindow::RedrawRecordRow(int) {
  update();
}

void RecordWindow::RefreshRecordWindow() {
  setWindowTitle(QString::fromUtf8("棋譜 %1手").arg(game_.record.recordLength));
  update();
}

void RecordWindow::FollowCurrentMove() {
  RefreshRecordWindow();
}

}  // namespace tovu
