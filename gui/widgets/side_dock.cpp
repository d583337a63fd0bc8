#include "gui/widgets/side_dock.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/widgets/comment_pane.h"
#include "gui/widgets/record_window.h"

namespace tovu {
namespace {

// The record lines come first in the column, the comment below them.
enum Pane { RecordPane, CommentPaneIndex };

// The column asks for its chosen width and no height of its own: the
// window's height is the board's.
class DockColumn : public QWidget {
 public:
  DockColumn(const SideDock& dock, QWidget* parent) : QWidget(parent), dock_(dock) {}
  QSize sizeHint() const override { return {dock_.ColumnWidth(), 0}; }
  QSize minimumSizeHint() const override { return {dock_.Limits().minWidth, 0}; }

 private:
  const SideDock& dock_;
};

}  // namespace

SideDock::SideDock(CommentPane* comment, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), comment_(comment) {
  setChildrenCollapsible(false);
  column_ = new DockColumn(*this, this);
  auto* layout = new QVBoxLayout(column_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  caption_ = new QLabel(column_);
  caption_->setContentsMargins(4, 2, 4, 0);
  panes_ = new QSplitter(Qt::Vertical, column_);
  panes_->setChildrenCollapsible(false);
  panes_->installEventFilter(this);
  layout->addWidget(caption_);
  layout->addWidget(panes_, 1);
  comment_->setParent(panes_);
  panes_->addWidget(comment_);
  addWidget(column_);
  connect(this, &QSplitter::splitterMoved, this, [this] {
    if (!laying_ && sizes().size() == 2) dockWanted_ = sizes()[1];
  });
  connect(panes_, &QSplitter::splitterMoved, this, [this] {
    const QList<int> s = panes_->sizes();
    if (!comment_->isHidden()) heights_.commentHeight = s[panes_->indexOf(comment_)];
    const int a = analysis_ ? panes_->indexOf(analysis_) : -1;
    if (a >= 0 && !analysis_->isHidden()) heights_.analysisHeight = s[a];
  });
}

void SideDock::TakeBoard(QWidget* board) {
  board_ = board;
  insertWidget(0, board);
  board->show();
  Relayout();
}

void SideDock::TakeRecordWindow(RecordWindow* records) {
  records_ = records;
  panes_->insertWidget(RecordPane, records);
  panes_->setStretchFactor(RecordPane, 1);
  caption_->setText(records->windowTitle());
  connect(records, &QWidget::windowTitleChanged, caption_, &QLabel::setText, Qt::UniqueConnection);
  PaneHeights();
}

void SideDock::TakeAnalysis(QWidget* analysis) {
  if (analysis == nullptr || analysis->parent() == panes_) return;
  analysis_ = analysis;
  panes_->addWidget(analysis);
  panes_->setStretchFactor(panes_->indexOf(analysis), 0);
  // Gone (the engine ended): the column may narrow again.
  connect(analysis, &QObject::destroyed, this, &SideDock::Relayout, Qt::UniqueConnection);
  Relayout();
  PaneHeights();
}

void SideDock::SetFitToWindow(bool fit) {
  if (fit == fit_) return;
  fit_ = fit;
  Relayout();
}

void SideDock::SetRecordMetrics(int charWidth, int lineWidth) {
  if ((charWidth == charWidth_ && lineWidth == lineWidth_) || charWidth <= 0) return;
  charWidth_ = charWidth;
  lineWidth_ = lineWidth;
  Relayout();
}

void SideDock::SetChoice(const LayoutChoice& choice) {
  dockWanted_ = choice.dockWidth;
  heights_ = choice;
  Relayout();
  PaneHeights();
}

LayoutChoice SideDock::Choice() const {
  LayoutChoice c = heights_;
  c.dockWidth = dockWanted_;
  return c;
}

DockLimits SideDock::Limits() const {
  const bool analysisShown = analysis_ && analysis_->parent() == panes_ && !analysis_->isHidden();
  return DockWidthLimits(charWidth_, analysisShown ? analysis_->minimumSizeHint().width() : 0);
}

int SideDock::ColumnWidth() const {
  if (column_->isVisible() && column_->width() > 0) return column_->width();
  return ClampDockWidth(dockWanted_, lineWidth_, Limits());
}

int SideDock::WantedDockSpace() const {
  return ClampDockWidth(dockWanted_, lineWidth_, Limits()) + handleWidth();
}

void SideDock::Relayout() {
  const DockLimits limits = Limits();
  column_->setMinimumWidth(limits.minWidth);
  column_->setMaximumWidth(limits.maxWidth);
  if (!board_ || column_->isHidden() || width() <= 0) return;
  const WidthSplit split =
      SplitWidth(width() - handleWidth(), board_->sizeHint().width(),
                 ClampDockWidth(dockWanted_, lineWidth_, limits), limits, fit_);
  laying_ = true;
  setSizes({split.board, split.dock});
  laying_ = false;
}

QSize SideDock::sizeHint() const {
  QSize hint = QSplitter::sizeHint();
  if (board_ && !board_->isHidden() && !column_->isHidden()) hint.rwidth() += handleWidth();
  return hint;
}

void SideDock::PaneHeights() {
  const int column = panes_->height();
  if (column <= 0 || !records_) return;
  QList<int> s = panes_->sizes();
  int rest = column;
  if (!comment_->isHidden()) {
    // Until one is chosen, a few lines of the comment's font.
    const int line = std::max(1, comment_->fontMetrics().lineSpacing());
    const int frame = 2 * comment_->frameWidth() + 8;
    s[CommentPaneIndex] =
        ClampPaneHeight(heights_.commentHeight, 5 * line + frame, 2 * line + frame, column);
    rest -= s[CommentPaneIndex];
  }
  const int a = analysis_ ? panes_->indexOf(analysis_) : -1;
  if (a >= 0 && !analysis_->isHidden()) {
    s[a] = ClampPaneHeight(heights_.analysisHeight, analysis_->sizeHint().height(),
                           analysis_->minimumSizeHint().height(), column);
    rest -= s[a];
  }
  s[RecordPane] = std::max(rest, 0);
  panes_->setSizes(s);
}

void SideDock::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  Relayout();
}

bool SideDock::eventFilter(QObject* watched, QEvent* event) {
  // The panes below keep their heights; the record lines take what the
  // column gains or loses.
  if (watched == panes_ && event->type() == QEvent::Resize) PaneHeights();
  return QSplitter::eventFilter(watched, event);
}

}  // namespace tovu
