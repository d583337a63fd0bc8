// The board view: the 9×9 board, both stands with their labels, the
// coordinates, the information panel and the comment box (or, in editing,
// the piece box), painted from the geometry of the piece cell size. The core
// asks for local redraws through the UiPort; the window forwards them here.
#pragma once

#include <QImage>
#include <QWidget>

#include "model/game.h"

namespace tovu {

class PieceImages;

class BoardView : public QWidget {
  Q_OBJECT
 public:
  BoardView(Game& game, const PieceImages& images, QWidget* parent = nullptr);

  // The size the geometry gives for the current cell size (the window fits
  // itself to it).
  QSize sizeHint() const override;

  // Local redraw requests from the core.
  void RedrawCell(int cell);
  void RedrawStands();
  void RedrawStandLabels();
  void RedrawLastMoveMark();
  void RemoveLastMoveMark();
  void UpdateCommentPane();
  void UpdateInfoPanel();
  // The move animation of replay; returns when the piece has arrived.
  void AnimateMove(int from, int to);
  // After a new piece set or a new record: geometry and everything again.
  void RedrawAll();

  // The view exactly as painted, at the given device-pixel ratio.
  QImage RenderImage(qreal devicePixelRatio = 1.0);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Game& game_;
  const PieceImages& images_;
};

}  // namespace tovu
