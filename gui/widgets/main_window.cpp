#include "gui/widgets/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/desktop_fit.h"
#include "app/document.h"
#include "app/navigation.h"
#include "app/zoom.h"
#include "formats/clipboard_text.h"
#include "gui/graphics/button_images.h"
#include "gui/graphics/fonts.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/services/recent_files.h"
#include "gui/services/translations.h"
#include "gui/services/zoom_profile.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/replay_control.h"
#include "gui/widgets/side_dock.h"
#include "gui/widgets/window_place.h"

namespace tovu {

MainWindow::MainWindow(Game& game, Document& document, const PieceImages& images,
                       RecentFileList& recent, int instanceNumber, QWidget* parent)
    : QMainWindow(parent),
      game_(game),
      document_(document),
      recent_(recent),
      instanceNumber_(instanceNumber),
      languageChoice_(LoadLanguageChoice()) {
  // The record window, the replay window and the About box show it too.
  setWindowIcon(ProgramIcon());
  boardView_ = new BoardView(game_, images, this);
  boardView_->setFocusPolicy(Qt::StrongFocus);
  boardView_->installEventFilter(this);
  setCentralWidget(boardView_);
  BuildActions();
  BuildMenus();
  BuildToolbars();
  InstallWindowCommands();
  statusBar()->setSizeGripEnabled(true);
  if (!game_.settings.statusBarShown) statusBar()->hide();
  ApplyStatusFont();
  setAcceptDrops(true);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &MainWindow::ScheduleRefresh);
  UpdateTitle();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::Action(CommandId id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::BuildActions() {
  for (const ViewCommand& c : ViewCommands()) {
    auto* action = new QAction(ShownText(MenuText(c.id, ViewMode::Viewing)), this);
    if (!c.key.empty()) {
      QList<QKeySequence> keys = {QKeySequence(QString::fromLatin1(c.key.c_str()))};
      if (!c.altKey.empty()) keys.push_back(QKeySequence(QString::fromLatin1(c.altKey.c_str())));
      action->setShortcuts(keys);
      // The keys work from the record and replay windows too.
      action->setShortcutContext(Qt::ApplicationShortcut);
    }
    action->setStatusTip(ShownText(c.prompt));
    if (!c.tip.empty()) action->setToolTip(ShownText(c.tip));
    action->setCheckable(c.checkable);
    action->setIcon(ToolbarIcon(c.id));
    action->setIconVisibleInMenu(false);
    const CommandId id = c.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    // Shortcuts work whether or not the item stands in a menu (Ctrl+K does
    // without the replay item).
    addAction(action);
    actions_[id] = action;
  }
}

QMenu* MainWindow::BuildMenu(const MenuEntry& entry, QWidget* parent) {
  auto* menu = new QMenu(ShownText(entry.label), parent);
  menu->setToolTipsVisible(false);
  for (const MenuEntry& item : entry.items) {
    switch (item.kind) {
      case MenuEntry::Separator:
        menu->addSeparator();
        break;
      case MenuEntry::Submenu:
        menu->addMenu(BuildMenu(item, menu));
        break;
      case MenuEntry::Command:
        menu->addAction(Action(item.id));
        break;
    }
  }
  // The enabling is evaluated whenever a menu is about to show.
  connect(menu, &QMenu::aboutToShow, this, &MainWindow::RefreshCommandStates);
  return menu;
}

void MainWindow::BuildMenus() {
  for (const MenuEntry& entry : MenuBar()) {
    QMenu* menu = BuildMenu(entry, menuBar());
    menuBar()->addMenu(menu);
    topMenus_.push_back(menu);
  }
  fileMenu_ = topMenus_.front();
  connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::RebuildRecentFiles);
  recentShown_ = {Action(CommandId::RecentFirst)};
  if (game_.settings.oldReplay == 0) {
    // Without the old replay the 対局 menu loses the replay item and the
    // separator before it; the key still opens the window.
    QMenu* play = topMenus_[2];
    QList<QAction*> items = play->actions();
    play->removeAction(items[5]);
    play->removeAction(items[4]);
  }
}

void MainWindow::BuildToolbars() {
  mainToolbar_ = addToolBar(tr("メイン"));
  mainToolbar_->setObjectName("MainToolbar");
  mainToolbar_->setIconSize(QSize(16, 15));
  for (CommandId id : MainToolbarCommands()) {
    if (id == CommandId::None) {
      mainToolbar_->addSeparator();
    } else if (id != CommandId::OpenReplayWindow || game_.settings.oldReplay != 0) {
      mainToolbar_->addAction(Action(id));
    }
  }
  replayToolbar_ = addToolBar(tr("再現"));
  replayToolbar_->setObjectName("ReplayToolbar");
  replayToolbar_->setIconSize(QSize(16, 15));
  for (CommandId id : ReplayToolbarCommands()) replayToolbar_->addAction(Action(id));
  if (!game_.settings.toolbarShown) mainToolbar_->hide();
}

void MainWindow::RestoreToolbarState() {
  QSettings profile;
  profile.beginGroup("ToolBar");
  const QByteArray state = profile.value("State").toByteArray();
  if (!state.isEmpty()) restoreState(state);
  // The settings file has the last word on whether the main toolbar shows.
  mainToolbar_->setVisible(game_.settings.toolbarShown != 0);
}

void MainWindow::PlaceWindow() {
  const Settings& s = game_.settings;
  const qint64 offset = InstanceOffset(instanceNumber_);
  const ZoomChoice zoom = LoadZoomChoice();
  boardView_->SetZoom(zoom.zoom);
  LoadLayout();
  // In one window the dock beside the board counts as the window's own
  // (while the record window shows).
  const int dockSpace =
      dock_ && IsSingleWindow() && s.recordWindowShown != 0 ? dock_->DockSpace() : 0;
  qint64 x = 5, y = 20;
  const bool stored = s.mainWindow.height >= 50;
  if (stored) {
    x = s.mainWindow.x + offset;
    y = s.mainWindow.y + offset;
  }
  const QRect desktop = VirtualDesktop();
  if (x >= desktop.right()) x = 5;
  if (y >= desktop.bottom()) y = 20;
  const QScreen* screen =
      QGuiApplication::screenAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const int title = TitleBarHeight(*this);
  // The chosen zoom, lowered until the window fits the screen it opens on.
  const QSize view = boardView_->sizeHint();
  const Extent chrome{dockSpace, std::max(0, sizeHint().height() - view.height()) + title};
  const QSize cell = boardView_->CellSize();
  if (!zoom.fitToWindow && screen != nullptr) {
    const qreal ratio = screen->devicePixelRatio();
    const QSize area = screen->availableGeometry().size();
    const Extent pixels{qRound(area.width() * ratio), qRound(area.height() * ratio)};
    boardView_->SetZoom(StartZoom(zoom.zoom, cell.width(), cell.height(), chrome, pixels, ratio));
    // Not shown yet, the dock hears nothing of the board's new size: the
    // window's size hint would keep the board's old one.
    if (dock_ && IsSingleWindow()) dock_->updateGeometry();
  }
  // The stored size is the client size; it never hides part of the board.
  QSize minimum = sizeHint();
  if (zoom.fitToWindow) {
    // The board follows the window, down to its smallest.
    const Extent smallest = ViewExtent(cell.width(), cell.height(), kMinZoom);
    minimum = QSize(smallest.width + dockSpace, smallest.height + chrome.height - title);
  }
  QSize size = stored ? QSize(s.mainWindow.width, s.mainWindow.height) : sizeHint();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(QSize(area.width(), area.height() - title));
  }
  // Placed with its title bar, so that the bottom edge stays on the screen.
  const QSize withTitle(0, title);
  const QRect place = FitToScreens(x, y, size.expandedTo(minimum) + withTitle, minimum + withTitle,
                                   AvailableScreenAreas(), title);
  // A window that fits the desktop is moved onto it whole, its status bar
  // and the board's last rank included.
  const Rect whole = PullOntoDesktop(
      {place.left(), place.top(), place.left() + place.width(), place.top() + place.height()},
      {desktop.left(), desktop.top(), desktop.left() + desktop.width(),
       desktop.top() + desktop.height()});
  move(whole.left, whole.top);
  resize(place.size() - withTitle);
  lastPos_ = pos();
  if (zoom.fitToWindow) boardView_->SetFitToWindow(true);
  SyncDock();
}

