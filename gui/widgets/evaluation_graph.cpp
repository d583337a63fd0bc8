#include "gui/widgets/evaluation_graph.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/navigation.h"
#include "formats/record_lines.h"

namespace tovu {
namespace {

// Grid lines every this many moves: about ten across the graph.
int MoveTickInterval(int moves) {
  for (int step : {10, 20, 50, 100, 200})
    if (moves <= step * 10) return step;
  return 500;
}

}  // namespace

EvaluationGraph::EvaluationGraph(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Tool), game_(game) {
  setWindowTitle(tr("評価値グラフ"));
  chart_ = new QChart;
  chart_->legend()->hide();
  chart_->setMargins(QMargins(4, 4, 4, 4));
  line_ = new QLineSeries(chart_);
  line_->setPen(QPen(QColor(40, 90, 200), 2));
  dots_ = new QScatterSeries(chart_);
  dots_->setMarkerSize(6);
  dots_->setColor(QColor(40, 90, 200));
  dots_->setBorderColor(QColor(40, 90, 200));
  mistakes_ = new QScatterSeries(chart_);
  mistakes_->setMarkerSize(10);
  mistakes_->setColor(QColor(220, 30, 30));
  mistakes_->setBorderColor(QColor(220, 30, 30));
  mates_ = new QScatterSeries(chart_);
  mates_->setMarkerSize(9);
  mates_->setColor(Qt::white);
  mates_->setBorderColor(QColor(40, 90, 200));
  current_ = new QLineSeries(chart_);
  current_->setPen(QPen(QColor(230, 140, 0), 2));
  for (QAbstractSeries* s :
       std::initializer_list<QAbstractSeries*>{current_, line_, dots_, mates_, mistakes_})
    chart_->addSeries(s);

  x_ = new QValueAxis(chart_);
  x_->setLabelFormat("%d");
  x_->setTickType(QValueAxis::TicksDynamic);
  x_->setTickAnchor(0);
  x_->setTickInterval(10);
  x_->setRange(0, 1);
  y_ = new QValueAxis(chart_);
  y_->setLabelFormat("%d");
  y_->setRange(-GraphLimit, GraphLimit);
  y_->setTickCount(5);
  y_->setTitleText(tr("先手の評価値"));
  chart_->addAxis(x_, Qt::AlignBottom);
  chart_->addAxis(y_, Qt::AlignLeft);
  for (QAbstractSeries* s : chart_->series()) {
    s->attachAxis(x_);
    s->attachAxis(y_);
  }

  view_ = new QChartView(chart_, this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setCursor(Qt::PointingHandCursor);
  view_->viewport()->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  resize(640, 260);
}

int EvaluationGraph::KnownPointCount() const {
  return static_cast<int>(line_->count());
}

void EvaluationGraph::Refresh() {
  // A hidden graph reads the record again when it is shown.
  if (!isVisible()) return;
  std::vector<GraphPoint> points = EvaluationGraphPoints(game_.record);
  if (!built_ || points != points_) {
    points_ = std::move(points);
    Rebuild();
  }
  if (game_.board.plyCount != shownPly_) MarkCurrentMove();
}

void EvaluationGraph::Rebuild() {
  built_ = true;
  QList<QPointF> known, marked, mates;
  for (const GraphPoint& p : points_) {
    if (!p.known) continue;
    known.append(QPointF(p.move, p.value));
    if (p.mistake) marked.append(QPointF(p.move, p.value));
    if (p.mate) mates.append(QPointF(p.move, p.value));
  }
  line_->replace(known);
  dots_->replace(known);
  mistakes_->replace(marked);
  mates_->replace(mates);
  const int moves = std::max(1, static_cast<int>(points_.size()) - 1);
  x_->setTickInterval(MoveTickInterval(moves));
  x_->setRange(0, moves);
  shownPly_ = -1;
}

void EvaluationGraph::MarkCurrentMove() {
  shownPly_ = game_.board.plyCount;
  current_->replace(
      QList<QPointF>{QPointF(shownPly_, -GraphLimit), QPointF(shownPly_, GraphLimit)});
}

QPoint EvaluationGraph::PointPosition(int move) const {
  if (move < 0 || move >= static_cast<int>(points_.size())) return {};
  const GraphPoint& p = points_[static_cast<std::size_t>(move)];
  const QPointF scene = chart_->mapToPosition(QPointF(p.move, p.value), line_);
  return view_->mapFromScene(scene);
}

void EvaluationGraph::ChooseAt(const QPoint& viewportPos) {
  const QPointF scene = view_->mapToScene(viewportPos);
  // A little beyond the plot's edges still counts: the first and last
  // points lie on them.
  if (!chart_->plotArea().adjusted(-8, -8, 8, 8).contains(scene)) return;
  const int last = static_cast<int>(points_.size()) - 1;
  if (last < 0) return;
  const int n =
      std::clamp(static_cast<int>(std::lround(chart_->mapToValue(scene, line_).x())), 0, last);
  if (!RecordLineSelectable(game_.record, n) || !RecordClickJumps(game_, n)) return;
  JumpToMove(game_, n);
  game_.ui().FollowCurrentMove();
  MarkCurrentMove();
}

bool EvaluationGraph::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      ChooseAt(mouse->position().toPoint());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void EvaluationGraph::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
  emit ShownChanged(true);
}

void EvaluationGraph::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit ShownChanged(false);
}

}  // namespace tovu
