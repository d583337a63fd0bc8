// The comment of the current move beside the record lines, in the one-window
// layout: the whole text, scrolled when long; a double click edits it.
#pragma once

#include <QPlainTextEdit>

#include "model/game.h"

namespace tovu {

class CommentPane : public QPlainTextEdit {
  Q_OBJECT
 public:
  CommentPane(const Game& game, QWidget* parent = nullptr);

  // The comment of the move shown, again.
  void ShowCurrentComment();

 signals:
  void EditRequested();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const Game& game_;
};

}  // namespace tovu
