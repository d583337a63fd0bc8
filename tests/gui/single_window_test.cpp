// The one-window layout in the real window, offscreen on a 1600 x 1000
// screen: the record window docked beside the board and back as it was,
// clicks and keys in the docked lines, the dock hidden with the record
// window, the comment beside the lines, the width shared as the zoom says,
// the layout kept in the profile for the next start, and a start in one
// window with no size for it kept.
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "app/navigation.h"
#include "app/view_commands.h"
#include "engine/engine_list.h"
#include "gui/commands/analysis_commands.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/analysis_window.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/comment_pane.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/side_dock.h"
#include "model/text.h"
#include "platform/file_writer.h"
#include "support/temp_dir.h"
#include "tests/gui/app_harness.h"
#include "tests/gui/offscreen_screen.h"

using namespace tovu;
using tovu::testing::AppHarness;

namespace {

const char kRecord[] = "/kif/kif005_branchedgame.kif";

// An engine that searches until it is stopped.
constexpr char kEngineScript[] =
    "on usi\n"
    "id name Dock Engine\n"
    "usiok\n"
    "on isready\n"
    "readyok\n"
    "on go\n"
    "info depth 5 nodes 1200 multipv 1 score cp 50 pv 7g7f 3c3d\n"
    "@until-stop\n"
    "bestmove 7g7f\n";

QStringList AllLines(const RecordWindow& records, int length) {
  QStringList lines;
  for (int n = 0; n <= length; ++n) lines << records.LineText(n);
  return lines;
}

// Lets the window and the dock lay themselves out.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

class SingleWindowTest : public QObject {
  Q_OBJECT

  std::string record_;

  void Open(AppHarness& h) {
    QCOMPARE(h.app.document().OpenRecordPath(record_), 0);
    h.window().RunCommand(CommandId::JumpToStart);
    Settle();
  }

 private slots:
  void initTestCase() {
    record_ = std::string(TOVU_CORPUS_DIR) + kRecord;
    if (!QFile::exists(QString::fromStdString(record_)))
      QSKIP(qPrintable("no corpus at " + QString::fromStdString(record_)));
  }
  void init() {
    tovu::testing::UseEmptyProfile();
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/tovu/TOVUW95.ENV");
  }

  void AnEmptyProfileKeepsTheSeparateWindow() {
    AppHarness h;
    MainWindow& w = h.window();
    Settle();
    QVERIFY(!w.IsSingleWindow());
    QVERIFY(w.recordWindow()->isWindow());
    QCOMPARE(w.centralWidget(), static_cast<QWidget*>(w.boardView()));
    QVERIFY(w.sideDock() == nullptr);
    QVERIFY(w.Action(CommandId::SingleWindow)->isEnabled());
    QVERIFY(!w.Action(CommandId::SingleWindow)->isChecked());
    QVERIFY(!h.game().view.commentDocked);
  }

