#include "gui/commands/record_analysis_commands.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

#include "app/view_commands.h"
#include "engine/engine_list.h"
#include "gui/commands/command_context.h"
#include "gui/dialogs/record_analysis_dialog.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/evaluation_graph.h"
#include "gui/widgets/gui_ui.h"
#include "gui/widgets/main_window.h"

namespace tovu {
namespace {

constexpr int kTickMs = 20;

std::string Caption() {
  return ToCp932(QCoreApplication::translate("tovu::RecordAnalysisCommands", "棋譜解析"));
}

// "N / M手": the moves whose position was searched, of the moves of the line.
QString ProgressText(const RecordAnalysisRun& run) {
  const int moves = run.Total() - 1;
  const int done = std::max(run.Done() - 1, 0);
  return QCoreApplication::translate("tovu::RecordAnalysisJob", "棋譜を解析しています... %1 / %2手")
      .arg(done)
      .arg(moves);
}

}  // namespace

RecordAnalysisJob::RecordAnalysisJob(CommandContext& app, QObject* parent)
    : QObject(parent), app_(app), run_(app.game(), process_) {
  connect(&timer_, &QTimer::timeout, this, &RecordAnalysisJob::Tick);
}

RecordAnalysisJob::~RecordAnalysisJob() {
  delete progress_.data();
}

bool RecordAnalysisJob::Start(const EngineEntry& engine, const AnalysisLimits& limits,
                              int threshold, std::string& error) {
  if (!run_.Start(engine, limits, threshold)) {
    error = run_.FailureText();
    return false;
  }
  // Window-modal: the window goes on painting and following the analysis,
  // but its line cannot change under it.
  progress_ = new QProgressDialog(&app_.window());
  progress_->setWindowTitle(tr("棋譜解析 - %1").arg(FromCp932(engine.name)));
  progress_->setCancelButtonText(tr("ｷｬﾝｾﾙ"));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setMinimumDuration(0);
  // Wide enough for its caption with the engine's name.
  progress_->setMinimumWidth(progress_->fontMetrics().horizontalAdvance(progress_->windowTitle()) +
                             160);
  progress_->setRange(0, run_.Total());
  ShowProgress();
  connect(progress_.data(), &QProgressDialog::canceled, this, &RecordAnalysisJob::Cancel);
  progress_->show();
  timer_.start(kTickMs);
  return true;
}

void RecordAnalysisJob::Cancel() {
  run_.Cancel();
  if (progress_) progress_->hide();
  Tick();
}

void RecordAnalysisJob::Tick() {
  run_.Tick();
  if (run_.Writes() != shownWrites_) {
    shownWrites_ = run_.Writes();
    GuiUi& ui = app_.ui();
    ui.SetModified(true);
    ui.UpdateCommentPane();
    ui.RefreshRecordWindow();
    ShowProgress();
  }
  if (run_.Ended()) End();
}

void RecordAnalysisJob::ShowProgress() {
  if (!progress_) return;
  progress_->setLabelText(ProgressText(run_));
  progress_->setValue(run_.Done());
}

void RecordAnalysisJob::End() {
  timer_.stop();
  if (progress_) progress_->hide();
  MainWindow& window = app_.window();
  window.UpdateTitle();
  const int done = std::max(run_.Done() - 1, 0);
  if (run_.Failed()) {
    ErrorBox(
        app_.ui(),
        run_.FailureText() + ToCp932(tr("\n%1手目までの解析はコメントに残っています。").arg(done)),
        Caption());
  } else if (run_.Cancelled()) {
    app_.ui().ShowStatusText(ToCp932(tr("棋譜解析を中止しました（%1手目まで解析）").arg(done)));
  } else {
    app_.ui().ShowStatusText(ToCp932(tr("棋譜解析が終わりました（悪手 %1）").arg(run_.Mistakes())));
  }
  if (run_.Refused() > 0)
    WarningBox(
        app_.ui(),
        ToCp932(tr("%1局面の解析はコメント数の上限のため書けませんでした。").arg(run_.Refused())),
        Caption());
  emit Finished();
  deleteLater();
}

RecordAnalysisCommands::RecordAnalysisCommands(CommandContext& app, QObject* parent)
    : QObject(parent), app_(app) {
  MainWindow& window = app_.window();
  graph_ = new EvaluationGraph(app_.game(), &window);
  window.SetEvaluationGraph(graph_);
  connect(&window, &MainWindow::CommandStatesRefreshed, graph_, &EvaluationGraph::Refresh);
  connect(graph_, &EvaluationGraph::ShownChanged, &window, &MainWindow::ScheduleRefresh);
  window.SetCommandHandler(CommandId::AnalyseRecord, [this] { AnalyseRecord(); });
  window.SetCommandHandler(CommandId::EvaluationGraph, [this] { ToggleGraph(); });
}

void RecordAnalysisCommands::AnalyseRecord() {
  if (job_) return;  // one at a time (its dialog keeps the window's menus closed)
  EngineList list;
  std::string error;
  if (!LoadEngineList(EngineListPath(app_.settingsLocation().folder), list, &error)) {
    ErrorBox(app_.ui(), ToCp932(tr("エンジンの一覧を読めません。\n")) + error, Caption());
    return;
  }
  if (list.engines.empty()) {
    WarningBox(app_.ui(),
               ToCp932(tr("エンジンがありません。「エンジンの設定」で追加してください。")),
               Caption());
    return;
  }
  RecordAnalysisDialog dialog(list, &app_.window());
  dialog.SetChoices(limits_, threshold_);
  if (dialog.exec() != QDialog::Accepted) return;
  limits_ = dialog.Limits();
  threshold_ = dialog.Threshold();
  const int index = dialog.EngineIndex();
  if (index < 0 || index >= static_cast<int>(list.engines.size())) return;
  auto* job = new RecordAnalysisJob(app_, this);
  if (!job->Start(list.engines[static_cast<std::size_t>(index)], limits_, threshold_, error)) {
    delete job;
    ErrorBox(app_.ui(), error, Caption());
    return;
  }
  job_ = job;
  // The graph shows the evaluations as they come.
  if (!graph_->isVisible()) ToggleGraph();
}

void RecordAnalysisCommands::ToggleGraph() {
  if (graph_->isVisible()) {
    graph_->hide();
    return;
  }
  graph_->show();
  graph_->raise();
}

void InstallRecordAnalysisCommands(CommandContext& app) {
  new RecordAnalysisCommands(app, &app.window());
}

}  // namespace tovu
