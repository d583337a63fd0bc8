#include "gui/dialogs/time_control_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "ui_time_control_page.h"

namespace tovu {

TimeControlPage::TimeControlPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TimeControlPage>()) {
  ui_->setupUi(this);
  // In the order of TimeControlKind.
  for (const QString& name : {tr("なし"), tr("切れ負け"), tr("秒読み"), tr("フィッシャー")})
    ui_->kindBox->addItem(name);
  ui_->kindBox->setCurrentIndex(static_cast<int>(TimeControlKind::None));
  connect(ui_->kindBox, &QComboBox::currentIndexChanged, this, &TimeControlPage::FollowChoice);
  connect(ui_->separateBox, &QCheckBox::toggled, this, &TimeControlPage::FollowChoice);
  for (Side side : {Black, White})
    for (QSpinBox* box :
         {MinutesBox(side), SecondsBox(side), ByoyomiBox(side), IncrementBox(side)}) {
      if (side == Black) connect(box, &QSpinBox::valueChanged, this, &TimeControlPage::MirrorBlack);
      connect(box, &QSpinBox::valueChanged, this, &TimeControlPage::Changed);
    }
  FollowChoice();
}

TimeControlPage::~TimeControlPage() = default;

QComboBox* TimeControlPage::KindBox() const {
  return ui_->kindBox;
}
QCheckBox* TimeControlPage::SeparateBox() const {
  return ui_->separateBox;
}
QSpinBox* TimeControlPage::MinutesBox(Side side) const {
  return side == Black ? ui_->blackMinutes : ui_->whiteMinutes;
}
QSpinBox* TimeControlPage::SecondsBox(Side side) const {
  return side == Black ? ui_->blackSeconds : ui_->whiteSeconds;
}
QSpinBox* TimeControlPage::ByoyomiBox(Side side) const {
  return side == Black ? ui_->blackByoyomi : ui_->whiteByoyomi;
}
QSpinBox* TimeControlPage::IncrementBox(Side side) const {
  return side == Black ? ui_->blackIncrement : ui_->whiteIncrement;
}

void TimeControlPage::ShowLabelsFor(int handicap) {
  const bool even = handicap == Even;
  ui_->blackLabel->setText(even ? tr("先手：") : tr("下手："));
  ui_->whiteLabel->setText(even ? tr("後手：") : tr("上手："));
}

void TimeControlPage::FollowChoice() {
  const auto kind = static_cast<TimeControlKind>(ui_->kindBox->currentIndex());
  const bool any = kind != TimeControlKind::None;
  const bool separate = ui_->separateBox->isChecked();
  ui_->separateBox->setEnabled(any);
  MirrorBlack();
  for (Side side : {Black, White}) {
    const bool row = any && (side == Black || separate);
    MinutesBox(side)->setEnabled(row);
    SecondsBox(side)->setEnabled(row);
    ByoyomiBox(side)->setEnabled(row && kind == TimeControlKind::Byoyomi);
    IncrementBox(side)->setEnabled(row && kind == TimeControlKind::Fischer);
  }
  emit Changed();
}

void TimeControlPage::MirrorBlack() {
  if (ui_->separateBox->isChecked()) return;
  for (auto box : {&TimeControlPage::MinutesBox, &TimeControlPage::SecondsBox,
                   &TimeControlPage::ByoyomiBox, &TimeControlPage::IncrementBox})
    (this->*box)(White)->setValue((this->*box)(Black)->value());
}

Allowance TimeControlPage::AllowanceOf(Side side) const {
  Allowance a;
  a.mainSeconds = MinutesBox(side)->value() * 60 + SecondsBox(side)->value();
  a.byoyomiSeconds = ByoyomiBox(side)->value();
  a.incrementSeconds = IncrementBox(side)->value();
  return a;
}

TimeControl TimeControlPage::Control() const {
  TimeControl c;
  const int kind = ui_->kindBox->currentIndex();
  c.kind = kind < 0 ? TimeControlKind::None : static_cast<TimeControlKind>(kind);
  c.side[0] = AllowanceOf(Black);
  c.side[1] = ui_->separateBox->isChecked() ? AllowanceOf(White) : c.side[0];
  return c;
}

}  // namespace tovu
