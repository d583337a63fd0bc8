// The main window on the offscreen platform: its menus and keys, the
// enabling by mode, the title, recent files, dropped files, the save question
// at exit, the viewing keys and the command line carried out.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <deque>
#include <tuple>
#include <vector>

#include "app/document.h"
#include "app/navigation.h"
#include "app/view_commands.h"
#include "app_harness.h"
#include "gui/application/application.h"
#include "gui/graphics/piece_images.h"
#include "gui/graphics/qt_text.h"
#include "gui/services/recent_files.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/replay_control.h"
#include "model/text.h"

using namespace tovu;

namespace {

// Five entries: four moves and 投了.
const char kRecord[] =
    "手合割：平手\n先手：甲\n後手：乙\n手数----指手---------消費時間--\n"
    "   1 ７六歩(77)   ( 0:01/00:00:01)\n   2 ３四歩(33)   ( 0:02/00:00:02)\n"
    "   3 ２六歩(27)   ( 0:03/00:00:04)\n   4 ８四歩(83)   ( 0:04/00:00:06)\n"
    "   5 投了\n";

// A replay module that notes what it is asked.
struct FakeReplay : ReplayControl {
  std::vector<std::string> calls;
  void OpenReplayWindow() override { calls.push_back("open"); }
  void RunReplay(bool forward, bool timed) override {
    calls.push_back(std::string(forward ? "forward" : "back") + (timed ? " timed" : " fast"));
  }
  void StopReplay() override { calls.push_back("stop"); }
  void ReplayWindowKey(char key, bool shift) override {
    calls.push_back(std::string("key ") + key + (shift ? " shift" : ""));
  }
  QWidget* ReplayWindow() override { return nullptr; }
  QString Calls() const {
    QStringList all;
    for (const std::string& c : calls) all << QString::fromStdString(c);
    return all.join(", ");
  }
};

// The main window and the record window in the order they were shown.
struct ShowOrder : QObject {
  QList<QObject*> shown;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show &&
        (qobject_cast<MainWindow*>(watched) || qobject_cast<RecordWindow*>(watched)))
      shown << watched;
    return false;
  }
};

