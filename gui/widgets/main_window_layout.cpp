// The main window's two layouts: the record window as a window of its own,
// or docked beside the board with the comment and the analysis below it.
// The core decides what shows where; this moves the widgets there.
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include "app/desktop_fit.h"
#include "app/zoom.h"
#include "formats/record_lines.h"
#include "gui/graphics/fonts.h"
#include "gui/graphics/qt_text.h"
#include "gui/services/layout_profile.h"
#include "gui/widgets/analysis_window.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/comment_pane.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/side_dock.h"
#include "gui/widgets/window_place.h"

namespace tovu {
namespace {

struct RecordMetrics {
  int charWidth = 0;
  int lineWidth = 0;  // the header line, as wide as a move's, and the bar
};

RecordMetrics MeasureRecordFont(const Game& game, const QWidget& widget) {
  const QFontMetrics metrics(FontFor(game.settings.recordFont, FontHinting::System));
  const int text = metrics.horizontalAdvance(FromCp932(RecordLineText(game, 0)));
  // x = 1 before the text, a blank after it.
  const int bar = widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return {metrics.averageCharWidth(), 1 + text + metrics.averageCharWidth() + bar};
}

}  // namespace

void MainWindow::LoadLayout() {
  const LayoutChoice choice = LoadLayoutChoice();
  if (choice.layout != WindowLayout::Single) return;
  EnsureDock();
  dock_->SetChoice(choice);
  layout_ = WindowLayout::Single;
  // The board moves into the dock before the window is placed, so that the
  // place and the zoom count the dock in: not hidden, or the window's size
  // hint would leave out the board and the lines, and the separate
  // window's size would be kept for both.
  takeCentralWidget();
  dock_->TakeBoard(boardView_);
  setCentralWidget(dock_);
  dock_->column()->setVisible(game_.settings.recordWindowShown != 0);
  dock_->setVisible(true);
}

void MainWindow::EnsureDock() {
  if (dock_) return;
  auto* comment = new CommentPane(game_);
  dock_ = new SideDock(comment, this);
  dock_->hide();
  const RecordMetrics m = MeasureRecordFont(game_, *this);
  dock_->SetRecordMetrics(m.charWidth, m.lineWidth);
  dock_->SetFitToWindow(boardView_->FitsWindow());
  connect(comment, &CommentPane::EditRequested, this,
          [this] { RunCommand(CommandId::EditComment); });
}

void MainWindow::DockRecordWindow() {
  undockedRecordRect_ = QRect(recordWindow_->pos(), recordWindow_->size());
  recordFlags_ = recordWindow_->windowFlags();
  const bool shown = !recordWindow_->isHidden();
  applyingPanes_ = true;
  dock_->TakeRecordWindow(recordWindow_);
  recordWindow_->setVisible(shown);
  applyingPanes_ = false;
}

void MainWindow::SetSingleWindow(bool single) {
  if (single == IsSingleWindow() || !recordWindow_) return;
  const bool recordShown = !recordWindow_->isHidden();
  int dockSpace = 0;
  if (single) {
    EnsureDock();
    dock_->SetChoice(LoadLayoutChoice());
    dockSpace = recordShown ? dock_->DockSpace() : 0;
    layout_ = WindowLayout::Single;
    DockRecordWindow();
    takeCentralWidget();
    dock_->TakeBoard(boardView_);
    setCentralWidget(dock_);
    dock_->show();
  } else {
    dockSpace = dock_->column()->isVisible() ? dock_->DockSpace() : 0;
    LayoutChoice choice = dock_->Choice();
    choice.layout = WindowLayout::Separate;
    SaveLayoutChoice(choice);
    layout_ = WindowLayout::Separate;
    applyingPanes_ = true;
    recordWindow_->setParent(this, recordFlags_);
    recordWindow_->move(undockedRecordRect_.topLeft());
    recordWindow_->resize(undockedRecordRect_.size());
    applyingPanes_ = false;
    // The dock stays, empty, for the next switch.
    takeCentralWidget();
    dock_->setParent(this);
    dock_->hide();
    boardView_->setParent(this);
    setCentralWidget(boardView_);
    boardView_->show();
  }
  ApplyPanes();
  if (!single && recordShown) ShowRecordWindow(true);
  recordWindow_->FollowCurrentMove();
  boardView_->setFocus();
  if (isMaximized() || isFullScreen() || dockSpace == 0) {
    KeepBoardWhole();
    return;
  }
  // The board keeps its size: the window grows by the dock, or shrinks by
  // it, as far as the screen goes (KeepBoardWhole sees to an unfitted
  // board the screen cannot hold beside the dock).
  const Extent now{width(), height()};
  const Extent target = single
                            ? Extent{now.width + dockSpace, now.height}
                            : SeparateWindowSize(now, sizeAtSwitch_, sizeBeforeSwitch_, dockSpace);
  ResizeOnScreen(QSize(target.width, target.height));
  if (single) {
    sizeBeforeSwitch_ = now;
    sizeAtSwitch_ = {width(), height()};
  }
  SyncDock();
  KeepBoardWhole();
}

void MainWindow::KeepBoardWhole() {
  // Looked at once the dock has laid the board out.
  QTimer::singleShot(0, this, [this] {
    if (!BoardTooNarrow()) return;
    const QSize wanted(std::max(width(), sizeHint().width()), height());
    // The client width the board and the dock can have: the window's when
    // it cannot grow, else the screen's.
    int room = width();
    if (!isMaximized() && !isFullScreen() && screen() != nullptr) {
      room = screen()->availableGeometry().width() - (frameGeometry().width() - width());
      if (wanted.width() <= room) return ResizeOnScreen(wanted);
    }
    // Not even the screen holds both: the board is made smaller, as at start.
    const QSize cell = boardView_->CellSize();
    const int board = room - dock_->WantedDockSpace() - (width() - dock_->width());
    const int zoom = FitZoom(cell.width(), cell.height(), {board, boardView_->height()});
    if (zoom < boardView_->Zoom()) boardView_->SetZoom(zoom);
    if (!isMaximized() && !isFullScreen()) ResizeOnScreen(QSize(room, height()));
    SyncDock();
    RefreshCommandStates();
  });
}

bool MainWindow::BoardTooNarrow() const {
  return dock_ && IsSingleWindow() && !boardView_->FitsWindow() && dock_->column()->isVisible() &&
         boardView_->width() < boardView_->sizeHint().width();
}

PaneInputs MainWindow::CurrentPaneInputs(bool analysisOpen) const {
  PaneInputs in;
  in.layout = layout_;
  // What shows, not the flag: editing and the preview hide the record
  // window without clearing it.
  in.recordWindowShown = recordWindow_ && !recordWindow_->isHidden();
  in.commentShown = game_.settings.showComment != 0;
  in.analysisOpen = analysisOpen;
  return in;
}

void MainWindow::ApplyPanes() {
  if (applyingPanes_) return;
  applyingPanes_ = true;
  const PanePlaces places = PlacePanes(CurrentPaneInputs(analysis_ && !analysis_->isHidden()));
  if (places.analysisInDock)
    PlaceAnalysis(true);
  else if (places.separateAnalysis)
    PlaceAnalysis(false);
  if (dock_ && IsSingleWindow()) {
    dock_->commentPane()->setVisible(places.commentInDock);
    dock_->column()->setVisible(places.dock);
    if (places.commentInDock) dock_->commentPane()->ShowCurrentComment();
  }
  const bool docked = places.commentInDock;
  if (game_.view.commentDocked != docked) {
    game_.view.commentDocked = docked;
    boardView_->UpdateCommentPane();
  }
  applyingPanes_ = false;
  SyncDock();
  KeepBoardWhole();
}

void MainWindow::PlaceAnalysis(bool docked) {
  if (!analysis_ || docked == !analysis_->isWindow()) return;
  const bool shown = !analysis_->isHidden();
  // In the narrow dock the numbers take what they need and the line of play
  // the rest; as a window of its own its columns are the user's again.
  analysis_->lineList()->header()->setSectionResizeMode(docked ? QHeaderView::ResizeToContents
                                                               : QHeaderView::Interactive);
  analysis_->lineList()->header()->setStretchLastSection(true);
  if (docked) {
    EnsureDock();
    if (shown) undockedAnalysisRect_ = QRect(analysis_->pos(), analysis_->size());
    dock_->TakeAnalysis(analysis_);
  } else {
    analysis_->setParent(this, Qt::Tool);
    analysis_->move(undockedAnalysisRect_.topLeft());
    analysis_->resize(undockedAnalysisRect_.size());
  }
  analysis_->setVisible(shown);
}

void MainWindow::ShowAnalysisWindow(AnalysisWindow* analysis) {
  analysis_ = analysis;
  // Should it leave the dock before it was ever a window of its own: its
  // own size, over the middle of this window.
  const QSize own = analysis->size();
  undockedAnalysisRect_ =
      QRect(frameGeometry().center() - QPoint(own.width(), own.height()) / 2, own);
  if (PlacePanes(CurrentPaneInputs(true)).analysisInDock) {
    applyingPanes_ = true;
    PlaceAnalysis(true);
    applyingPanes_ = false;
  }
  analysis->show();
  SyncDock();
  KeepBoardWhole();
}

void MainWindow::UpdateCommentPanes() {
  boardView_->UpdateCommentPane();
  if (dock_ && !dock_->commentPane()->isHidden()) dock_->commentPane()->ShowCurrentComment();
}

void MainWindow::SyncDock() {
  if (!dock_ || !IsSingleWindow()) return;
  const RecordMetrics m = MeasureRecordFont(game_, *this);
  dock_->SetRecordMetrics(m.charWidth, m.lineWidth);
  dock_->SetFitToWindow(boardView_->FitsWindow());
  dock_->Relayout();
}

void MainWindow::ResizeOnScreen(QSize size) {
  const QScreen* on = screen();
  if (on == nullptr) {
    resize(size);
    return;
  }
  // The frame's own parts (title bar, borders) around the client area.
  const QRect frame = frameGeometry();
  const QSize extra(frame.width() - width(),
                    std::max(frame.height() - height(), TitleBarHeight(*this)));
  const QRect area = on->availableGeometry();
  size = size.boundedTo(area.size() - extra);
  resize(size);
  // Brought back onto the screen when it grew beyond its edge.
  const Rect grown{frame.left(), frame.top(), frame.left() + size.width() + extra.width(),
                   frame.top() + size.height() + extra.height()};
  const Rect onScreen = PullOntoDesktop(
      grown, {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  if (onScreen.left != grown.left || onScreen.top != grown.top) move(onScreen.left, onScreen.top);
}

}  // namespace tovu
