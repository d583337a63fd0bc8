// The mate search "詰み探索": the engine (the default one chosen) and the
// time are asked, the engine then searches the position shown while the
// dialog says so (停止 stops it), and the answer is shown: the mating line
// in the record's notation with its length, which a button adds to the
// record, or why there is none. The engine is driven from a timer and
// never waited on; its process has ended before the dialog goes.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <string>

#include "app/mate_report.h"
#include "engine/engine_list.h"
#include "engine/mate_run.h"
#include "model/game.h"
#include "platform/posix_process.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace tovu {

class MateSearchDialog : public QDialog {
  Q_OBJECT
 public:
  MateSearchDialog(Game& game, const EngineList& engines, int seconds, QWidget* parent = nullptr);
  ~MateSearchDialog() override;

  // The time chosen, in seconds.
  int Seconds() const;

  // Starts the search with the engine and the time chosen (the 探索開始
  // button); false, the reason shown, when the engine cannot be started.
  bool StartSearch();
  // Stops a search running (停止): its answer is still shown.
  void StopSearch();
  // Adds the mating line shown to the record (変化として追加).
  void AddLine();

  QComboBox* engineBox() const { return engine_; }
  QSpinBox* secondsBox() const { return seconds_; }
  QPushButton* startButton() const { return start_; }
  QPushButton* stopButton() const { return stop_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* closeButton() const { return close_; }
  QLabel* positionLabel() const { return position_; }
  QLabel* statusLabel() const { return status_; }
  QLabel* headlineLabel() const { return headline_; }
  QLabel* lineLabel() const { return line_; }
  // The search has ended and its answer (or failure) is shown.
  bool ResultShown() const { return report_ != nullptr; }
  const MateReport* Report() const { return report_.get(); }
  // The engine's process (0 before the search).
  pid_t EnginePid() const { return process_ ? process_->Pid() : 0; }
  // The engine's process has ended (or none was started).
  bool EngineEnded() const { return !run_ || run_->Ended(); }

  void reject() override;

 signals:
  // The mating line went into the record from `ply`.
  void LineAdded(int ply);

 private:
  void Tick();
  void ShowResult();

  Game& game_;
  const EngineList& engines_;
  std::unique_ptr<PosixProcess> process_;  // before the run, which ends it
  std::unique_ptr<MateSearchRun> run_;
  std::unique_ptr<MateReport> report_;
  std::string engineName_;
  QTimer timer_;
  QElapsedTimer elapsed_;
  int secondsAsked_ = 0;

  QLabel* position_ = nullptr;
  QWidget* choice_ = nullptr;  // the engine and the time
  QComboBox* engine_ = nullptr;
  QSpinBox* seconds_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* headline_ = nullptr;
  QLabel* line_ = nullptr;
  QLabel* added_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tovu
