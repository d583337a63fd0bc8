// The evaluation graph "評価値グラフ": the evaluation of each position of the
// record's current line from Black's side, as the moves' comments hold it
// (app/evaluation_graph.h), with the move shown marked and the mistakes an
// analysis marked in red. A click on the graph jumps to the move nearest
// to it, as a click on the record window's line does.
#pragma once

#include <QPoint>
#include <QWidget>
#include <vector>

#include "app/evaluation_graph.h"
#include "model/game.h"

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace tovu {

class EvaluationGraph : public QWidget {
  Q_OBJECT
 public:
  EvaluationGraph(Game& game, QWidget* parent = nullptr);

  // Reads the record again; redraws only what changed.
  void Refresh();

  // What the graph shows: its points (one per position), and where the
  // point of `move` lies in the chart view's viewport.
  const std::vector<GraphPoint>& points() const { return points_; }
  int KnownPointCount() const;
  QPoint PointPosition(int move) const;
  QChartView* chartView() const { return view_; }
  int ShownMove() const { return shownPly_; }

 signals:
  // Shown or hidden (the close box hides it).
  void ShownChanged(bool shown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Rebuild();
  void MarkCurrentMove();
  void ChooseAt(const QPoint& viewportPos);

  Game& game_;
  std::vector<GraphPoint> points_;
  int shownPly_ = -1;
  bool built_ = false;
  QChart* chart_ = nullptr;
  QChartView* view_ = nullptr;
  QLineSeries* line_ = nullptr;
  QScatterSeries* dots_ = nullptr;
  QScatterSeries* mistakes_ = nullptr;
  QScatterSeries* mates_ = nullptr;  // hollow: a mate, at the edge
  QLineSeries* current_ = nullptr;   // a vertical line at the move shown
  QValueAxis* x_ = nullptr;
  QValueAxis* y_ = nullptr;
};

}  // namespace tovu
