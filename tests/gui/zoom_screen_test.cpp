// The window on a small screen at a device-pixel ratio of 2 (1366 x 768
// device pixels, 683 x 384 to lay out in), the offscreen platform set up so
// by a screen file: the window opens at a zoom lowered until it fits, with
// the ninth rank and the status bar on the screen, and its pieces are drawn
// at the screen's ratio.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "app/zoom.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "tests/gui/app_harness.h"
#include "tests/gui/offscreen_screen.h"

using namespace tovu;
using tovu::testing::AppHarness;

class ZoomScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    tovu::testing::UseEmptyProfile();
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/tovu/TOVUW95.ENV");
  }

  void TheScreenIsSmallAndSharp() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen != nullptr);
    QCOMPARE(screen->devicePixelRatio(), 2.0);
    QCOMPARE(screen->availableGeometry().size(), QSize(683, 384));
  }

  void TheWindowOpensAtAZoomThatFits() {
    AppHarness h;
    MainWindow& w = h.window();
    BoardView& view = *w.boardView();
    const QRect area = w.screen()->availableGeometry();
    // The first start's 630 x 446 would not fit: the zoom is lowered.
    QVERIFY(view.Zoom() < 100);
    QVERIFY(view.Zoom() >= kMinZoom);
    QVERIFY(!view.FitsWindow());
    // Title bar to status bar on the screen.
    const int title = std::max(24, w.geometry().top() - w.frameGeometry().top());
    QVERIFY(w.pos().y() >= area.top());
    QVERIFY2(w.pos().y() + title + w.height() <= area.top() + area.height(),
             qPrintable(QString("%1 + %2 + %3").arg(w.pos().y()).arg(title).arg(w.height())));
    QVERIFY(w.pos().x() + w.width() <= area.left() + area.width());
    // The ninth rank and the status bar show.
    const BoardGeometry g = view.Geometry();
    QVERIFY(g.ViewHeight() <= view.height());
    QVERIFY(g.ViewWidth() <= view.width());
    QVERIFY(w.statusBar()->isVisible());
    QVERIFY(w.statusBar()->geometry().bottom() < w.height());
  }

  void ThePiecesAreDrawnAtTheScreensRatio() {
    AppHarness h;
    BoardView& view = *h.window().boardView();
    const QImage image = view.RenderImage(view.devicePixelRatioF());
    QCOMPARE(image.devicePixelRatio(), 2.0);
    const BoardGeometry g = view.Geometry();
    QCOMPARE(image.size(), QSize(2 * g.ViewWidth(), 2 * g.ViewHeight()));
    // The pawn on 7g in device pixels: its face inside its cell, the board
    // beside it.
    const Rect cell = g.SquareRect(77, false);
    const QRgb board = image.pixel(2 * cell.left - 1, 2 * cell.top + g.H());
    int face = 0;
    for (int y = 2 * cell.top; y < 2 * cell.bottom; ++y)
      for (int x = 2 * cell.left; x < 2 * cell.right; ++x)
        if (image.pixel(x, y) != board) ++face;
    QVERIFY(face > g.W() * g.H());  // a quarter of the cell's device pixels
  }
};

int main(int argc, char** argv) {
  // A screen of 683 x 384 device-independent pixels at a ratio of 2.
  return tovu::testing::RunOnScreen<ZoomScreenTest>(argc, argv, "zoom-screen", 683, 384, 2);
}

#include "zoom_screen_test.moc"