// The application with its boxes and dialogs answered by the test.
using Harness = tovu::testing::AppHarness;

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::string WriteRecord(const QString& name) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(kRecord);
    return ToFileName(path);
  }

 private slots:
  void initTestCase() {
    QCoreApplication::setOrganizationName("MORIGANE");
    QCoreApplication::setApplicationName("tovu");
    QVERIFY(dir_.isValid());
  }
  void init() {
    // Each case starts with an empty profile and no settings file.
    QSettings().clear();
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/tovu/TOVUW95.ENV");
  }

  void MenuBarLabelsAndAccelerators() {
    Harness h;
    QStringList titles;
    for (QAction* a : h.window().menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{U("ﾌｧｲﾙ(&F)"), U("編集(&E)"), U("対局(&P)"), U("盤面編集(&B)"),
                                  U("表示(&V)"), U("ﾍﾙﾌﾟ(&H)")}));
    QMenu* file = h.window().fileMenu();
    QCOMPARE(file->actions()[0]->text(), U("開く(&O)...\tCtrl+O"));
    QCOMPARE(file->actions()[0]->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(file->actions()[0]->statusTip(), U("既存の棋譜、盤面を読み込む"));
    QCOMPARE(file->actions()[0]->toolTip(), U("読み込み"));
    QAction* rotate = h.window().Action(CommandId::RotateBoard);
    QCOMPARE(rotate->text(), U("盤面の回転(&T)\tCrtl+T"));
    QCOMPARE(rotate->shortcut(), QKeySequence("Ctrl+T"));
    QCOMPARE(h.window().Action(CommandId::Settings)->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(h.window().Action(CommandId::Help)->shortcut(), QKeySequence(Qt::Key_F1));
    // Every menu item carries its table text and key.
    for (const ViewCommand& c : ViewCommands()) {
      QAction* a = h.window().Action(c.id);
      QVERIFY(a);
      if (c.id > CommandId::RecentFirst && c.id <= CommandId::RecentLast) continue;
      QCOMPARE(a->text(), FromCp932(MenuText(c.id, ViewMode::Viewing)));
      QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(c.key.c_str())));
    }
    // The old replay is off by default: no replay item in 対局, 16 buttons.
    QMenu* play = h.window().menuBar()->actions()[2]->menu();
    QVERIFY(!play->actions().contains(h.window().Action(CommandId::OpenReplayWindow)));
    QCOMPARE(play->actions().size(), 16);
    QCOMPARE(h.window().mainToolbar()->actions().size(), 16);
    QCOMPARE(h.window().replayToolbar()->actions().size(), 7);
  }

  void WindowsCarryTheProgramIcon() {
    Harness h;
    QVERIFY(!h.window().windowIcon().isNull());
    QVERIFY(!h.window().recordWindow()->windowIcon().isNull());
  }

  void OldReplayKeepsTheReplayItem() {
    const std::string env = ToFileName(dir_.filePath("OLD.ENV"));
    Settings s;
    s.oldReplay = 1;
    QCOMPARE(SaveSettings(env, s), 0);
    CommandLine c;
    c.baseGiven = true;
    c.base = "OLD";
    // The base is looked up beside the program: make the program live there.
    Application app(c, ToFileName(dir_.filePath("tovu")));
    app.StartUp();
    QMenu* play = app.window().menuBar()->actions()[2]->menu();
    QCOMPARE(play->actions()[5], app.window().Action(CommandId::OpenReplayWindow));
    QCOMPARE(app.window().mainToolbar()->actions().size(), 17);
    app.ShutDown();
  }

  void EnablingFollowsTheMode() {
    Harness h;
    h.app.document().OpenRecordPath(WriteRecord("enable.kif"));
    MainWindow& w = h.window();
    struct Row {
      ViewMode mode;
      bool open, save, rotate, stepForward, recordWindow;
    };
    const Row rows[] = {
        {ViewMode::Viewing, true, true, true, true, true},
        {ViewMode::Playing, false, true, true, true, true},
        {ViewMode::Editing, true, true, true, true, true},
        {ViewMode::Replaying, true, true, true, true, true},
        {ViewMode::Preview, false, false, true, true, true},
    };
    for (const Row& r : rows) {
      h.game().view.mode = r.mode;
      w.RefreshCommandStates();
      QCOMPARE(w.Action(CommandId::Open)->isEnabled(), r.open);
      QCOMPARE(w.Action(CommandId::Save)->isEnabled(), r.save);
      QCOMPARE(w.Action(CommandId::RotateBoard)->isEnabled(), r.rotate);
      QCOMPARE(w.Action(CommandId::ReplayForward)->isEnabled(), r.stepForward);
      QCOMPARE(w.Action(CommandId::RecordWindow)->isEnabled(), r.recordWindow);
      // The game's commands follow their rule; those of later work are
      // shown and disabled in every mode.
      QCOMPARE(w.Action(CommandId::NewGame)->isEnabled(),
               r.mode != ViewMode::Playing && r.mode != ViewMode::Preview);
      QVERIFY(!w.Action(CommandId::Paste)->isEnabled());
      // The comment editor is plugged in and open in every mode.
      QVERIFY(w.Action(CommandId::EditComment)->isEnabled());
    }
    h.game().view.mode = ViewMode::Viewing;
    // At the end of the record the forward steps close, the back steps open.
    JumpToEnd(h.game());
    w.RefreshCommandStates();
    QVERIFY(!w.Action(CommandId::ReplayForward)->isEnabled());
    QVERIFY(!w.Action(CommandId::JumpToEnd)->isEnabled());
    QVERIFY(w.Action(CommandId::ReplayBack)->isEnabled());
    // A running replay closes the exit; the toolbar's loop also closes the
    // first four menus, until it ends.
    h.game().view.replayRunning = true;
    w.RefreshCommandStates();
    QVERIFY(!w.Action(CommandId::Exit)->isEnabled());
    QVERIFY(w.menuBar()->actions()[0]->isEnabled());
    w.SetMainMenusEnabled(false);
    w.RefreshCommandStates();
    for (int i = 0; i < 4; ++i) QVERIFY(!w.menuBar()->actions()[i]->isEnabled());
    QVERIFY(w.menuBar()->actions()[4]->isEnabled());
    h.game().view.replayRunning = false;
    w.SetMainMenusEnabled(true);
    w.RefreshCommandStates();
    QVERIFY(w.menuBar()->actions()[0]->isEnabled());
    // The check marks.
    w.RunCommand(CommandId::RotateBoard);
    QVERIFY(h.game().view.rotated);
    QVERIFY(w.Action(CommandId::RotateBoard)->isChecked());
    w.RunCommand(CommandId::LastMarkOverlay);
    QCOMPARE(h.game().settings.lastMoveMark, 1);
    QVERIFY(w.Action(CommandId::LastMarkOverlay)->isChecked());
    QVERIFY(!w.Action(CommandId::LastMarkColour)->isChecked());
  }

  void PluggedInCommandIsEnabledByItsRuleAndRuns() {
    Harness h;
    QAction* newGame =
        h.window().Action(CommandId::NewGame);  // 新規対局: the play commands' own handler
    int runs = 0;
    h.window().SetCommandHandler(CommandId::NewGame, [&runs] { ++runs; });
    QVERIFY(newGame->isEnabled());
    newGame->trigger();
    QCOMPARE(runs, 1);
    // Its rule still decides: no new game during a game.
    h.game().view.mode = ViewMode::Playing;
    h.window().RefreshCommandStates();
    QVERIFY(!newGame->isEnabled());
    h.window().RunCommand(CommandId::NewGame);
    QCOMPARE(runs, 1);
  }

  // A window without the features: its own commands work, the others have
  // no handler yet and are shown disabled, whatever their rule says.
  void ACommandWithoutAHandlerIsShownDisabled() {
    Game game;
    Document document(game);
    PieceImages images;
    RecentFileList recent;
    MainWindow window(game, document, images, recent, 1);
    window.RefreshCommandStates();
    QVERIFY(window.Action(CommandId::Open)->isEnabled());
    QVERIFY(window.Action(CommandId::RotateBoard)->isEnabled());
    for (CommandId id : {CommandId::NewGame, CommandId::CopyTov, CommandId::Settings,
                         CommandId::OpenReplayWindow, CommandId::RunForward})
      QVERIFY2(!window.Action(id)->isEnabled(), qPrintable(QString::number(static_cast<int>(id))));
    window.RunCommand(CommandId::NewGame);  // nothing to run
    QCOMPARE(game.view.mode, ViewMode::Viewing);
    // The replay's commands come with the replay.
    FakeReplay replay;
    window.SetReplayControl(&replay);
    QVERIFY(window.Action(CommandId::OpenReplayWindow)->isEnabled());
    window.RunCommand(CommandId::OpenReplayWindow);
    QCOMPARE(replay.Calls(), QString("open"));
    window.SetReplayControl(nullptr);
    QVERIFY(!window.Action(CommandId::OpenReplayWindow)->isEnabled());
  }

  void TitleByMode() {
    Harness h;
    h.app.document().OpenRecordPath(WriteRecord("title.kif"));
    QCOMPARE(h.window().windowTitle(), U("title.kif - Tovu for Windows95"));
    h.game().view.mode = ViewMode::Replaying;
    h.window().UpdateTitle();
    QCOMPARE(h.window().windowTitle(), U("title.kif - Tovu for Windows95（再現中）"));
    h.game().view.mode = ViewMode::Editing;
    h.window().UpdateTitle();
    QCOMPARE(h.window().windowTitle(), U("Tovu for Windows95（盤面編集中）"));
    h.game().view.mode = ViewMode::Viewing;
  }

  void RecentFilesAfterThreeOpens() {
    std::vector<std::string> paths;
    {
      Harness h;
      for (const char* name : {"r1.kif", "r2.kif", "r3.kif"}) {
        paths.push_back(WriteRecord(name));
        h.app.document().OpenRecordPath(paths.back());
      }
      RecentFileList& recent = h.app.recentFiles();
      QCOMPARE(recent.Count(), 3);
      QCOMPARE(recent.At(0), paths[2]);
      QCOMPARE(recent.At(2), paths[0]);
      // The File menu shows them at the recent-file position, newest first.
      QMenu* file = h.window().fileMenu();
      emit file->aboutToShow();
      const QList<QAction*> items = file->actions();
      QCOMPARE(items[10]->text(), "&1 " + FromFileName(recent.DisplayName(0)));
      QCOMPARE(items[12]->text(), "&3 " + FromFileName(recent.DisplayName(2)));
      QVERIFY(items[13]->isSeparator());
      QVERIFY(items[12]->isEnabled());
      // Choosing the third opens it and moves it to the top.
      items[12]->trigger();
      QCOMPARE(recent.At(0), paths[0]);
      QCOMPARE(recent.Count(), 3);
      QCOMPARE(h.window().windowTitle(), U("r1.kif - Tovu for Windows95"));
    }
    // Saved at exit in the profile's MRU section.
    QSettings profile;
    QCOMPARE(profile.value("MRU/No.").toString(), QString("3"));
    QCOMPARE(profile.value("MRU/file0").toString(), FromFileName(paths[0]));
    QCOMPARE(profile.value("MRU/file1").toString(), FromFileName(paths[2]));
    RecentFileList loaded;
    loaded.Load();
    QCOMPARE(loaded.Count(), 3);
  }

  void RecentFileMenuEmptyAndFull() {
    Harness h;
    QMenu* file = h.window().fileMenu();
    emit file->aboutToShow();
    QCOMPARE(file->actions()[10]->text(), U("最近使ったファイル"));
    QVERIFY(!file->actions()[10]->isEnabled());
    QVERIFY(file->actions()[11]->isSeparator());
    for (int i = 1; i <= 11; ++i) h.app.recentFiles().Add("/r/" + std::to_string(i) + ".tov");
    emit file->aboutToShow();
    const QList<QAction*> items = file->actions();
    QCOMPARE(items[10]->text(), U("&1 /r/11.tov"));
    QCOMPARE(items[19]->text(), U("&0 /r/2.tov"));  // the tenth entry shows the digit 0
    QVERIFY(items[20]->isSeparator());
    QCOMPARE(items[21], h.window().Action(CommandId::Exit));
    QCOMPARE(items[19]->statusTip(), U("指定のファイルを開く"));
    // During a game the recent files are closed.
    h.game().view.mode = ViewMode::Playing;
    h.window().RefreshCommandStates();
    QVERIFY(!items[10]->isEnabled());
    h.game().view.mode = ViewMode::Viewing;
  }

  void RecentFileListKeepsTenAndShortensNames() {
    RecentFileList list;
    for (int i = 0; i < 11; ++i) list.Add("/r/" + std::to_string(i) + ".tov");
    QCOMPARE(list.Count(), 10);
    QCOMPARE(list.At(0), std::string("/r/10.tov"));
    QCOMPARE(list.At(9), std::string("/r/1.tov"));
    list.Add("/r/5.tov");
    QCOMPARE(list.Count(), 10);
    QCOMPARE(list.At(0), std::string("/r/5.tov"));
    QCOMPARE(list.At(1), std::string("/r/10.tov"));
    RecentFileList names;
    names.Add("/home/someone/records/2024/spring/league/game.tov");
    names.Add("/short/a.tov");
    names.Add("/" + std::string(50, 'x') + ".tov");
    QCOMPARE(names.DisplayName(1), std::string("/short/a.tov"));
    QCOMPARE(names.DisplayName(2), std::string("/home/someone/records/2024/.../game.tov"));
    QCOMPARE(names.DisplayName(0), std::string(50, 'x') + ".tov");
  }

  void DroppedFileOpens() {
    Harness h;
    const std::string path = WriteRecord("dropped.kif");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(FromFileName(path))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.window(), &drop);
    QCOMPARE(h.game().record.recordLength, 5);
    QCOMPARE(h.window().windowTitle(), U("dropped.kif - Tovu for Windows95"));
    QCOMPARE(h.window().statusBar()->currentMessage(),
             FromFileName(path) + U(" がドロップされました。"));
    // A modified record asks first; No keeps it.
    h.game().record.changeCount = 1;
    h.game().record.recordName = "kept";
    h.answers = {IdNo};
    h.window().OpenDroppedFiles(mime.urls());
    QCOMPARE(std::get<0>(h.boxes.back()), Sj("棋譜を入れ換えますか？"));
    QCOMPARE(std::get<1>(h.boxes.back()), Sj("棋譜のドロップ"));
    QCOMPARE(h.game().record.recordName, std::string("kept"));
    // During a game the drop is refused.
    h.game().view.mode = ViewMode::Playing;
    h.window().OpenDroppedFiles(mime.urls());
    QCOMPARE(std::get<0>(h.boxes.back()), Sj("対局中は、ドロップできません。"));
    QCOMPARE(h.game().record.recordName, std::string("kept"));
    h.game().view.mode = ViewMode::Viewing;
    h.game().record.changeCount = 0;
  }

  void SaveQuestionAtExitWithAModifiedRecord() {
    Harness h;
    h.app.document().OpenRecordPath(WriteRecord("exit.kif"));
    h.window().show();
    h.game().record.changeCount = 1;
    h.answers = {IdCancel};
    QVERIFY(!h.window().close());
    QVERIFY(h.window().isVisible());
    QCOMPARE(h.boxes.size(), std::size_t{1});
    QVERIFY(std::get<0>(h.boxes[0]).find(Sj("を保存しますか？")) != std::string::npos);
    QCOMPARE(std::get<2>(h.boxes[0]) & 0x0F, static_cast<int>(MbYesNoCancel));
    // During a replay loop the window stays without a question.
    h.game().view.replayRunning = true;
    QVERIFY(!h.window().close());
    QCOMPARE(h.boxes.size(), std::size_t{1});
    h.game().view.replayRunning = false;
    h.answers = {IdNo};
    QVERIFY(h.window().close());
    QCOMPARE(h.boxes.size(), std::size_t{2});
    // Unmodified: no question.
    h.game().record.changeCount = 0;
    h.window().show();
    QVERIFY(h.window().close());
    QCOMPARE(h.boxes.size(), std::size_t{2});
  }

  void ViewingKeysStepAndJump() {
    Harness h;
    h.app.document().OpenRecordPath(WriteRecord("keys.kif"));
    QWidget* view = h.window().boardView();
    QCOMPARE(h.game().board.plyCount, 0);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(h.game().board.plyCount, 1);
    QTest::keyClick(view, Qt::Key_D);
    QCOMPARE(h.game().board.plyCount, 2);
    QTest::keyClick(view, Qt::Key_S);
    QCOMPARE(h.game().board.plyCount, 1);
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(h.game().board.plyCount, 5);  // the end: outside a game 投了 is stepped onto
    QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(h.game().board.plyCount, 0);
    QTest::keyClick(view, Qt::Key_F, Qt::ShiftModifier);
    QCOMPARE(h.game().board.plyCount, 5);
    QTest::keyClick(view, Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(h.game().board.plyCount, 0);
    // Ctrl with a letter is a menu key, never a step (Ctrl+D edits the
    // comment, once a window of the program is active).
    QTimer::singleShot(0, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(h.game().board.plyCount, 0);
    // Outside viewing the keys do not step.
    h.game().view.mode = ViewMode::Editing;
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(h.game().board.plyCount, 0);
    h.game().view.mode = ViewMode::Viewing;
    // Keys in the record window reach the view and the menus' keys.
    QWidget* record = static_cast<QWidget*>(h.window().recordWindow());
    QTest::keyClick(record, Qt::Key_Right);
    QCOMPARE(h.game().board.plyCount, 1);
    QTest::keyClick(record, Qt::Key_Left);
    QCOMPARE(h.game().board.plyCount, 0);
    h.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window()));
    QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(h.game().view.rotated);
    // The replay toolbar's buttons.
    h.window().Action(CommandId::JumpToEnd)->trigger();
    QCOMPARE(h.game().board.plyCount, 5);
    h.window().Action(CommandId::ReplayBack)->trigger();
    QCOMPARE(h.game().board.plyCount, 4);
    h.window().Action(CommandId::JumpToStart)->trigger();
    QCOMPARE(h.game().board.plyCount, 0);
  }

  void CommandLineCarriedOut() {
    CommandLine c;
    c.file = WriteRecord("cmd.kif");
    c.moveRequested = true;
    c.move = 3;
    c.windowX = 120;
    c.windowY = 80;
    c.recordX = 300;
    Harness h(c);
    QCOMPARE(h.game().board.plyCount, 3);
    QCOMPARE(h.game().record.recordName, std::string("cmd.kif"));
    QCOMPARE(h.game().settings.mainWindow.x, 120);
    QCOMPARE(h.game().settings.mainWindow.y, 80);
    const int offset = 40 * (h.app.InstanceNumber() - 1);
    QCOMPARE(h.window().pos(), QPoint(120 + offset, 80 + offset));
    QCOMPARE(h.game().settings.recordWindow.x, 300);
    QCOMPARE(h.app.recentFiles().At(0), c.file);
    // A record that cannot be read is reported and the move is not shown.
    CommandLine missing;
    missing.file = ToFileName(dir_.filePath("missing.kif"));
    missing.moveRequested = true;
    missing.move = 3;
    Harness m(missing);
    // The second running copy opens 40 pixels right of and below the first.
    QCOMPARE(m.app.InstanceNumber(), h.app.InstanceNumber() + 1);
    const int second = 40 * (m.app.InstanceNumber() - 1);
    QCOMPARE(m.window().pos(), QPoint(5 + second, 20 + second));
    QCOMPARE(m.game().board.plyCount, 0);
    QCOMPARE(m.boxes.size(), std::size_t{1});
    QVERIFY(std::get<0>(m.boxes[0]).find(Sj("棋譜読込みエラー")) == 0);
  }

  void ReplayRequestsReachTheReplayModule() {
    FakeReplay replay;
    CommandLine c;
    c.file = WriteRecord("replay.kif");
    c.replay = true;
    {
      // With the old replay off (the default) -R only opens the record.
      Harness h(c, &replay);
      QCOMPARE(h.game().record.recordLength, 5);
      QVERIFY(replay.calls.empty());
      // The keys and the toolbar hand the loops over.
      QWidget* view = h.window().boardView();
      QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
      QTest::keyClick(view, Qt::Key_A);
      h.window().Action(CommandId::RunForward)->trigger();
      QVERIFY(!h.window().Action(CommandId::StopReplay)->isEnabled());
      h.game().view.replayRunning = true;
      h.window().RefreshCommandStates();
      QVERIFY(h.window().Action(CommandId::StopReplay)->isEnabled());
      QVERIFY(!h.window().Action(CommandId::RunForward)->isEnabled());
      h.window().Action(CommandId::StopReplay)->trigger();
      h.game().view.replayRunning = false;
      // With the replay window open, a s d f go to its buttons.
      h.game().view.mode = ViewMode::Replaying;
      QTest::keyClick(view, Qt::Key_D, Qt::ShiftModifier);
      QTest::keyClick(view, Qt::Key_Escape);  // Shift no longer held
      h.game().view.mode = ViewMode::Viewing;
      h.window().UpdateTitle();
      // Ctrl+K opens the replay window without the menu item.
      h.window().Action(CommandId::OpenReplayWindow)->trigger();
      QCOMPARE(replay.Calls(),
               QString("forward timed, back timed, forward timed, stop, key d shift, open"));
    }
    replay.calls.clear();
    Settings s;
    s.oldReplay = 1;
    QCOMPARE(SaveSettings(ToFileName(dir_.filePath("REPLAY.ENV")), s), 0);
    c.baseGiven = true;
    c.base = "REPLAY";
    Application app(c, ToFileName(dir_.filePath("tovu")));
    app.ui().messageBoxHook = [](const std::string&, const std::string&, MessageFlags) {
      return IdOk;
    };
    app.SetReplayControl(&replay);
    app.StartUp();
    QCOMPARE(replay.Calls(), QString("open"));
    app.ShutDown();
  }

  void MissingNamedBaseIsReportedAndWrittenAtExit() {
    CommandLine c;
    c.baseGiven = true;
    // A base of its own each run: the file is written at exit.
    c.base = "NOSUCH" + std::to_string(QDateTime::currentMSecsSinceEpoch());
    std::string written;
    {
      Harness h(c);
      QCOMPARE(h.boxes.size(), std::size_t{1});
      const std::string& text = std::get<0>(h.boxes[0]);
      QVERIFY(text.find(c.base + ".ENV") != std::string::npos);
      QVERIFY(text.find(Sj("が存在しませんので、標準設定で起動します。")) != std::string::npos);
      QCOMPARE(std::get<2>(h.boxes[0]) & 0xF0, static_cast<int>(MbIconExclamation));
      written = h.app.settingsLocation().savePath;
      h.game().settings.replaySpeed = 9;
    }
    Settings back;
    QCOMPARE(LoadSettings(written, back), 0);
    QCOMPARE(back.replaySpeed, 9);
    QFile::remove(FromFileName(written));
  }

  void InstanceNumbersTakeTheFirstFreeLock() {
    QTemporaryDir runtime;
    auto first = std::make_unique<InstanceLock>(runtime.path());
    InstanceLock second(runtime.path());
    QCOMPARE(first->Number(), 1);
    QCOMPARE(second.Number(), 2);
    first.reset();
    InstanceLock again(runtime.path());
    QCOMPARE(again.Number(), 1);
  }

  void SatellitesFollowTheWindow() {
    Harness h;
    QCoreApplication::processEvents();                        // start-up is complete from here on
    QTest::keyClick(h.window().boardView(), Qt::Key_Escape);  // no Shift held from earlier keys
    QWidget* record = static_cast<QWidget*>(h.window().recordWindow());
    const QPoint recordBefore = record->pos();
    const int replayX = h.game().settings.replayWindowX;
    const int replayY = h.game().settings.replayWindowY;
    h.window().move(h.window().pos() + QPoint(30, 20));
    QTRY_COMPARE(record->pos(), recordBefore + QPoint(30, 20));
    // The closed replay window opens in the moved place.
    QCOMPARE(h.game().settings.replayWindowX, replayX + 30);
    QCOMPARE(h.game().settings.replayWindowY, replayY + 20);
  }

  // The record window is a tool window owned by the main window, which a
  // window manager keeps above its owner, and it is shown after its owner,
  // as a window manager needs it to stack it above from the start.
  void TheRecordWindowIsOwnedAndShownAfterTheWindow() {
    ShowOrder order;
    qApp->installEventFilter(&order);
    Harness h;
    qApp->removeEventFilter(&order);
    RecordWindow* record = h.window().recordWindow();
    QVERIFY(record->isVisible());
    QCOMPARE(record->windowType(), Qt::Tool);
    QCOMPARE(record->windowHandle()->transientParent(), h.window().windowHandle());
    QCOMPARE(order.shown, (QList<QObject*>{&h.window(), record}));
  }

  void WindowAndToolbarStateKeptAtExit() {
    {
      Harness h;
      h.window().RunCommand(CommandId::MainToolbar);
      h.window().RunCommand(CommandId::StatusBar);
      h.window().RunCommand(CommandId::RecordWindow);
      QVERIFY(!h.window().Action(CommandId::MainToolbar)->isChecked());
      QVERIFY(!h.window().Action(CommandId::RecordWindow)->isChecked());
    }
    QVERIFY(QSettings().contains("ToolBar/State"));
    Harness again;
    QVERIFY(again.window().mainToolbar()->isHidden());
    QVERIFY(again.window().statusBar()->isHidden());
    QCOMPARE(again.game().settings.toolbarShown, 0);
    QCOMPARE(again.game().settings.recordWindowShown, std::uint8_t{0});
    QVERIFY(!static_cast<QWidget*>(again.window().recordWindow())->isVisible());
  }

  void StatusFontAndPrompts() {
    Harness h;
    const QFont f = h.window().statusBar()->font();
    QCOMPARE(f.pixelSize(), 13);
    h.game().ui().ShowStatusText(Sj("再現速度： 0.5 秒／手"));
    QCOMPARE(h.window().statusBar()->currentMessage(), U("再現速度： 0.5 秒／手"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