void MainWindow::MarkStartUpComplete() {
  QTimer::singleShot(0, this, [this] {
    lastPos_ = pos();
    startUpComplete_ = true;
  });
}

void MainWindow::CreateRecordWindow() {
  Settings& s = game_.settings;
  recordWindow_ = new RecordWindow(game_, this);
  if (!recordWindow_->isWindow()) recordWindow_->setWindowFlags(Qt::Window);
  recordWindow_->installEventFilter(this);
  recordWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
  connect(recordWindow_, &RecordWindow::MoveChosen, this, [this](int n) {
    if (RecordJumpAllowed(game_.view.mode)) {
      JumpToMove(game_, n);
      AfterStep();
    }
  });
  const qint64 offset = InstanceOffset(instanceNumber_);
  qint64 x = s.recordWindow.x + offset;
  qint64 y = s.recordWindow.y + offset;
  if (instanceNumber_ == 1) {
    const QRect desktop = VirtualDesktop();
    if (x >= desktop.right()) x = 10;
    if (y >= desktop.bottom()) y = 250;
  }
  const QRect place =
      FitToScreens(x, y, QSize(s.recordWindow.width, s.recordWindow.height),
                   recordWindow_->minimumSize(), AvailableScreenAreas(), TitleBarHeight(*this));
  recordWindow_->move(place.topLeft());
  recordWindow_->resize(place.size());
  if (IsSingleWindow()) DockRecordWindow();
  // Shown by ShowWithRecordWindow once this window is: a window manager
  // stacks an owned window above its owner only when the owner came first.
}

