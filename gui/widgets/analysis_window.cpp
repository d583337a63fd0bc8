#include "gui/widgets/analysis_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/line_variation.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "model/text.h"

namespace tovu {
namespace {

constexpr int kTickMs = 50;
// The list is repainted every other tick at most: ten times a second.
constexpr int kTicksPerRepaint = 2;
// More lines than this are hardly readable, whatever the engine allows.
constexpr int kMaxLines = 20;

enum Column { ColIndex, ColScore, ColDepth, ColNodes, ColNps, ColPv, ColumnCount };

int MultiPvMax(const EngineEntry& engine) {
  for (const UsiOption& o : engine.options)
    if (o.name == "MultiPV" && o.type == UsiOptionType::Spin)
      return static_cast<int>(std::clamp<std::int64_t>(o.max, 1, kMaxLines));
  return 1;
}

}  // namespace

AnalysisWindow::AnalysisWindow(Game& game, const EngineEntry& engine, QWidget* parent)
    : QWidget(parent, Qt::Tool), game_(game), engine_(engine), live_(process_) {
  setWindowTitle(tr("検討 - %1").arg(FromCp932(engine_.name)));

  status_ = new QLabel(this);
  list_ = new QTreeWidget(this);
  list_->setColumnCount(ColumnCount);
  list_->setHeaderLabels(
      {tr("候補"), tr("評価値"), tr("深さ"), tr("ノード数"), QStringLiteral("NPS"), tr("読み筋")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->header()->setStretchLastSection(true);

  auto* countLabel = new QLabel(tr("候補手の数(&M):"), this);
  multiPv_ = new QSpinBox(this);
  multiPv_->setRange(1, MultiPvMax(engine_));
  int initial = 1;
  try {
    initial = std::stoi(engine_.Value("MultiPV"));
  } catch (...) {
  }
  multiPv_->setValue(std::clamp(initial, 1, multiPv_->maximum()));
  multiPv_->setEnabled(multiPv_->maximum() > 1);
  countLabel->setBuddy(multiPv_);
  add_ = new QPushButton(tr("変化として追加(&V)"), this);
  stop_ = new QPushButton(tr("停止(&S)"), this);
  add_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(countLabel);
  buttons->addWidget(multiPv_);
  buttons->addStretch();
  buttons->addWidget(add_);
  buttons->addWidget(stop_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(640, 240);

  connect(multiPv_, &QSpinBox::valueChanged, this, [this](int n) { live_.SetMultiPv(n); });
  connect(add_, &QPushButton::clicked, this, &AnalysisWindow::AddSelectedLine);
  connect(stop_, &QPushButton::clicked, this, &AnalysisWindow::StopAnalysis);
  connect(list_, &QTreeWidget::itemSelectionChanged, this,
          [this] { add_->setEnabled(!list_->selectedItems().isEmpty()); });
  connect(&timer_, &QTimer::timeout, this, &AnalysisWindow::Tick);
}

AnalysisWindow::~AnalysisWindow() = default;

bool AnalysisWindow::StartAnalysis(std::string& error) {
  if (!live_.Start(engine_, RootAt(game_, game_.board.plyCount), multiPv_->value())) {
    error = live_.FailureText();
    return false;
  }
  status_->setText(tr("エンジン「%1」を起動しています...").arg(FromCp932(engine_.name)));
  timer_.start(kTickMs);
  return true;
}

void AnalysisWindow::StopAnalysis() {
  live_.Quit();
  hide();
  Tick();
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
  StopAnalysis();
  event->accept();
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    StopAnalysis();
    return;
  }
  QWidget::keyPressEvent(event);
}

void AnalysisWindow::Tick() {
  // The board being edited is no position of the record.
  if (live_.Running() && !InEditing(game_.view.mode))
    live_.Follow(RootAt(game_, game_.board.plyCount));
  live_.Tick();
  if (live_.Ended()) {
    timer_.stop();
    if (live_.Failed()) {
      // The window stays to say why, with its last lines.
      status_->setText(ShownText(live_.FailureText()));
      stop_->setText(tr("閉じる(&C)"));
      disconnect(stop_, nullptr, this, nullptr);
      connect(stop_, &QPushButton::clicked, this, &QWidget::deleteLater);
      ShowLines();
    } else {
      deleteLater();
    }
    return;
  }
  if (++ticks_ % kTicksPerRepaint == 0) ShowLines();
}

void AnalysisWindow::ShowLines() {
  const UsiSession& session = live_.Session();
  const std::uint64_t revision = session.Analysis().Revision();
  if (revision == shownRevision_) return;
  shownRevision_ = revision;
  if (live_.Running() && session.State() == SessionState::Searching)
    status_->setText(FromCp932(engine_.name));
  rowsRoot_ = live_.SearchedRoot();
  rows_ = AnalysisRows(session.Analysis(), rowsRoot_, game_.view.notation);
  // Items are updated in place, so that the selection stays.
  while (list_->topLevelItemCount() > static_cast<int>(rows_.size()))
    delete list_->takeTopLevelItem(list_->topLevelItemCount() - 1);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    QTreeWidgetItem* item = static_cast<int>(i) < list_->topLevelItemCount()
                                ? list_->topLevelItem(static_cast<int>(i))
                                : new QTreeWidgetItem(list_);
    const AnalysisRow& r = rows_[i];
    item->setText(ColIndex, QString::number(r.multipv));
    item->setText(ColScore, FromCp932(r.score));
    item->setText(ColDepth, FromCp932(r.depth));
    item->setText(ColNodes, FromCp932(r.nodes));
    item->setText(ColNps, FromCp932(r.nps));
    item->setText(ColPv, FromCp932(r.pv));
    for (int c : {ColIndex, ColScore, ColDepth, ColNodes, ColNps})
      item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void AnalysisWindow::AddSelectedLine() {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  const int i = list_->indexOfTopLevelItem(selected.front());
  if (i < 0 || i >= static_cast<int>(rows_.size()) ||
      rows_[static_cast<std::size_t>(i)].moves.empty())
    return;
  // The line belongs to the record's current line only while that still
  // leads to the position it was searched from.
  if (RootAt(game_, rowsRoot_.moves).positionLine != rowsRoot_.positionLine) return;
  const int ply =
      AddLineAsVariation(game_, rowsRoot_.moves, rows_[static_cast<std::size_t>(i)].moves);
  if (ply > 0) emit VariationAdded(ply);
}

}  // namespace tovu
