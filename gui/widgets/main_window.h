// The program's main window: the menu bar and both toolbars built from the
// command table, the status bar, the board view in the middle, the title by
// mode, dropped files, the record window and replay window that follow it
// (or, in one window, the dock beside the board that holds the record
// window), its placement and the window and toolbar state kept at exit.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/view_commands.h"
#include "app/window_layout.h"
#include "model/game.h"

class QAction;
class QMenu;
class QToolBar;
class QUrl;

namespace tovu {

class BoardView;
class Document;
class PieceImages;
class RecentFileList;
class RecordWindow;
class ReplayControl;
class AnalysisWindow;
class SideDock;

// Alt (or the logo key) with any key belongs to the menus' mnemonics and the
// desktop, never to the board view.
inline bool KeyBelongsToMenus(Qt::KeyboardModifiers modifiers) {
  return (modifiers & (Qt::AltModifier | Qt::MetaModifier)) != 0;
}

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Game& game, Document& document, const PieceImages& images, RecentFileList& recent,
             int instanceNumber, QWidget* parent = nullptr);
  ~MainWindow() override;

  BoardView* boardView() const { return boardView_; }
  RecordWindow* recordWindow() const { return recordWindow_; }
  QToolBar* mainToolbar() const { return mainToolbar_; }
  QToolBar* replayToolbar() const { return replayToolbar_; }
  QMenu* fileMenu() const { return fileMenu_; }
  // The action of a command (nullptr for none).
  QAction* Action(CommandId id) const;

  // The replay the replay commands reach; without one they have no handler.
  void SetReplayControl(ReplayControl* replay);
  ReplayControl* replayControl() const { return replay_; }
  // The folders the manual is looked for in, in order.
  void SetManualFolders(std::vector<std::string> folders) { manualFolders_ = std::move(folders); }

  // Creation steps the application calls in its order.
  void PlaceWindow();
  void CreateRecordWindow();
  // This window, then the record window when the settings say so.
  void ShowWithRecordWindow();
  void RestoreToolbarState();
  // From the next turn of the event loop on, moves of the window carry the
  // satellites along (placing it is not such a move).
  void MarkStartUpComplete();

  void UpdateTitle();
  void ApplyStatusFont();
  void ShowStatusText(const QString& text);
  // Every action's enabled and checked state from the command table.
  void RefreshCommandStates();
  // The first four menus, which the toolbar's replay loop switches off.
  void SetMainMenusEnabled(bool enabled);
  CommandState CurrentCommandState() const;
  // The same on the next turn of the event loop, once for many requests
  // (every step of the board asks for it).
  void ScheduleRefresh();
  // Carries out a command as its menu item, button or key does: its handler
  // runs when the command is enabled, and the states are refreshed after.
  void RunCommand(CommandId id);
  // The handler of a command. The window installs its own (files, view,
  // help, replay); the features plug in theirs (play, editing, dialogs,
  // printing, the clipboard), replacing any the command had. A command
  // without a handler is shown disabled.
  void SetCommandHandler(CommandId id, std::function<void()> handler);
  // A feature's part of the command state (what the window does not know
  // itself), filled in every time the state is read.
  void AddCommandStateSource(std::function<void(CommandState&)> source);
  void ShowRecordWindow(bool show);
  // The evaluation graph's window, whose visibility its command's check
  // mark shows.
  void SetEvaluationGraph(QWidget* graph) { evaluationGraph_ = graph; }
  // Files dropped on the window: the first one opens.
  void OpenDroppedFiles(const QList<QUrl>& urls);
  // The viewing keys; true when the key was taken.
  bool HandleViewKey(int key, Qt::KeyboardModifiers modifiers);
  // Window, record-window and toolbar state into the settings and the profile.
  void StoreWindowState();

  // The layout: the record window as its own window, or docked beside the
  // board with the comment and the analysis below it (one window).
  bool IsSingleWindow() const { return layout_ == WindowLayout::Single; }
  void SetSingleWindow(bool single);
  // The one window's dock (nullptr until the layout was first chosen).
  SideDock* sideDock() const { return dock_; }
  // An analysis window to show: in the dock in one window, else on its own.
  void ShowAnalysisWindow(AnalysisWindow* analysis);
  // The current move's comment again, on the board and in the dock.
  void UpdateCommentPanes();

 signals:
  // The command states were refreshed: after every command and step, and
  // whenever the record or the move shown changed.
  void CommandStatesRefreshed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildActions();
  void BuildMenus();
  QMenu* BuildMenu(const MenuEntry& entry, QWidget* parent);
  void BuildToolbars();
  void InstallWindowCommands();
  void RebuildRecentFiles();
  void UpdateMenuTexts();
  void UpdateTopMenus(const CommandState& state);
  void AfterStep();
  CommandStatus Evaluate(CommandId id, const CommandState& state) const;
  // The board at `zoom`, no longer fitted, and the window fitted to it.
  void ZoomBoard(int zoom);
  void FitWindowToBoard();
  // The one-window layout's parts (main_window_layout.cpp).
  void LoadLayout();
  void EnsureDock();
  void DockRecordWindow();
  void ApplyPanes();
  void PlaceAnalysis(bool docked);
  void SyncDock();
  // An unfitted board that the dock beside it left too narrow: the window
  // grows where it can, else the board's zoom goes down until it shows
  // whole.
  void KeepBoardWhole();
  bool BoardTooNarrow() const;
  PaneInputs CurrentPaneInputs(bool analysisOpen) const;
  // `size` (the client's) cut to the screen, and the window pulled onto it.
  void ResizeOnScreen(QSize size);
  void ShowAbout();
  void OpenManual();
  void OpenWebPage();
  // Keeps the choice of display language in the profile; it applies from
  // the next start.
  void ChooseLanguage(std::optional<DisplayLanguage> choice);

  Game& game_;
  Document& document_;
  RecentFileList& recent_;
  int instanceNumber_;
  BoardView* boardView_ = nullptr;
  RecordWindow* recordWindow_ = nullptr;
  QPointer<QWidget> evaluationGraph_;
  QToolBar* mainToolbar_ = nullptr;
  QToolBar* replayToolbar_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QList<QMenu*> topMenus_;
  std::map<CommandId, QAction*> actions_;
  std::map<CommandId, std::function<void()>> handlers_;
  std::vector<std::function<void(CommandState&)>> stateSources_;
  QList<QAction*> recentShown_;  // the recent-file items now in the File menu
  ReplayControl* replay_ = nullptr;
  std::vector<std::string> manualFolders_;
  QPoint lastPos_;
  bool startUpComplete_ = false;
  bool refreshPending_ = false;
  bool toolbarReplayRunning_ = false;              // the first four menus are closed
  std::optional<DisplayLanguage> languageChoice_;  // as the profile keeps it
  WindowLayout layout_ = WindowLayout::Separate;
  SideDock* dock_ = nullptr;
  QPointer<AnalysisWindow> analysis_;
  // Where the record window and the analysis window were as windows of their
  // own, for going back to them.
  QRect undockedRecordRect_;
  Qt::WindowFlags recordFlags_;
  QRect undockedAnalysisRect_;
  // The client size before the last switch to one window and the size
  // that switch asked for.
  Extent sizeBeforeSwitch_;
  Extent sizeAtSwitch_{-1, -1};
  bool applyingPanes_ = false;
};

}  // namespace tovu
