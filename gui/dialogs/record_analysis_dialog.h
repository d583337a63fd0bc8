// The question before a record is analysed (棋譜解析): which engine of the
// list (the default one first chosen), how long each position is searched
// (milliseconds, or a depth), and from how large a drop of the evaluation
// a move counts as a mistake.
#pragma once

#include <QDialog>

#include "engine/engine_list.h"
#include "engine/position_analysis.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace tovu {

class RecordAnalysisDialog : public QDialog {
  Q_OBJECT
 public:
  RecordAnalysisDialog(const EngineList& list, QWidget* parent = nullptr);

  // The limits and threshold chosen last time.
  void SetChoices(const AnalysisLimits& limits, int threshold);

  // What was chosen.
  int EngineIndex() const;
  AnalysisLimits Limits() const;
  int Threshold() const;

  QComboBox* engineBox() const { return engine_; }
  QRadioButton* timeChoice() const { return byTime_; }
  QRadioButton* depthChoice() const { return byDepth_; }
  QSpinBox* timeBox() const { return time_; }
  QSpinBox* depthBox() const { return depth_; }
  QSpinBox* thresholdBox() const { return threshold_; }

 private:
  QComboBox* engine_ = nullptr;
  QRadioButton* byTime_ = nullptr;
  QRadioButton* byDepth_ = nullptr;
  QSpinBox* time_ = nullptr;
  QSpinBox* depth_ = nullptr;
  QSpinBox* threshold_ = nullptr;
};

}  // namespace tovu
