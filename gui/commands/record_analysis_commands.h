// The whole record analysed (棋譜解析) and the evaluation graph: the
// command asks for the engine and the limits, then searches every position
// of the line shown, a progress dialog counting the moves with a Cancel
// button, the window going on meanwhile (the engine is driven from a timer
// and never waited on). The graph's command shows or hides the graph,
// which follows the record from then on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

#include "engine/record_analysis_run.h"
#include "platform/posix_process.h"

namespace tovu {

class CommandContext;
class EvaluationGraph;

// One analysis of the record: its engine, its progress dialog and its timer.
// It deletes itself once its engine's process has ended.
class RecordAnalysisJob : public QObject {
  Q_OBJECT
 public:
  RecordAnalysisJob(CommandContext& app, QObject* parent);
  ~RecordAnalysisJob() override;

  // False with the reason (CP932) when the engine cannot be started.
  bool Start(const EngineEntry& engine, const AnalysisLimits& limits, int threshold,
             std::string& error);
  // The progress dialog's Cancel does this.
  void Cancel();

  const RecordAnalysisRun& run() const { return run_; }
  QProgressDialog* progress() const { return progress_.data(); }
  pid_t EnginePid() const { return process_.Pid(); }

 signals:
  // The engine has ended, after the last position, a cancel or a failure.
  void Finished();

 private:
  void Tick();
  void ShowProgress();
  void End();

  CommandContext& app_;
  PosixProcess process_;  // before the run, which ends it
  RecordAnalysisRun run_;
  QTimer timer_;
  QPointer<QProgressDialog> progress_;  // a child of the main window
  int shownWrites_ = 0;
};

class RecordAnalysisCommands : public QObject {
  Q_OBJECT
 public:
  RecordAnalysisCommands(CommandContext& app, QObject* parent);

  void AnalyseRecord();
  void ToggleGraph();

  // The analysis while it runs (it goes once its engine has ended).
  RecordAnalysisJob* job() const { return job_.data(); }
  EvaluationGraph* graph() const { return graph_; }

 private:
  CommandContext& app_;
  QPointer<RecordAnalysisJob> job_;
  EvaluationGraph* graph_ = nullptr;
  // What the dialog was answered with last, offered again.
  AnalysisLimits limits_;
  int threshold_ = DefaultMistakeThreshold;
};

void InstallRecordAnalysisCommands(CommandContext& app);

}  // namespace tovu