void MainWindow::ShowWithRecordWindow() {
  if (dock_ && IsSingleWindow()) dock_->show();
  show();
  if (game_.settings.recordWindowShown) ShowRecordWindow(true);
  ApplyPanes();
  // The keys start with the main window, not with the record window shown
  // last.
  activateWindow();
}

void MainWindow::ShowRecordWindow(bool show) {
  game_.settings.recordWindowShown = show ? 1 : 0;
  if (!recordWindow_) return;
  if (!show) {
    recordWindow_->hide();
    ApplyPanes();
    return;
  }
  if (IsSingleWindow()) {
    // Docked: the dock shows with it, and the keys stay with the board.
    recordWindow_->show();
    ApplyPanes();
    recordWindow_->FollowCurrentMove();
    return;
  }
  recordWindow_->PullOntoDesktop();
  // It shows beside the main window, never in its place: the keys and the
  // menus' mnemonics stay where they were (after the preview, after editing).
  // (An owned tool window counts as its owner's activation: ask which one.)
  const QWidget* active = QApplication::activeWindow();
  const bool keepActive = active == this || active == nullptr;
  recordWindow_->show();
  recordWindow_->FollowCurrentMove();
  if (keepActive) {
    activateWindow();
    // A platform may hand the activation to the new window after this
    // call: take it back once the show has been processed.
    QTimer::singleShot(0, this, [this] { activateWindow(); });
  }
}

void MainWindow::UpdateTitle() {
  setWindowTitle(ShownText(WindowTitle(game_.view.mode, game_.record.recordName)));
  RefreshCommandStates();
}

void MainWindow::ApplyStatusFont() {
  statusBar()->setFont(FontFor(game_.settings.statusFont, FontHinting::System));
}

void MainWindow::ShowStatusText(const QString& text) {
  if (!statusBar()) return;
  statusBar()->showMessage(text);
  statusBar()->repaint();
}

