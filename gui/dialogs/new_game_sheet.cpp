#include "gui/dialogs/new_game_sheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/engine_game.h"
#include "gui/dialogs/engine_settings_dialog.h"
#include "gui/dialogs/time_control_page.h"
#include "gui/dialogs/tovu_info_page.h"
#include "gui/graphics/qt_text.h"
#include "model/text.h"
#include "platform/text_lists.h"
#include "ui_new_game_sheet.h"
#include "ui_player_names_page.h"

namespace tovu {
namespace {

// The handicaps in the order of their numbers.
const char* const kHandicapNames[] = {QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "平手"),
                                      QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "香落ち"),
                                      QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "角落ち"),
                                      QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "飛車落ち"),
                                      QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "飛香落ち"),
                                      QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "二枚落ち"),
                                      QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "四枚落ち"),
                                      QT_TRANSLATE_NOOP("tovu::PlayerNamesPage", "六枚落ち")};

void FillNames(QComboBox* box, const std::vector<std::string>& names, const std::string& current) {
  for (const std::string& n : names) box->addItem(FromCp932(n));
  box->setEditText(FromCp932(current));
}

}  // namespace

PlayerNamesPage::PlayerNamesPage(const GameRecord& record, const std::string& listFolder,
                                 UiPort* ui, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PlayerNamesPage>()) {
  ui_->setupUi(this);
  for (const char* name : kHandicapNames) ui_->handicapBox->addItem(tr(name));
  const std::vector<std::string> players = ReadTextList(listFolder, TextList::Players, ui);
  FillNames(ui_->blackBox, players, record.blackName);
  FillNames(ui_->whiteBox, players, record.whiteName);
  connect(ui_->handicapBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { ShowLabelsFor(index); });
  SetHandicap(record.handicap);
  for (Side side : {Black, White}) {
    connect(PlayerBox(side), &QComboBox::currentIndexChanged, this,
            [this, side] { PlayerChosen(side); });
    connect(OptionsButton(side), &QPushButton::clicked, this, [this, side] { EditOptions(side); });
  }
  SetEngines(EngineList{});
}

PlayerNamesPage::~PlayerNamesPage() = default;

int PlayerNamesPage::Handicap() const {
  return ui_->handicapBox->currentIndex();
}

void PlayerNamesPage::SetHandicap(int handicap) {
  // その他 is not offered: such a record opens without a choice.
  ui_->handicapBox->setCurrentIndex(handicap >= Even && handicap <= SixPieceHandicap ? handicap
                                                                                     : -1);
  ShowLabelsFor(handicap);
}

void PlayerNamesPage::ShowLabelsFor(int handicap) {
  const bool even = handicap == Even;
  ui_->blackLabel->setText(even ? tr("先手：") : tr("下手："));
  ui_->whiteLabel->setText(even ? tr("後手：") : tr("上手："));
}

std::string PlayerNamesPage::BlackName() const {
  return CutName(ToCp932(ui_->blackBox->currentText()));
}
std::string PlayerNamesPage::WhiteName() const {
  return CutName(ToCp932(ui_->whiteBox->currentText()));
}

void PlayerNamesPage::HideHandicap() {
  ui_->handicapLabel->hide();
  ui_->handicapBox->hide();
}

void PlayerNamesPage::HidePlayerChoice() {
  for (Side side : {Black, White}) {
    PlayerBox(side)->hide();
    OptionsButton(side)->hide();
  }
}

void PlayerNamesPage::SetEngines(const EngineList& engines) {
  engines_ = engines;
  for (Side side : {Black, White}) {
    QComboBox* box = PlayerBox(side);
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(tr("人間"));
    for (const EngineEntry& e : engines_.engines)
      box->addItem(FromCp932(EngineGame::PlayerName(e)));
    box->setCurrentIndex(0);
    PlayerChosen(side);
  }
}

void PlayerNamesPage::ChooseEngine(Side side, int index) {
  PlayerBox(side)->setCurrentIndex(index + 1);
}

std::optional<EngineEntry> PlayerNamesPage::Engine(Side side) const {
  const int i = PlayerBox(side)->currentIndex() - 1;
  if (i < 0 || i >= static_cast<int>(engines_.engines.size())) return std::nullopt;
  return engines_.engines[static_cast<std::size_t>(i)];
}

