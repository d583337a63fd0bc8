#include "gui/dialogs/settings_sheet.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/graphics/qt_text.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "model/game.h"
#include "model/text.h"
#include "model/uiport.h"
#include "platform/settings_file.h"

namespace tovu {
namespace {

// The capacities of the settings the pages edit, in bytes without the end:
// those the settings file keeps, and the sheet's own for 通信パス.
constexpr std::size_t kTemplateLimit = kMaxLongTemplateBytes;  // the template conversion's own
constexpr std::size_t kBoardTemplateCapacity = kMaxBoardTemplateBytes;
constexpr std::size_t kPrintTemplateCapacity = kMaxLongTemplateBytes;
constexpr std::size_t kFieldNameCapacity = kMaxFieldNameBytes;
constexpr std::size_t kMailTemplateCapacity = kMaxLongTemplateBytes;
constexpr std::size_t kMailFolderCapacity = 512;
constexpr std::size_t kMailAppendNameCapacity = kMaxMailAppendNameBytes;
constexpr std::size_t kUserWaveCapacity = kMaxUserWaveBytes;

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

template <typename T>
T* Find(const QWidget* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

QPlainTextEdit* TemplateBox(const char* name, const std::string& value, QWidget* parent) {
  auto* box = new QPlainTextEdit(TemplateForEditing(value), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setTabChangesFocus(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Six lines each, so that the sheet with two templates on a page still
  // fits over the main window.
  const int lines = box->fontMetrics().lineSpacing() * 6;
  box->setFixedHeight(lines + 2 * box->frameWidth() + 8);
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('0'))));
  return box;
}

// A template box under its label, both across `span` columns from column 0.
void AddTemplate(QGridLayout* grid, int row, int span, const char* name, const QString& label,
                 const std::string& value, QWidget* page) {
  auto* box = TemplateBox(name, value, page);
  auto* caption = new QLabel(label, page);
  caption->setBuddy(box);
  grid->addWidget(caption, row, 0, 1, span);
  grid->addWidget(box, row + 1, 0, 1, span);
}

QSpinBox* NumberBox(const char* name, int low, int high, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

QLineEdit* TextBox(const char* name, const std::string& value, QWidget* parent) {
  auto* box = new QLineEdit(FromCp932(value), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// A group of radio buttons in a row or column; button i has id i and the
// object name `prefix` followed by i.
QGroupBox* RadioGroup(const QString& title, const QStringList& labels, const char* prefix,
                      int checked, bool vertical, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                : static_cast<QBoxLayout*>(new QHBoxLayout(box));
  auto* group = new QButtonGroup(box);
  group->setObjectName(QString::fromLatin1(prefix));
  for (int i = 0; i < labels.size(); ++i) {
    auto* b = new QRadioButton(labels[i], box);
    b->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
    group->addButton(b, i);
    layout->addWidget(b);
    if (i == checked) b->setChecked(true);
  }
  // Tab enters the group at its checked button, so that the arrow keys then
  // move the choice; Qt gives every button Tab until one has had the focus.
  if (QAbstractButton* on = group->checkedButton()) {
    for (QAbstractButton* b : group->buttons())
      if (b != on)
        b->setFocusPolicy(static_cast<Qt::FocusPolicy>(b->focusPolicy() & ~Qt::TabFocus));
  }
  layout->addStretch();
  return box;
}

int CheckedId(const QWidget* root, const char* prefix) {
  auto* group = Find<QButtonGroup>(root, prefix);
  return group ? std::max(group->checkedId(), 0) : 0;
}

std::string Cut(const QString& text, std::size_t capacity) {
  return CutToBytes(ToCp932(text), capacity);
}

QCheckBox* CheckBox(const char* name, const QString& label, int value, QWidget* parent) {
  auto* box = new QCheckBox(label, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(value != 0);
  return box;
}

}  // namespace

QString TemplateForEditing(const std::string& cp932Template) {
  QString text = FromCp932(cp932Template);
  text.replace(Q("%c"), Q("\n"));
  text.replace(Q("%C"), Q("\n"));
  return text;
}

std::string TemplateFromEditing(const QString& text, std::size_t capacity) {
  QString t = text;
  t.replace(Q("\r\n"), Q("%c"));
  t.replace(Q("\n"), Q("%c"));
  return CutToBytes(ToCp932(t), std::min(capacity, kTemplateLimit));
}

QString FolderOfPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(slash + 1);
}

SettingsSheet::SettingsSheet(const Settings& settings, int startPage, SoundTest soundTest,
                             QWidget* parent)
    : QDialog(parent), soundTest_(std::move(soundTest)) {
  setWindowTitle(tr("設定"));
  setObjectName(Q("settingsSheet"));
  chooseFile_ = [this](const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(this, title, folder, filter, nullptr,
                                        QFileDialog::ReadOnly);
  };
  tabs_ = new QTabWidget(this);
  BuildFilePage(settings);
  BuildInfoPage(settings);
  BuildMailPage(settings);
  BuildSoundPage(settings);
  BuildPrintPage(settings);
  BuildMiscPage(settings);
  activePage_ = std::clamp(startPage, 0, tabs_->count() - 1);
  tabs_->setCurrentIndex(activePage_);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { activePage_ = index; });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Q("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("ｷｬﾝｾﾙ"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
}

void SettingsSheet::BuildFilePage(const Settings& s) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(RadioGroup(tr("棋譜形式"), {Q("▲△"), Q("▲▽")}, "to2Style",
                             s.to2Style == To2MarkedUp ? 0 : 1, false, page),
                  0, 0, 1, 2);
  auto* columns = NumberBox("to2Columns", 0, 255, s.to2Columns, page);
  auto* columnsLabel = new QLabel(tr("手／行："), page);
  columnsLabel->setBuddy(columns);
  grid->addWidget(columnsLabel, 1, 0);
  grid->addWidget(columns, 1, 1, Qt::AlignLeft);
  AddTemplate(grid, 2, 2, "boardTemplate", tr("盤面書式："), s.boardTemplate, page);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(4, 1);
  tabs_->addTab(page, tr("ﾌｧｲﾙ"));
}

void SettingsSheet::BuildInfoPage(const Settings& s) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  for (int i = 0; i < 5; ++i) {
    const std::string name = "userField" + std::to_string(i + 1);
    auto* box = TextBox(name.c_str(), s.userFieldNames[static_cast<std::size_t>(i)], page);
    auto* label = new QLabel(tr("ユーザー定義キー%1：").arg(i + 1), page);
    label->setBuddy(box);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
  }
  grid->setRowStretch(5, 1);
  tabs_->addTab(page, tr("棋譜情報"));
}

void SettingsSheet::BuildMailPage(const Settings& s) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  AddTemplate(grid, 0, 3, "mailTemplate1", tr("ﾒｰﾙ書式(1)："), s.mailTemplate1, page);
  AddTemplate(grid, 2, 3, "mailTemplate2", tr("ﾒｰﾙ書式(2)："), s.mailTemplate2, page);
  grid->addWidget(RadioGroup(tr("ﾒｰﾙ出力"), {tr("書き換え"), tr("追加"), tr("指定ﾌｧｲﾙへ追加")},
                             "mailSave", s.mailSave, false, page),
                  4, 0, 1, 3);
  auto* folder = TextBox("mailFolder", s.mailFolder, page);
  auto* name = TextBox("mailAppendName", s.mailAppendName, page);
  auto* folderLabel = new QLabel(tr("パス："), page);
  folderLabel->setBuddy(folder);
  grid->addWidget(folderLabel, 5, 0);
  grid->addWidget(folder, 5, 1);
  grid->addWidget(name, 5, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(6, 1);
  connect(Find<QButtonGroup>(page, "mailSave"), &QButtonGroup::idClicked, this,
          [this] { UpdateMailEnabling(); });
  tabs_->addTab(page, tr("メール"));
  UpdateMailEnabling();
}

void SettingsSheet::UpdateMailEnabling() {
  Find<QLineEdit>(this, "mailAppendName")
      ->setEnabled(CheckedId(this, "mailSave") == MailAppendToNamed);
}

void SettingsSheet::BuildSoundPage(const Settings& s) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(RadioGroup(tr("駒音"), {tr("なし"), tr("ﾋﾞｰﾌﾟ"), tr("標準WAVE"), tr("外部WAVE")},
                             "pieceSound", s.pieceSound, false, page),
                  0, 0, 1, 3);
  auto* wave = TextBox("userWave", s.userWave, page);
  auto* waveLabel = new QLabel(tr("WAVEﾌｧｲﾙ："), page);
  waveLabel->setBuddy(wave);
  auto* browse = new QPushButton(tr("参照(&R)..."), page);
  browse->setObjectName(Q("browseWave"));
  grid->addWidget(waveLabel, 1, 0);
  grid->addWidget(wave, 1, 1);
  grid->addWidget(browse, 1, 2);
  auto* test = new QPushButton(tr("駒音ﾃｽﾄ(&T)"), page);
  test->setObjectName(Q("soundTest"));
  grid->addWidget(test, 2, 0, 1, 3, Qt::AlignLeft);
  grid->addWidget(CheckBox("warningSound", tr("警告音(&S)"), s.warningSound, page), 3, 0, 1, 3);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(1, 1);
  connect(Find<QButtonGroup>(page, "pieceSound"), &QButtonGroup::idClicked, this,
          [this] { UpdateWaveEnabling(); });
  connect(browse, &QPushButton::clicked, this, &SettingsSheet::BrowseWave);
  connect(test, &QPushButton::clicked, this, [this] {
    if (soundTest_)
      soundTest_(SoundChoice(), Cut(Find<QLineEdit>(this, "userWave")->text(), kUserWaveCapacity));
  });
  tabs_->addTab(page, tr("ｻｳﾝﾄﾞ"));
  UpdateWaveEnabling();
}

std::uint8_t SettingsSheet::SoundChoice() const {
  return static_cast<std::uint8_t>(CheckedId(this, "pieceSound"));
}

void SettingsSheet::UpdateWaveEnabling() {
  const bool user = SoundChoice() == 3;
  Find<QLineEdit>(this, "userWave")->setEnabled(user);
  Find<QPushButton>(this, "browseWave")->setEnabled(user);
}

void SettingsSheet::BrowseWave() {
  auto* wave = Find<QLineEdit>(this, "userWave");
  // Linux names are case-sensitive, so the lower-case form is listed too.
  const QString path = chooseFile_(tr("WAVEファイルの設定"), FolderOfPath(wave->text()),
                                   Q("WAVE(*.WAV) (*.WAV *.wav)"));
  if (!path.isEmpty()) wave->setText(path);
}

void SettingsSheet::BuildPrintPage(const Settings& s) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  AddTemplate(grid, 0, 3, "printBoardTemplate", tr("盤面印刷書式："), s.printBoardTemplate, page);
  AddTemplate(grid, 2, 3, "printRecordTemplate", tr("棋譜印刷書式："), s.printRecordTemplate, page);
  struct Number {
    const char* name;
    const char* label;
    const char* unit;
    int low, high, value;
  };
  const Number numbers[] = {
      {"printColumns", QT_TR_NOOP("手数／行："), "", 1, 100, s.printColumns},
      {"printLineSpacing", QT_TR_NOOP("行間隔："), "/10 mm", -1000, 1000, s.printLineSpacing},
      {"printLeftMargin", QT_TR_NOOP("左端余白："), "mm", 0, 1000, s.printLeftMargin},
      {"printTopMargin", QT_TR_NOOP("上端余白："), "mm", 0, 1000, s.printTopMargin},
  };
  int row = 4;
  for (const Number& n : numbers) {
    auto* box = NumberBox(n.name, n.low, n.high, n.value, page);
    auto* label = new QLabel(tr(n.label), page);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(new QLabel(Q(n.unit), page), row, 2);
    ++row;
  }
  grid->addWidget(CheckBox("printComments", tr("棋譜のコメントを印刷"), s.printComments, page), row,
                  0, 1, 3);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(row + 1, 1);
  tabs_->addTab(page, tr("印刷"));
}