CommandState MainWindow::CurrentCommandState() const {
  CommandState s;
  const Settings& set = game_.settings;
  s.mode = game_.view.mode;
  s.replayRunning = game_.view.replayRunning;
  s.toolbarReplayRunning = toolbarReplayRunning_;
  TakeRecordState(game_.record, game_.board.plyCount, s);
  const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
  s.clipboardHasText = clip && clip->hasText() && PasteAvailable(ToCp932(clip->text()), game_.view);
  s.recentCount = recent_.Count();
  s.rotated = game_.view.rotated;
  s.commentPaneShown = set.showComment != 0;
  s.turnEmphasis = set.emphasiseTurn != 0;
  s.lastMoveMark = set.lastMoveMark;
  s.recordWindowShown = set.recordWindowShown != 0;
  s.evaluationGraphShown = evaluationGraph_ && evaluationGraph_->isVisible();
  s.mainToolbarShown = mainToolbar_ && !mainToolbar_->isHidden();
  s.replayToolbarShown = replayToolbar_ && !replayToolbar_->isHidden();
  s.statusBarShown = !statusBar()->isHidden();
  s.zoom = boardView_->Zoom();
  s.fitToWindow = boardView_->FitsWindow();
  for (const auto& source : stateSources_) source(s);
  s.languageChoice = languageChoice_;
  s.singleWindow = IsSingleWindow();
  return s;
}

void MainWindow::AddCommandStateSource(std::function<void(CommandState&)> source) {
  stateSources_.push_back(std::move(source));
  RefreshCommandStates();
}

CommandStatus MainWindow::Evaluate(CommandId id, const CommandState& state) const {
  CommandStatus status = CommandRule(id, state);
  status.enabled = status.enabled && handlers_.count(id) != 0;
  return status;
}

void MainWindow::ScheduleRefresh() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] { RefreshCommandStates(); });
}

void MainWindow::RefreshCommandStates() {
  refreshPending_ = false;
  if (actions_.empty()) return;
  const CommandState state = CurrentCommandState();
  for (auto& [id, action] : actions_) {
    CommandStatus status = Evaluate(id, state);
    // The recent-file items beyond the list's entries are never enabled.
    if (IsRecentFileCommand(id) && RecentFileIndex(id) >= state.recentCount) status.enabled = false;
    action->setEnabled(status.enabled);
    if (action->isCheckable()) action->setChecked(status.checked);
  }
  UpdateTopMenus(state);
  UpdateMenuTexts();
  emit CommandStatesRefreshed();
}

void MainWindow::UpdateTopMenus(const CommandState& state) {
  for (int i = 0; i < topMenus_.size(); ++i)
    topMenus_[i]->menuAction()->setEnabled(TopMenuEnabled(i, state));
}

void MainWindow::UpdateMenuTexts() {
  if (QAction* editing = Action(CommandId::BoardEditing))
    editing->setText(ShownText(MenuText(CommandId::BoardEditing, game_.view.mode)));
}

void MainWindow::RebuildRecentFiles() {
  if (!recent_.changed) return;
  QAction* before = nullptr;
  // The item after the recent files marks where they stand.
  const QList<QAction*> items = fileMenu_->actions();
  const int last = static_cast<int>(items.indexOf(recentShown_.back()));
  if (last >= 0 && last + 1 < items.size()) before = items[last + 1];
  for (QAction* a : recentShown_) fileMenu_->removeAction(a);
  recentShown_.clear();
  if (recent_.Count() == 0) {
    QAction* first = Action(CommandId::RecentFirst);
    first->setText(ShownText(FindViewCommand(CommandId::RecentFirst)->label));
    recentShown_.push_back(first);
  }
  for (int n = 1; n <= recent_.Count(); ++n) {
    QAction* a = Action(RecentFileCommand(n - 1));
    QString name = FromFileName(recent_.DisplayName(n - 1)).replace("&", "&&");
    QString label = QString("&%1 %2").arg(n % 10).arg(name);
    a->setText(label);
    recentShown_.push_back(a);
  }
  fileMenu_->insertActions(before, recentShown_);
  recent_.changed = false;
  RefreshCommandStates();
}

}  // namespace tovu

namespace tovu {

void MainWindow::SetMainMenusEnabled(bool enabled) {
  toolbarReplayRunning_ = !enabled;
  UpdateTopMenus(CurrentCommandState());
}

}  // namespace tovu
