#include "gui/dialogs/mate_search_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"

namespace tovu {
namespace {

constexpr int kTickMs = 50;

}  // namespace

MateSearchDialog::MateSearchDialog(Game& game, const EngineList& engines, int seconds,
                                   QWidget* parent)
    : QDialog(parent), game_(game), engines_(engines) {
  setWindowTitle(tr("詰み探索"));

  position_ = new QLabel(ShownText(MatePositionText(game_)), this);
  choice_ = new QWidget(this);
  engine_ = new QComboBox(choice_);
  for (const EngineEntry& e : engines_.engines) engine_->addItem(FromCp932(e.name));
  if (engines_.defaultIndex >= 0) engine_->setCurrentIndex(engines_.defaultIndex);
  seconds_ = new QSpinBox(choice_);
  seconds_->setRange(kMateSecondsMin, kMateSecondsMax);
  seconds_->setValue(seconds);
  seconds_->setSuffix(tr(" 秒"));
  auto* form = new QFormLayout(choice_);
  form->setContentsMargins(0, 0, 0, 0);
  auto* engineLabel = new QLabel(tr("エンジン(&E):"), choice_);
  engineLabel->setBuddy(engine_);
  auto* secondsLabel = new QLabel(tr("制限時間(&T):"), choice_);
  secondsLabel->setBuddy(seconds_);
  form->addRow(engineLabel, engine_);
  form->addRow(secondsLabel, seconds_);

  status_ = new QLabel(this);
  status_->setWordWrap(true);
  headline_ = new QLabel(this);
  QFont big = headline_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.25);
  headline_->setFont(big);
  headline_->setWordWrap(true);
  headline_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  line_ = new QLabel(this);
  line_->setTextFormat(Qt::RichText);
  line_->setWordWrap(true);
  line_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  added_ = new QLabel(this);
  added_->setWordWrap(true);

  start_ = new QPushButton(tr("探索開始(&S)"), this);
  stop_ = new QPushButton(tr("停止(&S)"), this);
  add_ = new QPushButton(tr("変化として追加(&V)"), this);
  close_ = new QPushButton(tr("閉じる(&C)"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {start_, stop_, add_, close_}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(position_);
  layout->addWidget(choice_);
  layout->addWidget(status_);
  layout->addWidget(headline_);
  layout->addWidget(line_);
  layout->addWidget(added_);
  layout->addStretch();
  layout->addLayout(buttons);

  status_->hide();
  headline_->hide();
  line_->hide();
  added_->hide();
  stop_->hide();
  add_->hide();
  start_->setEnabled(!engines_.engines.empty());
  start_->setDefault(true);
  setMinimumWidth(480);

  connect(start_, &QPushButton::clicked, this, &MateSearchDialog::StartSearch);
  connect(stop_, &QPushButton::clicked, this, &MateSearchDialog::StopSearch);
  connect(add_, &QPushButton::clicked, this, &MateSearchDialog::AddLine);
  connect(close_, &QPushButton::clicked, this, &MateSearchDialog::reject);
  connect(&timer_, &QTimer::timeout, this, &MateSearchDialog::Tick);
}

MateSearchDialog::~MateSearchDialog() = default;

int MateSearchDialog::Seconds() const {
  return seconds_->value();
}

bool MateSearchDialog::StartSearch() {
  const int index = engine_->currentIndex();
  if (run_ || index < 0 || index >= static_cast<int>(engines_.engines.size())) return false;
  const EngineEntry& engine = engines_.engines[static_cast<std::size_t>(index)];
  engineName_ = engine.name;
  secondsAsked_ = seconds_->value();
  process_ = std::make_unique<PosixProcess>();
  run_ = std::make_unique<MateSearchRun>(*process_);
  choice_->setEnabled(false);
  start_->hide();
  close_->hide();
  stop_->show();
  stop_->setDefault(true);
  stop_->setFocus();
  if (!run_->Start(engine, MateSearchRoot(game_), MateSearchMs(secondsAsked_))) {
    ShowResult();
    return false;
  }
  status_->setText(ShownText(MateSearchingText(engineName_, 0, secondsAsked_)));
  status_->show();
  elapsed_.start();
  timer_.start(kTickMs);
  return true;
}

void MateSearchDialog::StopSearch() {
  if (!run_ || report_) return;
  run_->Cancel();
  stop_->setEnabled(false);
  status_->setText(tr("探索を止めています..."));
}

void MateSearchDialog::Tick() {
  run_->Tick();
  if (!report_ && (run_->Answered() || run_->Failed() || run_->Ended())) ShowResult();
  if (run_->Ended()) {
    timer_.stop();
    return;
  }
  if (!report_ && !run_->Cancelled())
    status_->setText(ShownText(MateSearchingText(
        engineName_, static_cast<int>(elapsed_.elapsed() / 1000), secondsAsked_)));
}

void MateSearchDialog::ShowResult() {
  report_ = std::make_unique<MateReport>(ReportMateRun(*run_, game_.settings, game_.view.notation));
  status_->setText(tr("エンジン「%1」").arg(FromCp932(engineName_)));
  headline_->setText(ShownText(report_->headline));
  headline_->show();
  if (report_->kind == MateReportKind::Mate) {
    // Wrapped between moves only: each move kept whole. English moves are
    // parted by a blank, as the analysis lines are.
    QStringList moves;
    for (const std::string& move : report_->moveTexts)
      moves << QStringLiteral("<span style=\"white-space:pre\">") +
                   FromCp932(move).toHtmlEscaped() + QStringLiteral("</span>");
    const bool english = game_.view.notation == MoveNotation::English;
    line_->setText(moves.join(english ? QChar(' ') : QChar(0x200B)));
    line_->show();
    add_->show();
    add_->setEnabled(true);
  }
  stop_->hide();
  close_->show();
  QPushButton* next = report_->kind == MateReportKind::Mate ? add_ : close_;
  next->setDefault(true);
  next->setFocus();
  // The wrapped texts take the height they need.
  adjustSize();
}

void MateSearchDialog::AddLine() {
  if (!report_ || report_->kind != MateReportKind::Mate) return;
  const int ply = AddMateLine(game_, run_->Root(), report_->moves);
  added_->setText(ShownText(MateLineAddedText(ply)));
  added_->show();
  adjustSize();
  add_->setEnabled(false);
  close_->setDefault(true);
  close_->setFocus();
  if (ply > 0) emit LineAdded(ply);
}

void MateSearchDialog::reject() {
  // Esc or the close box while the engine searches stops it first.
  if (run_ && !report_) {
    StopSearch();
    return;
  }
  QDialog::reject();
}

}  // namespace tovu