void SettingsSheet::BuildMiscPage(const Settings& s) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(CheckBox("confirmSave", tr("棋譜を消す際に確認する(&S)"), s.confirmSave, page), 0,
                  0, 1, 2);
  grid->addWidget(
      RadioGroup(tr("指し手表記"), {tr("▲△森金"), tr("▲▽森金"), tr("▲△伝統"), tr("▲▽伝統")},
                 "moveStyle", s.moveStyle, false, page),
      1, 0, 1, 2);
  auto* speedBox = new QGroupBox(tr("再現速度"), page);
  auto* speedLayout = new QHBoxLayout(speedBox);
  auto* slider = new QSlider(Qt::Horizontal, speedBox);
  slider->setObjectName(Q("replaySpeedSlider"));
  slider->setRange(0, 100);
  slider->setPageStep(10);
  slider->setValue(s.replaySpeed);
  auto* speed = NumberBox("replaySpeed", 0, 100, s.replaySpeed, speedBox);
  speedLayout->addWidget(slider, 1);
  speedLayout->addWidget(speed);
  speedLayout->addWidget(new QLabel(tr("×0.1秒"), speedBox));
  connect(slider, &QSlider::valueChanged, speed, &QSpinBox::setValue);
  connect(speed, &QSpinBox::valueChanged, slider, &QSlider::setValue);
  grid->addWidget(speedBox, 2, 0, 1, 2);
  grid->addWidget(CheckBox("ruleCheck", tr("ルールチェック(&R)"), s.ruleCheck, page), 3, 0, 1, 2);
  grid->addWidget(CheckBox("askRecordOnReplay", tr("再開、再現時の棋譜読み込み選択(&K)"),
                           s.askRecordOnReplay, page),
                  4, 0, 1, 2);
  grid->addWidget(RadioGroup(tr("標準棋譜形式"), {Q("TOV"), Q("TO2")}, "standardFormat",
                             s.standardFormat, false, page),
                  5, 0, 1, 2);
  auto* animation = new QComboBox(page);
  animation->setObjectName(Q("animationSpeed"));
  animation->addItems({tr("遅い"), tr("普通"), tr("速い")});
  animation->setCurrentIndex(std::clamp(s.animationSpeed, 0, 2));
  auto* animationLabel = new QLabel(tr("ｱﾆﾒｰｼｮﾝ："), page);
  animationLabel->setBuddy(animation);
  grid->addWidget(animationLabel, 6, 0);
  grid->addWidget(animation, 6, 1, Qt::AlignLeft);
  grid->setRowStretch(7, 1);
  grid->setColumnStretch(1, 1);
  tabs_->addTab(page, tr("動作"));
}

