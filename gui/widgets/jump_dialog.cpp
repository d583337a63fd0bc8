#include "gui/widgets/jump_dialog.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/graphics/qt_text.h"
#include "model/text.h"

namespace tovu {
namespace {

constexpr int kArrowMin = 0;
constexpr int kArrowMax = 1600;

// The field with its arrows: a number beyond the arrows' range can be typed
// (the record clamps it); an arrow held for two seconds steps by 5.
class MoveNumberField : public QSpinBox {
 public:
  explicit MoveNumberField(QWidget* parent) : QSpinBox(parent) {
    setRange(-99999, 99999);
    setAccelerated(false);
  }
  void stepBy(int steps) override {
    if (held_.isValid() && held_.elapsed() >= 2000) steps *= 5;
    setValue(std::clamp(value() + steps, kArrowMin, kArrowMax));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    held_.start();
    QSpinBox::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    held_.invalidate();
    QSpinBox::mouseReleaseEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->isAutoRepeat()) held_.start();
    QSpinBox::keyPressEvent(event);
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (!event->isAutoRepeat()) held_.invalidate();
    QSpinBox::keyReleaseEvent(event);
  }

 private:
  QElapsedTimer held_;
};

}  // namespace

JumpDialog::JumpDialog(int current, QWidget* parent)
    : QDialog(parent), field_(new MoveNumberField(this)) {
  setWindowTitle(tr("指定手数へ"));
  field_->setValue(current);
  field_->selectAll();
  auto* label = new QLabel(tr("手数："), this);
  label->setBuddy(field_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(field_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
}

int JumpDialog::value() const {
  field_->interpretText();  // a number still being typed counts
  return field_->value();
}

}  // namespace tovu