void PlayerNamesPage::PlayerChosen(Side side) {
  QComboBox* names = side == Black ? ui_->blackBox : ui_->whiteBox;
  const std::optional<EngineEntry> engine = Engine(side);
  OptionsButton(side)->setEnabled(engine.has_value());
  const int s = SideIndex(side);
  if (engine) {
    if (names->isEnabled()) personName_[s] = names->currentText();
    names->setEditText(FromCp932(EngineGame::PlayerName(*engine)));
    names->setEnabled(false);
  } else if (!names->isEnabled()) {
    names->setEnabled(true);
    names->setEditText(personName_[s]);
  }
}

void PlayerNamesPage::EditOptions(Side side) {
  const int i = PlayerBox(side)->currentIndex() - 1;
  if (i < 0 || i >= static_cast<int>(engines_.engines.size())) return;
  EngineEntry& engine = engines_.engines[static_cast<std::size_t>(i)];
  const EngineEntry before = engine;
  if (editOptions) {
    editOptions(engine);
  } else {
    EngineOptionsDialog dialog(engine, this);
    dialog.exec();
  }
  if (engine.values != before.values) enginesChanged_ = true;
}

QComboBox* PlayerNamesPage::PlayerBox(Side side) const {
  return side == Black ? ui_->blackPlayerBox : ui_->whitePlayerBox;
}
QPushButton* PlayerNamesPage::OptionsButton(Side side) const {
  return side == Black ? ui_->blackOptionsButton : ui_->whiteOptionsButton;
}

QComboBox* PlayerNamesPage::HandicapBox() const {
  return ui_->handicapBox;
}
QComboBox* PlayerNamesPage::BlackBox() const {
  return ui_->blackBox;
}
QComboBox* PlayerNamesPage::WhiteBox() const {
  return ui_->whiteBox;
}
QLabel* PlayerNamesPage::BlackLabel() const {
  return ui_->blackLabel;
}
QLabel* PlayerNamesPage::WhiteLabel() const {
  return ui_->whiteLabel;
}

NewGameSheet::NewGameSheet(const GameRecord& record, const Settings& settings,
                           const std::string& listFolder, UiPort* ui, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::NewGameSheet>()) {
  ui_->setupUi(this);
  players_ = new PlayerNamesPage(record, listFolder, ui, this);
  // An engine list that cannot be read offers no engines; its own dialog
  // says why.
  EngineList engines;
  std::string error;
  if (LoadEngineList(EngineListPath(listFolder), engines, &error)) players_->SetEngines(engines);
  info_ = new CTovuInfoPage(settings, listFolder, ui, this);
  time_ = new TimeControlPage(this);
  time_->ShowLabelsFor(players_->Handicap());
  ui_->pages->addTab(players_, players_->windowTitle());
  ui_->pages->addTab(info_, info_->windowTitle());
  ui_->pages->addTab(time_, time_->windowTitle());
  ui_->buttons->button(QDialogButtonBox::Cancel)->setText(tr("ｷｬﾝｾﾙ"));
  connect(ui_->buttons, &QDialogButtonBox::accepted, this, &NewGameSheet::accept);
  connect(ui_->buttons, &QDialogButtonBox::rejected, this, &NewGameSheet::reject);
  // A handicap must be chosen, and a time control be one that can be
  // played, before the game can start.
  auto okState = [this] {
    ui_->buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(players_->Handicap() >= 0 && time_->Control().Playable());
  };
  connect(players_->HandicapBox(), &QComboBox::currentIndexChanged, this, okState);
  connect(players_->HandicapBox(), &QComboBox::currentIndexChanged, time_,
          &TimeControlPage::ShowLabelsFor);
  connect(time_, &TimeControlPage::Changed, this, okState);
  okState();
}

NewGameSheet::~NewGameSheet() = default;

void NewGameSheet::accept() {
  if (players_->Handicap() < 0 || !time_->Control().Playable()) return;
  QDialog::accept();
}

NewGameChoice NewGameSheet::Choice() const {
  NewGameChoice c;
  c.handicap = players_->Handicap();
  c.blackName = players_->BlackName();
  c.whiteName = players_->WhiteName();
  const RecordInfoTexts t = info_->Texts();
  c.title = t.title;
  c.event = t.event;
  c.opening = t.opening;
  c.userValue = t.user;
  c.timeControl = time_->Control();
  c.engines = {players_->Engine(Black), players_->Engine(White)};
  return c;
}

ChangePlayersDialog::ChangePlayersDialog(const GameRecord& record, const std::string& listFolder,
                                         UiPort* ui, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("対局者変更"));
  setModal(true);
  page_ = new PlayerNamesPage(record, listFolder, ui, this);
  page_->HideHandicap();
  page_->HidePlayerChoice();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("ｷｬﾝｾﾙ"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(page_);
  column->addWidget(buttons);
}

}  // namespace tovu