  void DockedAndBackKeepTheLinesAndTheCurrentMove() {
    AppHarness h;
    MainWindow& w = h.window();
    Open(h);
    RecordWindow& records = *w.recordWindow();
    JumpToMove(h.game(), 12);
    records.FollowCurrentMove();
    const int length = h.game().record.recordLength;
    QVERIFY(length > 20);
    const QStringList lines = AllLines(records, length);
    const QPoint place = records.pos();
    const QSize size = records.size();
    const QSize mainSize = w.size();

    w.RunCommand(CommandId::SingleWindow);
    Settle();
    QVERIFY(w.IsSingleWindow());
    QVERIFY(w.Action(CommandId::SingleWindow)->isChecked());
    QVERIFY(!records.isWindow());
    QCOMPARE(records.window(), static_cast<QWidget*>(&w));
    QVERIFY(records.isVisible());
    QCOMPARE(AllLines(records, length), lines);
    QCOMPARE(h.game().board.plyCount, 12);
    // Beside the board, which keeps its whole width; the caption above.
    SideDock& dock = *w.sideDock();
    QCOMPARE(w.centralWidget(), static_cast<QWidget*>(&dock));
    const QRect board = w.boardView()->geometry();
    QVERIFY(dock.column()->geometry().left() >= board.right());
    QVERIFY(board.width() >= w.boardView()->sizeHint().width());
    QCOMPARE(w.boardView()->Zoom(), 100);
    QCOMPARE(dock.caption()->text(), records.windowTitle());
    QVERIFY(w.width() > mainSize.width());

    w.RunCommand(CommandId::SingleWindow);
    Settle();
    QVERIFY(!w.IsSingleWindow());
    QVERIFY(records.isWindow());
    QVERIFY(records.isVisible());
    QCOMPARE(records.pos(), place);
    QCOMPARE(records.size(), size);
    QCOMPARE(AllLines(records, length), lines);
    QCOMPARE(h.game().board.plyCount, 12);
    QCOMPARE(w.centralWidget(), static_cast<QWidget*>(w.boardView()));
    QCOMPARE(w.size(), mainSize);
    // The settings keep the separate window's place, not the dock's.
    h.app.window().StoreWindowState();
    QCOMPARE(h.game().settings.recordWindow.width, size.width());
  }

