#include "gui/dialogs/engine_settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "model/text.h"
#include "platform/posix_process.h"

namespace tovu {
namespace {

// Pumps `session` from the event loop until `done` holds or it is over.
void PumpInLoop(UsiSession& session, const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    session.Pump(0);
    if (done() || session.State() == SessionState::Ended) loop.quit();
  });
  timer.start(20);
  if (!done() && session.State() != SessionState::Ended)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// An option's bytes for display: UTF-8 as most engines write, else CP932.
QString OptionText(const std::string& bytes) {
  return FromCp932(FileTextToCp932(bytes));
}

}  // namespace

bool ProbeEngine(const std::string& path, EngineEntry& entry, std::string& error,
                 EngineTimeouts timeouts) {
  PosixProcess process;
  UsiSession session(process, SteadyClock(), timeouts);
  if (!session.Start(path)) {
    error = session.FailureText();
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PumpInLoop(session, [&] { return session.State() == SessionState::Idle || session.Failed(); });
  const bool ok = session.State() == SessionState::Idle && !session.Failed();
  if (ok)
    entry = EntryFromHandshake(path, {}, session.Id());
  else
    error = session.FailureText();
  session.Quit();
  PumpInLoop(session, [] { return false; });
  QApplication::restoreOverrideCursor();
  return ok;
}

EngineOptionsDialog::EngineOptionsDialog(EngineEntry& engine, QWidget* parent)
    : QDialog(parent), engine_(engine) {
  setWindowTitle(tr("オプション - %1").arg(FromCp932(engine.name)));
  auto* form = new QFormLayout;
  for (const UsiOption& o : engine.options) {
    const QString label = OptionText(o.name);
    const std::string value = engine.Value(o.name);
    QWidget* editor = nullptr;
    switch (o.type) {
      case UsiOptionType::Check: {
        auto* box = new QCheckBox(label);
        box->setChecked(value == "true");
        editor = box;
        form->addRow(QString(), box);
        break;
      }
      case UsiOptionType::Spin: {
        auto* box = new QSpinBox;
        constexpr std::int64_t lo = std::numeric_limits<int>::min();
        constexpr std::int64_t hi = std::numeric_limits<int>::max();
        box->setRange(static_cast<int>(std::clamp(o.min, lo, hi)),
                      static_cast<int>(std::clamp(o.max, lo, hi)));
        box->setValue(QString::fromStdString(value).toInt());
        editor = box;
        break;
      }
      case UsiOptionType::Combo: {
        auto* box = new QComboBox;
        for (const std::string& c : o.choices) box->addItem(OptionText(c));
        const auto chosen = std::find(o.choices.begin(), o.choices.end(), value);
        if (chosen != o.choices.end())
          box->setCurrentIndex(static_cast<int>(chosen - o.choices.begin()));
        editor = box;
        break;
      }
      case UsiOptionType::Button: {
        auto* button = new QPushButton(label);
        // A button acts on a running engine; there is none here.
        button->setEnabled(false);
        button->setToolTip(tr("エンジンの実行中にだけ使えます"));
        editor = button;
        form->addRow(QString(), button);
        break;
      }
      case UsiOptionType::String:
      case UsiOptionType::Filename: {
        auto* line = new QLineEdit(o.type == UsiOptionType::Filename ? FromFileName(value)
                                                                     : OptionText(value));
        editor = line;
        if (o.type == UsiOptionType::Filename) {
          auto* row = new QWidget;
          auto* h = new QHBoxLayout(row);
          h->setContentsMargins(0, 0, 0, 0);
          auto* browse = new QPushButton(tr("参照..."));
          h->addWidget(line, 1);
          h->addWidget(browse);
          connect(browse, &QPushButton::clicked, this, [this, line] {
            const QString file = QFileDialog::getOpenFileName(this, QString(), line->text());
            if (!file.isEmpty()) line->setText(file);
          });
          form->addRow(label, row);
        }
        break;
      }
    }
    if (o.type == UsiOptionType::Spin || o.type == UsiOptionType::Combo ||
        o.type == UsiOptionType::String)
      form->addRow(label, editor);
    editors_.emplace_back(o.name, editor);
  }
  auto* inner = new QWidget;
  inner->setLayout(form);
  auto* scroll = new QScrollArea;
  scroll->setWidget(inner);
  scroll->setWidgetResizable(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("ｷｬﾝｾﾙ"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons);
  resize(420, 480);
}

QWidget* EngineOptionsDialog::Editor(const std::string& name) const {
  for (const auto& [n, w] : editors_)
    if (n == name) return w;
  return nullptr;
}

void EngineOptionsDialog::accept() {
  for (const auto& [name, editor] : editors_) {
    const UsiOption* option = engine_.Option(name);
    if (option == nullptr) continue;
    std::string value;
    if (auto* check = qobject_cast<QCheckBox*>(editor))
      value = check->isChecked() ? "true" : "false";
    else if (auto* spin = qobject_cast<QSpinBox*>(editor))
      value = std::to_string(spin->value());
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
      value = combo->currentIndex() >= 0
                  ? option->choices[static_cast<std::size_t>(combo->currentIndex())]
                  : option->defaultValue;
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      // Engines read UTF-8; a file name is the system's bytes.
      value = option->type == UsiOptionType::Filename ? ToFileName(line->text())
                                                      : line->text().toUtf8().toStdString();
    else
      continue;
    engine_.SetValue(name, value);
  }
  QDialog::accept();
}

EngineSettingsDialog::EngineSettingsDialog(EngineList& list, QWidget* parent)
    : QDialog(parent), list_(list) {
  setWindowTitle(tr("エンジンの設定"));
  engines_ = new QListWidget(this);
  auto* side = new QVBoxLayout;
  for (const QString& text : {tr("追加(&A)..."), tr("削除(&D)"), tr("複製(&C)"),
                              tr("既定にする(&S)"), tr("オプション(&O)...")}) {
    auto* b = new QPushButton(text, this);
    b->setAutoDefault(false);
    side->addWidget(b);
    buttons_.push_back(b);
  }
  side->addStretch();
  auto* listLabel = new QLabel(tr("エンジン(&E):"), this);
  listLabel->setBuddy(engines_);
  auto* left = new QVBoxLayout;
  left->addWidget(listLabel);
  left->addWidget(engines_, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(side);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Cancel)->setText(tr("ｷｬﾝｾﾙ"));
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(box);

  choosePath = [this] {
    return ToFileName(QFileDialog::getOpenFileName(this, tr("エンジンの追加")));
  };
  showError = [this](const std::string& text) {
    QMessageBox::warning(this, tr("エンジンの設定"), ShownText(text));
  };
  editOptions = [this](EngineEntry& engine) {
    EngineOptionsDialog dialog(engine, this);
    dialog.exec();
  };
  connect(buttons_[Add], &QPushButton::clicked, this, [this] {
    const std::string path = choosePath();
    if (!path.empty()) AddEngine(path);
  });
  connect(buttons_[Remove], &QPushButton::clicked, this, &EngineSettingsDialog::RemoveSelected);
  connect(buttons_[Duplicate], &QPushButton::clicked, this,
          &EngineSettingsDialog::DuplicateSelected);
  connect(buttons_[MakeDefault], &QPushButton::clicked, this,
          &EngineSettingsDialog::MakeSelectedDefault);
  connect(buttons_[Options], &QPushButton::clicked, this,
          &EngineSettingsDialog::EditSelectedOptions);
  connect(engines_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(engines_, &QListWidget::itemDoubleClicked, this, [this] { EditSelectedOptions(); });
  Refill(list_.defaultIndex);
  resize(460, 300);
}

int EngineSettingsDialog::Selected() const {
  const int row = engines_->currentRow();
  return row >= 0 && row < static_cast<int>(list_.engines.size()) ? row : -1;
}

void EngineSettingsDialog::Refill(int select) {
  engines_->clear();
  for (std::size_t i = 0; i < list_.engines.size(); ++i) {
    const QString name = FromCp932(list_.engines[i].name);
    engines_->addItem(static_cast<int>(i) == list_.defaultIndex ? tr("%1（既定）").arg(name)
                                                                : name);
  }
  if (select >= 0 && select < engines_->count()) engines_->setCurrentRow(select);
  UpdateButtons();
}

void EngineSettingsDialog::UpdateButtons() {
  const int i = Selected();
  for (int b : {Remove, Duplicate, Options})
    buttons_[static_cast<std::size_t>(b)]->setEnabled(i >= 0);
  buttons_[MakeDefault]->setEnabled(i >= 0 && i != list_.defaultIndex);
}

bool EngineSettingsDialog::AddEngine(const std::string& path) {
  EngineEntry entry;
  std::string error;
  if (!ProbeEngine(path, entry, error)) {
    showError(ToCp932(tr("エンジンを追加できません。\n")) + error);
    return false;
  }
  Refill(list_.Add(std::move(entry)));
  return true;
}

void EngineSettingsDialog::RemoveSelected() {
  const int i = Selected();
  if (i < 0) return;
  list_.Remove(i);
  Refill(std::min(i, static_cast<int>(list_.engines.size()) - 1));
}

void EngineSettingsDialog::DuplicateSelected() {
  const int i = Selected();
  if (i >= 0) Refill(list_.Duplicate(i));
}

void EngineSettingsDialog::MakeSelectedDefault() {
  const int i = Selected();
  if (i >= 0 && list_.SetDefault(i)) Refill(i);
}

void EngineSettingsDialog::EditSelectedOptions() {
  const int i = Selected();
  if (i >= 0) editOptions(list_.engines[static_cast<std::size_t>(i)]);
}

}  // namespace tovu
