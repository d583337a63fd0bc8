// The main window's commands and events: what each command id does, the
// viewing keys, dropped files, following satellites and closing.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMoveEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/desktop_fit.h"
#include "app/document.h"
#include "app/navigation.h"
#include "app/zoom.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/services/layout_profile.h"
#include "gui/services/recent_files.h"
#include "gui/services/translations.h"
#include "gui/services/zoom_profile.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/print_preview.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/replay_control.h"
#include "gui/widgets/replay_driver.h"
#include "gui/widgets/side_dock.h"
#include "gui/widgets/window_place.h"
#include "platform/manual_location.h"

namespace tovu {
namespace {

// The author's web page; TOVU_WEB_PAGE chooses another.
constexpr char kWebPage[] = "https://github.com/topics/shogi";

bool ShiftHeld() {
  return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

}  // namespace

void MainWindow::InstallWindowCommands() {
  using enum CommandId;
  auto on = [this](CommandId id, std::function<void()> run) { handlers_[id] = std::move(run); };
  on(Open, [this] { document_.OpenRecordDialog(); });
  on(Save, [this] { document_.SaveRecordDialog(); });
  for (int k = 0; IsRecentFileCommand(RecentFileCommand(k)); ++k) {
    // Chosen from the list, a record is replaced as by File–Open: a modified
    // one is offered for saving first.
    on(RecentFileCommand(k), [this, k] {
      if (k < recent_.Count()) document_.AskAndOpenRecordPath(std::string(recent_.At(k)));
    });
  }
  on(Exit, [this] { close(); });
  on(RotateBoard, [this] {
    game_.view.rotated = !game_.view.rotated;
    boardView_->RedrawAll();
  });
  on(CommentPane, [this] {
    game_.settings.showComment = game_.settings.showComment ? 0 : 1;
    ApplyPanes();
    boardView_->RedrawAll();
  });
  on(TurnEmphasis, [this] {
    game_.settings.emphasiseTurn = game_.settings.emphasiseTurn ? 0 : 1;
    boardView_->RedrawStandLabels();
  });
  const std::pair<CommandId, LastMoveMarkCode> marks[] = {{LastMarkNone, LastMoveUnmarked},
                                                          {LastMarkOverlay, LastMoveOverlaid},
                                                          {LastMarkColour, LastMovePainted}};
  for (const auto& [id, mark] : marks) {
    on(id, [this, mark] {
      game_.settings.lastMoveMark = mark;
      boardView_->RedrawLastMoveMark();
    });
  }
  on(RecordWindow, [this] { ShowRecordWindow(!game_.settings.recordWindowShown); });
  on(SingleWindow, [this] { SetSingleWindow(!IsSingleWindow()); });
  on(ZoomIn, [this] { ZoomBoard(ZoomInStep(boardView_->Zoom())); });
  on(ZoomOut, [this] { ZoomBoard(ZoomOutStep(boardView_->Zoom())); });
  on(ZoomNormal, [this] { ZoomBoard(kNormalZoom); });
  for (int k = 0; IsZoomStepCommand(ZoomStepCommand(k)); ++k)
    on(ZoomStepCommand(k), [this, k] { ZoomBoard(kZoomSteps[static_cast<std::size_t>(k)]); });
  // Ending the fit keeps the zoom it came to, and the window.
  on(FitToWindow, [this] { boardView_->SetFitToWindow(!boardView_->FitsWindow()); });
  on(MainToolbar, [this] { mainToolbar_->setVisible(mainToolbar_->isHidden()); });
  on(ReplayToolbar, [this] { replayToolbar_->setVisible(replayToolbar_->isHidden()); });
  on(StatusBar, [this] { statusBar()->setVisible(statusBar()->isHidden()); });
  on(LanguageJapanese, [this] { ChooseLanguage(DisplayLanguage::Japanese); });
  on(LanguageEnglish, [this] { ChooseLanguage(DisplayLanguage::English); });
  on(LanguageOfDesktop, [this] { ChooseLanguage(std::nullopt); });
  on(About, [this] { ShowAbout(); });
  on(Help, [this] { OpenManual(); });
  on(WebPage, [this] { OpenWebPage(); });
  // In a game the step buttons step the game itself.
  on(ReplayForward, [this] {
    if (InGame(game_.view.mode))
      RunCommand(StepForwardInGame);
    else
      tovu::ReplayForward(game_);
  });
  on(ReplayBack, [this] {
    if (InGame(game_.view.mode))
      RunCommand(TakeBackOne);
    else
      tovu::ReplayBack(game_);
  });
  on(JumpToEnd, [this] { tovu::JumpToEnd(game_); });
  on(JumpToStart, [this] { tovu::JumpToStart(game_); });
}

void MainWindow::SetReplayControl(ReplayControl* replay) {
  using enum CommandId;
  replay_ = replay;
  for (CommandId id : {OpenReplayWindow, RunForward, RunBack, StopReplay}) handlers_.erase(id);
  if (replay_) {
    handlers_[OpenReplayWindow] = [this] { replay_->OpenReplayWindow(); };
    handlers_[RunForward] = [this] { replay_->RunReplay(true, !ShiftHeld()); };
    handlers_[RunBack] = [this] { replay_->RunReplay(false, !ShiftHeld()); };
    handlers_[StopReplay] = [this] { replay_->StopReplay(); };
  }
  RefreshCommandStates();
}

void MainWindow::RunCommand(CommandId id) {
  // A shortcut may arrive before the states were refreshed.
  if (!Evaluate(id, CurrentCommandState()).enabled) return;
  // A copy: the handler may replace itself.
  const std::function<void()> handler = handlers_.at(id);
  handler();
  AfterStep();
}

void MainWindow::ZoomBoard(int zoom) {
  boardView_->SetZoom(zoom);
  FitWindowToBoard();
}

void MainWindow::FitWindowToBoard() {
  // A maximised or full-screen window keeps its size; the board shows in it
  // as far as it goes.
  if (isMaximized() || isFullScreen()) return;
  ResizeOnScreen(sizeHint());
}

void MainWindow::SetCommandHandler(CommandId id, std::function<void()> handler) {
  handlers_[id] = std::move(handler);
  RefreshCommandStates();
}

void MainWindow::AfterStep() {
  if (recordWindow_ && recordWindow_->isVisible()) recordWindow_->FollowCurrentMove();
  SyncDock();
  RefreshCommandStates();
}

bool MainWindow::HandleViewKey(int key, Qt::KeyboardModifiers modifiers) {
  if (KeyBelongsToMenus(modifiers)) return false;
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool arrow = key == Qt::Key_Right || key == Qt::Key_Left;
  // Ctrl with a letter belongs to the menus' keys, never to the view.
  if (ctrl && !shift && !arrow) return false;
  const std::optional<ReplayKey> replayKey = ReplayKeyOf(key);
  if (!replayKey) return false;
  const ViewMode mode = game_.view.mode;
  if (mode == ViewMode::Replaying) {
    // The replay window's buttons, pressed through the replay.
    if (!replay_ || !ReplayingKeyButton(*replayKey)) return false;
    replay_->ReplayWindowKey(static_cast<char>('a' + (key - Qt::Key_A)), shift);
    AfterStep();
    return true;
  }
  if (mode != ViewMode::Viewing || game_.view.replayRunning) return false;
  const ViewKeyAction action = ViewingKeyAction(*replayKey, shift, ctrl);
  if (!StepByViewKey(game_, action) && replay_)
    replay_->RunReplay(action == ViewKeyAction::RunForward, true);
  AfterStep();
  return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleViewKey(event->key(), event->modifiers())) QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (HandleViewKey(key->key(), key->modifiers())) return true;
  }
  // The record window keeps its own place in the settings; its close box
  // only hides it.
  if (watched == recordWindow_ && recordWindow_ && event->type() == QEvent::Close) {
    game_.settings.recordWindowShown = 0;
    RefreshCommandStates();
  }
  // Docked, the dock comes and goes with the record window (editing and
  // the preview hide it directly).
  if (watched == recordWindow_ && IsSingleWindow() &&
      (event->type() == QEvent::Hide || event->type() == QEvent::Show))
    QTimer::singleShot(0, this, [this] { ApplyPanes(); });
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OpenDroppedFiles(const QList<QUrl>& urls) {
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (path.isEmpty()) return;
    document_.OpenDroppedFile(ToFileName(path));
    AfterStep();
    return;
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasUrls()) return;
  event->acceptProposedAction();
  OpenDroppedFiles(event->mimeData()->urls());
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  const QPoint now = pos();
  const QPoint delta = now - lastPos_;
  lastPos_ = now;
  if (!startUpComplete_ || delta.isNull()) return;
  // With Shift held the satellites stay where they are.
  if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) return;
  if (recordWindow_ && recordWindow_->isWindow()) recordWindow_->move(recordWindow_->pos() + delta);
  QWidget* replayWindow = replay_ ? replay_->ReplayWindow() : nullptr;
  if (game_.view.mode == ViewMode::Replaying && replayWindow) {
    replayWindow->move(replayWindow->pos() + delta);
  } else {
    game_.settings.replayWindowX += delta.x();
    game_.settings.replayWindowY += delta.y();
  }
}