void SettingsSheet::StoreInto(Settings& s) const {
  auto number = [this](const char* name) { return Find<QSpinBox>(this, name)->value(); };
  auto text = [this](const char* name) { return Find<QLineEdit>(this, name)->text(); };
  auto templ = [this](const char* name, std::size_t capacity) {
    return TemplateFromEditing(Find<QPlainTextEdit>(this, name)->toPlainText(), capacity);
  };
  auto checked = [this](const char* name) -> std::uint8_t {
    return Find<QCheckBox>(this, name)->isChecked() ? 1 : 0;
  };
  auto byte = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
  s.to2Columns = byte(number("to2Columns"));
  s.to2Style = CheckedId(this, "to2Style") == 0 ? To2MarkedUp : To2MarkedDown;
  s.boardTemplate = templ("boardTemplate", kBoardTemplateCapacity);
  for (int i = 0; i < 5; ++i) {
    const std::string name = "userField" + std::to_string(i + 1);
    s.userFieldNames[static_cast<std::size_t>(i)] = Cut(text(name.c_str()), kFieldNameCapacity);
  }
  s.mailTemplate1 = templ("mailTemplate1", kMailTemplateCapacity);
  s.mailTemplate2 = templ("mailTemplate2", kMailTemplateCapacity);
  s.mailFolder = NormaliseFolder(Cut(text("mailFolder"), kMailFolderCapacity));
  s.mailSave = byte(CheckedId(this, "mailSave"));
  s.mailAppendName = Cut(text("mailAppendName"), kMailAppendNameCapacity);
  s.printBoardTemplate = templ("printBoardTemplate", kPrintTemplateCapacity);
  s.printRecordTemplate = templ("printRecordTemplate", kPrintTemplateCapacity);
  s.printColumns = number("printColumns");
  s.printLeftMargin = number("printLeftMargin");
  s.printTopMargin = number("printTopMargin");
  s.printLineSpacing = number("printLineSpacing");
  s.printComments = checked("printComments");
  s.pieceSound = SoundChoice();
  s.warningSound = checked("warningSound");
  s.userWave = Cut(text("userWave"), kUserWaveCapacity);
  s.askRecordOnReplay = checked("askRecordOnReplay");
  s.ruleCheck = checked("ruleCheck");
  s.moveStyle = byte(CheckedId(this, "moveStyle"));
  s.confirmSave = checked("confirmSave");
  s.standardFormat = byte(CheckedId(this, "standardFormat"));
  s.animationSpeed = Find<QComboBox>(this, "animationSpeed")->currentIndex();
  s.replaySpeed = byte(number("replaySpeed"));
}

void SettingsSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QWidget* main = parentWidget()) {
    const QRect m = main->frameGeometry();
    const QRect me = frameGeometry();
    move(std::max(m.left() + (m.width() - me.width()) / 2, 0),
         std::max(m.top() + (m.height() - me.height()) / 2, 0));
  }
}

void SettingsSheetCommand::OpenSettingsSheet() {
  Settings& settings = game_.settings;
  auto soundTest = [this](std::uint8_t pieceSound, const std::string& userWave) {
    // The sound reads the settings as it plays; the stored choice comes back.
    Settings& s = game_.settings;
    const std::uint8_t oldSound = s.pieceSound;
    const std::string oldWave = s.userWave;
    s.pieceSound = pieceSound;
    s.userWave = userWave;
    ui_.PieceSound();
    s.pieceSound = oldSound;
    s.userWave = oldWave;
  };
  SettingsSheet sheet(settings, startPage_, soundTest, &window_);
  int result = QDialog::Rejected;
  if (driver_) {
    driver_(sheet);
    result = sheet.result();
  } else {
    result = sheet.exec();
  }
  startPage_ = sheet.ActivePage();
  if (result != QDialog::Accepted) return;
  const std::uint8_t oldStyle = settings.moveStyle;
  sheet.StoreInto(settings);
  if (game_.view.mode == ViewMode::Preview) {
    window_.boardView()->update();
  } else if (settings.moveStyle != oldStyle) {
    if (window_.recordWindow()) window_.recordWindow()->RefreshRecordWindow();
    window_.boardView()->UpdateInfoPanel();
  }
}

}  // namespace tovu