  void ClicksAndKeysInTheDockedLinesMoveTheBoard() {
    AppHarness h;
    MainWindow& w = h.window();
    Open(h);
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    RecordWindow& records = *w.recordWindow();
    QVERIFY(!records.isWindow());
    QCOMPARE(records.scrollPosition(), 0);
    const int line = 5;
    const QPoint at(20, line * records.lineHeight() + records.lineHeight() / 2);
    QTest::mouseClick(&records, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(h.game().board.plyCount, line);
    // The record window's keys step the board as in its own window.
    QTest::keyClick(&records, Qt::Key_Right);
    QCOMPARE(h.game().board.plyCount, line + 1);
    QTest::keyClick(&records, Qt::Key_Left);
    QTest::keyClick(&records, Qt::Key_Left);
    QCOMPARE(h.game().board.plyCount, line - 1);
    // The go-to number lands as well.
    records.JumpToNumber(30);
    QCOMPARE(h.game().board.plyCount, 30);
    // The variation choices show in the dock too (the record has some).
    QVERIFY(!h.game().record.variations.Empty());
    QVERIFY(records.choiceList()->isVisible());
  }

  void HidingTheRecordWindowHidesTheDock() {
    AppHarness h;
    MainWindow& w = h.window();
    Open(h);
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    SideDock& dock = *w.sideDock();
    QVERIFY(dock.column()->isVisible());
    w.RunCommand(CommandId::RecordWindow);
    Settle();
    QVERIFY(!w.Action(CommandId::RecordWindow)->isChecked());
    QVERIFY(!dock.column()->isVisible());
    // The board has the whole width; the comment is back in its box.
    QCOMPARE(w.boardView()->width(), dock.width());
    QVERIFY(!h.game().view.commentDocked);
    w.RunCommand(CommandId::RecordWindow);
    Settle();
    QVERIFY(dock.column()->isVisible());
    QVERIFY(w.recordWindow()->isVisible());
    // Board editing hides it and brings it back.
    w.RunCommand(CommandId::BoardEditing);
    Settle();
    QVERIFY(InEditing(h.game().view.mode));
    QVERIFY(!dock.column()->isVisible());
    QVERIFY(!w.Action(CommandId::SingleWindow)->isEnabled());
    w.RunCommand(CommandId::BoardEditing);
    Settle();
    QVERIFY(dock.column()->isVisible());
    // The print preview too; "C" in the view closes it.
    w.RunCommand(CommandId::PreviewBoard);
    Settle();
    QCOMPARE(h.game().view.mode, ViewMode::Preview);
    QVERIFY(!dock.column()->isVisible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(w.boardView(), &key);
    Settle();
    QCOMPARE(h.game().view.mode, ViewMode::Viewing);
    QVERIFY(dock.column()->isVisible());
    QVERIFY(!w.recordWindow()->isWindow());
  }

  void TheCommentShowsBesideTheLinesNotTwice() {
    AppHarness h;
    MainWindow& w = h.window();
    Open(h);
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    // Move 4 has a comment (its line has the asterisk).
    QVERIFY(w.recordWindow()->LineText(4).at(3) == '*');
    const std::string* comment = h.game().record.CommentOf(4);
    QVERIFY(comment != nullptr);
    CommentPane& pane = *w.sideDock()->commentPane();
    QVERIFY(pane.isVisible());
    QVERIFY(h.game().view.commentDocked);
    JumpToMove(h.game(), 4);
    QCOMPARE(pane.toPlainText(), FromCp932(*comment).trimmed());
    JumpToMove(h.game(), 3);
    QCOMPARE(pane.toPlainText(), QString());
    // コメント表示 off takes the pane away.
    w.RunCommand(CommandId::CommentPane);
    Settle();
    QVERIFY(!pane.isVisible());
    QVERIFY(!h.game().view.commentDocked);
    w.RunCommand(CommandId::CommentPane);
    Settle();
    QVERIFY(pane.isVisible());
    // Back to the separate window: the comment is on the board again.
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    QVERIFY(!h.game().view.commentDocked);
  }

  void TheAnalysisIsDockedBelowTheLinesAndLeavesWithTheLayout() {
    tovu::testing::TempDir dir("tovu-dock-engine");
    QVERIFY(dir.Made());
    std::ofstream(dir.Slash() + "script") << kEngineScript;
    AppHarness h;
    MainWindow& w = h.window();
    const std::string folder = h.app.settingsLocation().folder;
    QVERIFY(CreateSettingsFolder(folder));
    EngineList list;
    EngineEntry engine;
    engine.path = TOVU_TEST_ENGINE;
    engine.args = {dir.Slash() + "script"};
    engine.name = "Dock Engine";
    list.Add(engine);
    QCOMPARE(SaveEngineList(EngineListPath(folder), list), 0);
    Open(h);
    w.RunCommand(CommandId::SingleWindow);
    w.RunCommand(CommandId::FitToWindow);
    w.showMaximized();
    Settle();
    w.RunCommand(CommandId::Analysis);
    QPointer<AnalysisWindow> analysis = w.findChild<AnalysisCommands*>()->analysisWindow();
    QVERIFY(analysis);
    Settle();
    SideDock& dock = *w.sideDock();
    // In the column, below the record lines and the comment.
    QVERIFY(!analysis->isWindow());
    QCOMPARE(analysis->parentWidget(), static_cast<QWidget*>(dock.panes()));
    QVERIFY(analysis->isVisible());
    QVERIFY(analysis->geometry().top() >= dock.commentPane()->geometry().bottom());
    // The column is wide enough for the analysis' own controls.
    const int analysisWidth = analysis->minimumSizeHint().width();
    QVERIFY(dock.column()->width() >= analysisWidth);
    QCOMPARE(dock.Limits().minWidth, analysisWidth);
    // The fitted board made room for it: all of the board still shows.
    BoardView& board = *w.boardView();
    QVERIFY(board.Geometry().ViewWidth() <= board.width());
    QVERIFY(board.geometry().right() < dock.column()->geometry().left());
    QTRY_VERIFY_WITH_TIMEOUT(analysis->lineList()->topLevelItemCount() > 0, 5000);
    // Back to the separate window: the analysis is a window of its own.
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    QVERIFY(analysis->isWindow());
    QVERIFY(analysis->isVisible());
    QVERIFY(analysis->analysis().Running());
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    QVERIFY(!analysis->isWindow());
    QVERIFY(analysis->isVisible());
    // Stopped, it goes from the dock; the column may narrow again.
    w.RunCommand(CommandId::Analysis);
    QTRY_VERIFY_WITH_TIMEOUT(analysis.isNull(), 5000);
    Settle();
    QVERIFY(dock.Limits().minWidth < analysisWidth);
  }

  void AnUnfittedBoardBesideAWiderDockStaysWhole() {
    AppHarness h;
    MainWindow& w = h.window();
    Open(h);
    BoardView& board = *w.boardView();
    w.RunCommand(ZoomStepCommand(6));  // 250 %
    QCOMPARE(board.Zoom(), 250);
    w.showMaximized();
    Settle();
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    // Maximised, the window cannot grow: the board is made smaller instead
    // of being cut by the dock.
    QVERIFY(!board.FitsWindow());
    QVERIFY(board.Zoom() < 250);
    QVERIFY(board.Geometry().ViewWidth() <= board.width());
    QVERIFY(board.geometry().right() < w.sideDock()->column()->geometry().left());
    // And not at the record lines' cost: they keep a whole line's width.
    SideDock& dock = *w.sideDock();
    QVERIFY(dock.column()->width() >= dock.WantedDockSpace() - dock.handleWidth());
    QVERIFY(dock.column()->width() > dock.Limits().minWidth);
  }

  void TheWidthGoesToTheBoardWhenFittedElseToTheLines() {
    AppHarness h;
    MainWindow& w = h.window();
    Open(h);
    w.RunCommand(CommandId::SingleWindow);
    Settle();
    SideDock& dock = *w.sideDock();
    BoardView& board = *w.boardView();
    const int column = dock.column()->width();
    const int boardWidth = board.width();
    // Not fitted: a wider window widens the lines, up to their limit.
    QCOMPARE(boardWidth, board.sizeHint().width());
    const int room = dock.Limits().maxWidth - column;
    QVERIFY(room >= 2);
    w.resize(w.width() + room / 2, w.height());
    Settle();
    QCOMPARE(board.width(), boardWidth);
    QCOMPARE(dock.column()->width(), column + room / 2);
    w.resize(w.width() + 2000, w.height());
    Settle();
    QCOMPARE(dock.column()->width(), dock.Limits().maxWidth);
    // Fitted: the board takes the width and scales; the lines keep theirs.
    w.RunCommand(CommandId::FitToWindow);
    QVERIFY(board.FitsWindow());
    w.resize(1200, 900);
    Settle();
    const int fitted = dock.column()->width();
    const int zoom = board.Zoom();
    w.resize(1400, 900);
    Settle();
    QCOMPARE(dock.column()->width(), fitted);
    QVERIFY(board.Zoom() > zoom);
    QVERIFY(board.Geometry().ViewWidth() <= board.width());
  }

  void TheLayoutIsKeptForTheNextStart() {
    QSize dockSize;
    {
      AppHarness h;
      h.window().RunCommand(CommandId::SingleWindow);
      Settle();
      dockSize = h.window().sideDock()->column()->size();
    }
    QCOMPARE(QSettings().value("View/SingleWindow").toString(), QString("1"));
    QVERIFY(QSettings().value("View/DockWidth").toString().toInt() >= 0);
    {
      AppHarness h;
      MainWindow& w = h.window();
      Settle();
      QVERIFY(w.IsSingleWindow());
      QVERIFY(w.Action(CommandId::SingleWindow)->isChecked());
      QVERIFY(!w.recordWindow()->isWindow());
      QVERIFY(w.recordWindow()->isVisible());
      QCOMPARE(w.sideDock()->column()->width(), dockSize.width());
      // And back: the next start is separate again.
      w.RunCommand(CommandId::SingleWindow);
      Settle();
    }
    QCOMPARE(QSettings().value("View/SingleWindow").toString(), QString("0"));
    AppHarness h;
    Settle();
    QVERIFY(!h.window().IsSingleWindow());
    QVERIFY(h.window().recordWindow()->isWindow());
  }

  void AStartInOneWindowShowsTheBoardAndALineWhole_data() {
    QTest::addColumn<QString>("settings");  // the settings file, "" for none
    QTest::addColumn<int>("zoom");          // the zoom chosen
    QTest::addColumn<QSize>("kept");        // the client size kept, empty: widened
    QTest::newRow("no settings file") << QString() << 100 << QSize();
    QTest::newRow("the separate window's size")
        << QString("ウィンドウ : 5 20 630 446\n") << 100 << QSize();
    QTest::newRow("a size that fits")
        << QString("ウィンドウ : 40 40 1300 800\n") << 100 << QSize(1300, 800);
    // The screen cannot hold both at 250 %: the board is made smaller.
    QTest::newRow("a zoom too large") << QString() << 250 << QSize();
  }
  void AStartInOneWindowShowsTheBoardAndALineWhole() {
    QFETCH(QString, settings);
    QFETCH(int, zoom);
    QFETCH(QSize, kept);
    QSettings().setValue("View/SingleWindow", "1");
    QSettings().setValue("View/Zoom", QString::number(zoom));
    if (!settings.isEmpty()) {
      const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/tovu";
      QDir().mkpath(folder);
      QCOMPARE(WriteFileAtomically(ToFileName(folder + "/TOVUW95.ENV"),
                                   Utf8ToCp932(settings.toStdString())),
               0);
    }
    AppHarness h;
    MainWindow& w = h.window();
    Open(h);
    QVERIFY(w.IsSingleWindow());
    SideDock& dock = *w.sideDock();
    BoardView& board = *w.boardView();
    QVERIFY(!board.FitsWindow());
    QVERIFY(dock.column()->isVisible());
    // The board whole (its info box included), the lines beside it.
    QVERIFY2(board.width() >= board.sizeHint().width(),
             qPrintable(QString("board %1 < %2").arg(board.width()).arg(board.sizeHint().width())));
    QVERIFY(board.geometry().right() < dock.column()->geometry().left());
    if (zoom == 100)
      QCOMPARE(board.Zoom(), 100);
    else
      QVERIFY(board.Zoom() < zoom);
    QVERIFY(w.width() <= w.screen()->availableGeometry().width());
    // A record line with its times, not the dock's narrowest.
    const int line = dock.WantedDockSpace() - dock.handleWidth();
    QVERIFY(line > dock.Limits().minWidth);
    QVERIFY2(w.recordWindow()->width() >= line,
             qPrintable(QString("lines %1 < %2").arg(w.recordWindow()->width()).arg(line)));
    if (!kept.isEmpty()) QCOMPARE(w.size(), kept);
  }

  void AChosenDockSizeIsKeptWhenFitted() {
    {
      QSettings profile;
      profile.setValue("View/SingleWindow", "1");
      profile.setValue("View/FitToWindow", "1");
      profile.setValue("View/DockWidth", "260");
      profile.setValue("View/CommentHeight", "120");
    }
    {
      AppHarness h;
      Settle();
      QVERIFY(h.window().IsSingleWindow());
      QCOMPARE(h.window().sideDock()->column()->width(), 260);
      QCOMPARE(h.window().sideDock()->commentPane()->height(), 120);
    }
    QCOMPARE(QSettings().value("View/DockWidth").toString(), QString("260"));
    QCOMPARE(QSettings().value("View/CommentHeight").toString(), QString("120"));
    // A width no dock may have is brought within its limits.
    QSettings().setValue("View/DockWidth", "99999");
    AppHarness h;
    Settle();
    SideDock& dock = *h.window().sideDock();
    QCOMPARE(dock.column()->width(), dock.Limits().maxWidth);
  }
};

int main(int argc, char** argv) {
  // A screen wide enough for the board at 100 % and the dock beside it.
  return tovu::testing::RunOnScreen<SingleWindowTest>(argc, argv, "single-window", 1600, 1000, 1);
}

#include "single_window_test.moc"