void MainWindow::StoreWindowState() {
  // The preview hides the toolbars and shows its own bar only while it
  // lasts: ended first, the bars are stored as the user had them.
  if (auto* preview = findChild<PrintPreview*>(); preview && preview->Active()) preview->Close();
  Settings& s = game_.settings;
  s.toolbarShown = mainToolbar_->isHidden() ? 0 : 1;
  if (!mainToolbar_->isHidden()) {
    s.toolbarLeft = mainToolbar_->x();
    s.toolbarTop = mainToolbar_->y();
  }
  s.statusBarShown = statusBar()->isHidden() ? 0 : 1;
  // The places are kept as the first running copy would have them, so a
  // later copy's offset does not pile up in the file run after run.
  const int offset = InstanceOffset(instanceNumber_);
  s.mainWindow = {pos().x() - offset, pos().y() - offset, width(), height()};
  if (recordWindow_) {
    // Docked, the record window keeps the place it had as a window.
    const QRect r = recordWindow_->isWindow() ? QRect(recordWindow_->pos(), recordWindow_->size())
                                              : undockedRecordRect_;
    s.recordWindow = {r.x() - offset, r.y() - offset, r.width(), r.height()};
  }
  QSettings profile;
  profile.beginGroup("ToolBar");
  profile.setValue("State", saveState());
  SaveZoomChoice({boardView_->Zoom(), boardView_->FitsWindow()});
  LayoutChoice layout = dock_ ? dock_->Choice() : LoadLayoutChoice();
  layout.layout = layout_;
  SaveLayoutChoice(layout);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!document_.CanClose()) {
    event->ignore();
    return;
  }
  StoreWindowState();
  if (recordWindow_) recordWindow_->hide();
  event->accept();
}

