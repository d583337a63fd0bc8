#include "gui/dialogs/record_analysis_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/record_analysis.h"
#include "gui/graphics/qt_text.h"

namespace tovu {

RecordAnalysisDialog::RecordAnalysisDialog(const EngineList& list, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("棋譜解析"));
  engine_ = new QComboBox(this);
  for (const EngineEntry& e : list.engines) engine_->addItem(FromCp932(e.name));
  if (list.defaultIndex >= 0) engine_->setCurrentIndex(list.defaultIndex);

  byTime_ = new QRadioButton(tr("1手の時間(&T)"), this);
  byDepth_ = new QRadioButton(tr("1手の深さ(&D)"), this);
  time_ = new QSpinBox(this);
  time_->setRange(10, 3600000);
  time_->setSingleStep(100);
  time_->setValue(1000);
  time_->setSuffix(" ms");
  depth_ = new QSpinBox(this);
  depth_->setRange(1, 99);
  depth_->setValue(10);
  byTime_->setChecked(true);
  depth_->setEnabled(false);
  connect(byTime_, &QRadioButton::toggled, time_, &QWidget::setEnabled);
  connect(byDepth_, &QRadioButton::toggled, depth_, &QWidget::setEnabled);
  auto* limit = new QGroupBox(tr("1手の探索"), this);
  auto* grid = new QGridLayout(limit);
  grid->addWidget(byTime_, 0, 0);
  grid->addWidget(time_, 0, 1);
  grid->addWidget(byDepth_, 1, 0);
  grid->addWidget(depth_, 1, 1);

  threshold_ = new QSpinBox(this);
  threshold_->setRange(1, 30000);
  threshold_->setSingleStep(50);
  threshold_->setValue(DefaultMistakeThreshold);

  auto* form = new QFormLayout;
  form->addRow(tr("エンジン(&E):"), engine_);
  auto* thresholdForm = new QFormLayout;
  auto* thresholdLabel = new QLabel(tr("悪手とする評価値の下落(&M):"), this);
  thresholdLabel->setBuddy(threshold_);
  thresholdForm->addRow(thresholdLabel, threshold_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(engine_->count() > 0);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(limit);
  layout->addLayout(thresholdForm);
  layout->addWidget(buttons);
}

void RecordAnalysisDialog::SetChoices(const AnalysisLimits& limits, int threshold) {
  if (limits.depth > 0) {
    byDepth_->setChecked(true);
    depth_->setValue(limits.depth);
  } else {
    byTime_->setChecked(true);
    time_->setValue(static_cast<int>(std::min<std::int64_t>(limits.movetimeMs, time_->maximum())));
  }
  threshold_->setValue(threshold);
}

int RecordAnalysisDialog::EngineIndex() const {
  return engine_->currentIndex();
}

AnalysisLimits RecordAnalysisDialog::Limits() const {
  AnalysisLimits limits;
  if (byDepth_->isChecked())
    limits.depth = depth_->value();
  else
    limits.movetimeMs = time_->value();
  return limits;
}

int RecordAnalysisDialog::Threshold() const {
  return threshold_->value();
}

}  // namespace tovu
