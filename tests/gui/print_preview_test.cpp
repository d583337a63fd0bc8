// The print preview in the main window: the view mode, the title, the menus,
// the toolbars and the record window while it is shown and after it closed;
// the page painted in the view; the print commands' enabling.
#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include "app/page_layout.h"
#include "app/view_commands.h"
#include "app_harness.h"
#include "gui/application/application.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/print_preview.h"
#include "gui/widgets/record_window.h"
#include "model/text.h"
#include "settings_harness.h"

using namespace tovu;

namespace {

using Harness = tovu::testing::AppHarness;

PrintPreview* PreviewOf(MainWindow& w) {
  return w.findChild<PrintPreview*>();
}

// What the view shows on screen, and the box of everything in it that is not
// the background: the page with its outline.
QImage Shown(BoardView* view) {
  return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
QRect PageBox(const QImage& image, const Rgb& background) {
  const QRgb bg = qRgb(background.r, background.g, background.b);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != bg) box |= QRect(x, y, 1, 1);
  return box;
}

void Wheel(QWidget* view, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF at = QRectF(view->rect()).center();
  QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
}

}  // namespace

class PrintPreviewTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { tovu::testing::UseEmptyProfile(); }

  void EnterAndCloseRestoreTheWindow() {
    Harness h;
    MainWindow& w = h.app.window();
    w.ShowRecordWindow(true);
    QVERIFY(w.recordWindow()->isVisible());
    QVERIFY(w.Action(CommandId::PreviewBoard)->isEnabled());
    const QImage before = w.boardView()->RenderImage(1.0);
    w.RunCommand(CommandId::PreviewBoard);
    QCOMPARE(h.app.game().view.mode, ViewMode::Preview);
    QVERIFY(w.windowTitle() != QString());
    QVERIFY(!w.recordWindow()->isVisible());
    QVERIFY(!w.mainToolbar()->isVisible());
    PrintPreview* preview = PreviewOf(w);
    QVERIFY(preview);
    QVERIFY(preview->Bar()->isVisible());
    QCOMPARE(preview->Kind(), int(PrintBoard));
    QVERIFY(!w.menuBar()->actions()[2]->isEnabled());
    QVERIFY(!w.menuBar()->actions()[3]->isEnabled());
    QVERIFY(!w.Action(CommandId::PreviewBoard)->isEnabled());
    QVERIFY(!w.Action(CommandId::Paste)->isEnabled());
    // The view shows the page instead of the board.
    QVERIFY(w.boardView()->RenderImage(1.0) != before);
    // "C" in the view closes it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(w.boardView(), &key);
    QCOMPARE(h.app.game().view.mode, ViewMode::Viewing);
    QVERIFY(w.recordWindow()->isVisible());
    QVERIFY(!preview->Bar()->isVisible());
    QVERIFY(w.mainToolbar()->isVisible());
    QVERIFY(w.menuBar()->actions()[2]->isEnabled());
    QVERIFY(w.boardView()->RenderImage(1.0) == before);
  }

  void RecordPreviewKeepsAHiddenRecordWindowHidden() {
    Harness h;
    MainWindow& w = h.app.window();
    w.ShowRecordWindow(false);
    w.RunCommand(CommandId::PreviewRecord);
    PrintPreview* preview = PreviewOf(w);
    QCOMPARE(preview->Kind(), int(PrintRecord));
    preview->Close();
    QVERIFY(!w.recordWindow()->isVisible());
    QCOMPARE(h.app.game().view.mode, ViewMode::Viewing);
  }

  // The frame's close request and the key E in the frame end the preview;
  // the close request must not end the program.
  void FrameCloseAndKeyEEndOnlyThePreview() {
    Harness h;
    MainWindow& w = h.app.window();
    w.show();
    w.RunCommand(CommandId::PreviewBoard);
    QCOMPARE(h.app.game().view.mode, ViewMode::Preview);
    QVERIFY(!w.close());
    QCOMPARE(h.app.game().view.mode, ViewMode::Viewing);
    QVERIFY(w.isVisible());
    QVERIFY(w.mainToolbar()->isVisible());

    w.RunCommand(CommandId::PreviewRecord);
    QCOMPARE(h.app.game().view.mode, ViewMode::Preview);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e");
    QApplication::sendEvent(&w, &key);
    QCOMPARE(h.app.game().view.mode, ViewMode::Viewing);
    QVERIFY(!PreviewOf(w)->Bar()->isVisible());
    // Outside the preview the key E is no command of the frame.
    QApplication::sendEvent(&w, &key);
    QCOMPARE(h.app.game().view.mode, ViewMode::Viewing);
  }

  // In the preview the colour and font submenus stay open; only the stand
  // colour and the message, record and coordinate fonts are closed.
  void ColourAndFontChoicesInThePreview() {
    Harness h;
    MainWindow& w = h.app.window();
    w.RunCommand(CommandId::PreviewBoard);
    QCOMPARE(h.app.game().view.mode, ViewMode::Preview);
    QMenu* view = w.menuBar()->actions()[4]->menu();
    QStringList submenus, closed;
    for (QAction* item : view->actions()) {
      QMenu* sub = item->menu();
      if (!sub) continue;
      const QString title = sub->title();
      if (!title.startsWith(QString::fromUtf8("色の設定")) &&
          !title.startsWith(QString::fromUtf8("フォントの設定")))
        continue;
      submenus << title;
      QVERIFY2(item->isEnabled(), qPrintable(title));
      for (QAction* a : sub->actions())
        if (!a->isEnabled()) closed << a->text().section("(&", 0, 0);
    }
    QCOMPARE(submenus, (QStringList{QString::fromUtf8("色の設定(&C)"),
                                    QString::fromUtf8("フォントの設定(&F)")}));
    QCOMPARE(closed,
             (QStringList{QString::fromUtf8("駒台色"), QString::fromUtf8("メッセージフォント"),
                          QString::fromUtf8("棋譜フォント"), QString::fromUtf8("座標フォント")}));
    PreviewOf(w)->Close();
    for (QAction* item : view->actions()) QVERIFY(item->isEnabled() || !item->menu());
  }

  // The preview's letters act alone or with Shift; with Ctrl or Alt they
  // belong to the menus.
  void PreviewLettersWithCtrlOrAltAreNotThePreviews() {
    Harness h;
    MainWindow& w = h.app.window();
    w.RunCommand(CommandId::PreviewBoard);
    int dialogs = 0;
    for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier}) {
      // A font dialog that opens is closed at once and counted.
      QTimer::singleShot(0, [&dialogs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
          ++dialogs;
          modal->close();
        }
      });
      for (int key : {Qt::Key_F, Qt::Key_C}) {
        QKeyEvent press(QEvent::KeyPress, key, m);
        QApplication::sendEvent(w.boardView(), &press);
      }
      QKeyEvent e(QEvent::KeyPress, Qt::Key_E, m);
      QApplication::sendEvent(&w, &e);
      QCoreApplication::processEvents();
      QCOMPARE(h.app.game().view.mode, ViewMode::Preview);
    }
    QCOMPARE(dialogs, 0);
    QKeyEvent shiftC(QEvent::KeyPress, Qt::Key_C, Qt::ShiftModifier, "C");
    QApplication::sendEvent(w.boardView(), &shiftC);
    QCOMPARE(h.app.game().view.mode, ViewMode::Viewing);
  }

  // In the window as it first opens the whole page is in view, background
  // all round it; zoomed in, the page is scrolled by keys, wheel and mouse;
  // zoomed out it fits again, and the bar's keys still work.
  void ThePageFitsTheViewAndZooms() {
    Harness h;
    MainWindow& w = h.app.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.RunCommand(CommandId::PreviewRecord);
    BoardView* view = w.boardView();
    PrintPreview* preview = PreviewOf(w);
    const Rgb& bg = h.app.game().settings.backgroundColour;
    const QImage fitted = Shown(view);
    const QRect page = PageBox(fitted, bg);
    QVERIFY(!page.isEmpty());
    QVERIFY(page.left() > 0 && page.top() > 0);
    QVERIFY(page.right() < fitted.width() - 1 && page.bottom() < fitted.height() - 1);
    // A portrait sheet, as tall as the view allows.
    QVERIFY(page.height() > page.width());
    QVERIFY(page.height() >= view->height() - 2 * kPreviewMargin - 2);

    for (int i = 0; i < 4; ++i) QTest::keyClick(view, Qt::Key_Plus);
    QVERIFY(preview->Placement().maxScrollY > 0);
    QImage zoomed = Shown(view);
    QCOMPARE(PageBox(zoomed, bg).bottom(), zoomed.height() - 1);  // cut off below: scroll
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(preview->Placement().scrollY, preview->Placement().maxScrollY);
    zoomed = Shown(view);
    QVERIFY(PageBox(zoomed, bg).bottom() < zoomed.height() - 1);  // the foot of the page
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(preview->Placement().scrollY, 0);
    Wheel(view, -2);
    QCOMPARE(preview->Placement().scrollY, 80);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(100, 70));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
    QCOMPARE(preview->Placement().scrollY, 110);
    // The wheel with Ctrl zooms back out to the fitted page.
    const double scale = preview->Placement().scale;
    Wheel(view, -1, Qt::ControlModifier);
    QVERIFY(preview->Placement().scale < scale);
    for (int i = 0; i < 5; ++i) QTest::keyClick(view, Qt::Key_Minus);
    QCOMPARE(Shown(view), fitted);

    // Closed and opened again, the page fits again.
    QTest::keyClick(view, Qt::Key_Plus);
    QTest::keyClick(view, Qt::Key_C);
    QCOMPARE(h.app.game().view.mode, ViewMode::Viewing);
    w.RunCommand(CommandId::PreviewRecord);
    QCOMPARE(Shown(view), fitted);
    preview->Close();
  }

  // The program ending while the preview shows (its event loop ended, as at
  // the desktop's logout; the close box only ends the preview) keeps the bars
  // as the user had them before it: in the settings file and in the
  // profile's toolbar state, for the next start.
  void EndingInThePreviewKeepsTheBarsOfBefore_data() {
    QTest::addColumn<bool>("hideToolbar");
    QTest::newRow("toolbar shown") << false;
    QTest::newRow("toolbar hidden by the user") << true;
  }
  void EndingInThePreviewKeepsTheBarsOfBefore() {
    QFETCH(bool, hideToolbar);
    tovu::testing::ClearSettingsFiles();
    bool replayToolbarShown = false;
    {
      Harness h;
      MainWindow& w = h.window();
      if (hideToolbar) w.RunCommand(CommandId::MainToolbar);
      QCOMPARE(w.mainToolbar()->isHidden(), hideToolbar);
      replayToolbarShown = !w.replayToolbar()->isHidden();
      w.ShowRecordWindow(true);
      w.RunCommand(CommandId::PreviewBoard);
      QVERIFY(w.mainToolbar()->isHidden() && w.replayToolbar()->isHidden());
      QVERIFY(!w.close());  // the close box: only the preview ends
      QCOMPARE(h.game().view.mode, ViewMode::Viewing);
      QCOMPARE(w.mainToolbar()->isHidden(), hideToolbar);
      w.RunCommand(CommandId::PreviewRecord);
      QCOMPARE(h.game().view.mode, ViewMode::Preview);
      h.app.ShutDown();  // what the program does once its event loop has ended
      QCOMPARE(h.game().settings.toolbarShown, hideToolbar ? 0 : 1);
      QCOMPARE(h.game().settings.recordWindowShown, std::uint8_t{1});
    }
    QVERIFY(QSettings().contains("ToolBar/State"));
    Harness again;
    QCOMPARE(again.game().settings.toolbarShown, hideToolbar ? 0 : 1);
    QCOMPARE(again.window().mainToolbar()->isHidden(), hideToolbar);
    QCOMPARE(!again.window().replayToolbar()->isHidden(), replayToolbarShown);
    QVERIFY(!PreviewOf(again.window())->Bar()->isVisible());
    QCOMPARE(again.game().view.mode, ViewMode::Viewing);
  }

  void cleanupTestCase() { tovu::testing::ClearSettingsFiles(); }
};

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