void MainWindow::ShowAbout() {
  QMessageBox box(this);
  box.setWindowTitle(tr("バージョン情報"));
  box.setIconPixmap(windowIcon().pixmap(32, 32));
  // The build's version, the one `tovu --version` prints.
  box.setText(QString("%1 Version %2").arg(kProductName, TOVU_VERSION));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

void MainWindow::OpenManual() {
  // The pages in the language the window shows its texts in.
  const ManualLanguage language = CurrentDisplayLanguage() == DisplayLanguage::English
                                      ? ManualLanguage::English
                                      : ManualLanguage::Japanese;
  const std::string page = FindManual(manualFolders_, language);
  if (page.empty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(FromFileName(page))))
    ErrorBox(game_.ui(), ToCp932(tr("説明書の表示に失敗しました。")), kProductName);
}

void MainWindow::ChooseLanguage(std::optional<DisplayLanguage> choice) {
  if (choice != languageChoice_) {
    languageChoice_ = choice;
    SaveLanguageChoice(choice);
    game_.ui().MessageBox(Sj("表示言語は、次に起動したときから変わります。"), Sj("表示言語"),
                          MbOk | MbIconInformation);
  }
  RefreshCommandStates();
}

void MainWindow::OpenWebPage() {
  const QString page = qEnvironmentVariableIsEmpty("TOVU_WEB_PAGE")
                           ? QString::fromLatin1(kWebPage)
                           : qEnvironmentVariable("TOVU_WEB_PAGE");
  QDesktopServices::openUrl(QUrl(page));  // the result is not examined
}

}  // namespace tovu
