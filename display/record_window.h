// The record window: every move of the record with its times, one line a
// move, following the current move; a click or key jumps to a move.
#pragma once

#include <QWidget>

#include "model/game.h"

namespace tovu {

class RecordWindow : public QWidget {
  Q_OBJECT
 public:
  RecordWindow(Game& game, QWidget* parent = nullptr);

  // Requests from the core.
  void RedrawRecordRow(int row);
  void RefreshRecordWindow();  // all lines again (a new record)
  void FollowCurrentMove();    // select and scroll to the current move

 signals:
  // The user chose a move (click or keys); the window jumps there.
  void MoveChosen(int n);

 private:
  Game& game_;
};

}  // namespace tovu
