// The one-window layout: the board at the left and, beside it, a column
// with the record window's caption and lines, the comment of the current
// move and the analysis below them. Widening or narrowing the window gives
// the width to the board while it fits the window, else to the column.
#pragma once

#include <QPointer>
#include <QSplitter>

#include "app/window_layout.h"

class QLabel;

namespace tovu {

class CommentPane;
class RecordWindow;

class SideDock : public QSplitter {
  Q_OBJECT
 public:
  SideDock(CommentPane* comment, QWidget* parent = nullptr);

  // The board, at the left (moved into the dock).
  void TakeBoard(QWidget* board);
  // The record window, as the first pane of the column (moved into it).
  void TakeRecordWindow(RecordWindow* records);
  // The analysis, as the last pane (moved into it); nullptr: none.
  void TakeAnalysis(QWidget* analysis);
  QWidget* analysis() const { return analysis_; }

  QWidget* column() const { return column_; }
  QSplitter* panes() const { return panes_; }
  QLabel* caption() const { return caption_; }
  CommentPane* commentPane() const { return comment_; }

  // How the width is shared: the board's own width unless it fits the
  // window; the record font's average character and the width of a whole
  // record line with the scroll bar (the column's width until one is
  // chosen).
  void SetFitToWindow(bool fit);
  void SetRecordMetrics(int charWidth, int lineWidth);
  // The sizes kept between runs; 0 takes the default.
  void SetChoice(const LayoutChoice& choice);
  LayoutChoice Choice() const;
  // The column's width now, or the one it takes when it shows.
  int ColumnWidth() const;
  // The column and the handle before it.
  int DockSpace() const { return ColumnWidth() + handleWidth(); }
  // The same at the column's chosen width (or its default), whatever it
  // has now.
  int WantedDockSpace() const;
  DockLimits Limits() const;
  // The board and the column laid out again (the column's limits may have
  // changed with the analysis or the font).
  void Relayout();
  // The board's and the column's with the handle between them (which
  // QSplitter leaves out).
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaneHeights();

  QWidget* column_ = nullptr;
  QLabel* caption_ = nullptr;
  QSplitter* panes_ = nullptr;
  CommentPane* comment_ = nullptr;
  QPointer<QWidget> board_;
  QPointer<RecordWindow> records_;
  QPointer<QWidget> analysis_;
  bool fit_ = false;
  int charWidth_ = 7;
  int lineWidth_ = 0;
  int dockWanted_ = 0;
  LayoutChoice heights_;  // the panes' heights as chosen
  bool laying_ = false;
};

}  // namespace tovu
