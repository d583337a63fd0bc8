#include "gui/dialogs/tovu_info_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "gui/graphics/qt_text.h"
#include "model/text.h"
#include "platform/text_lists.h"
#include "ui_tovu_info_page.h"

namespace tovu {
namespace {

void Fill(QComboBox* box, const std::string& folder, TextList list, UiPort* ui) {
  box->clear();
  for (const std::string& entry : ReadTextList(folder, list, ui)) box->addItem(FromCp932(entry));
  box->setCurrentIndex(-1);
  box->setEditText(QString());
}

void SetText(QComboBox* box, const std::string& text) {
  box->setEditText(FromCp932(text));
}

}  // namespace

std::string RecordInfoText(const QComboBox* box) {
  return CutToBytes(ToCp932(box->currentText()), kRecordInfoBytes);
}

CTovuInfoPage::CTovuInfoPage(const Settings& settings, const std::string& listFolder, UiPort* ui,
                             QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TovuInfoPage>()) {
  ui_->setupUi(this);
  setWindowTitle(tr("棋譜情報"));
  for (int k = 1; k <= 5; ++k) {
    const std::string& name = settings.userFieldNames[k - 1];
    const bool named = !name.empty();
    // The name is the user's own; only its colon is the program's.
    userLabel(k)->setText(named ? tr("%1：").arg(FromCp932(name)) : tr("（未定義）"));
    userBox(k)->setEnabled(named);
  }
  Fill(titleBox(), listFolder, TextList::Title, ui);
  Fill(eventBox(), listFolder, TextList::Event, ui);
  Fill(openingBox(), listFolder, TextList::Opening, ui);
  for (int k = 1; k <= 5; ++k) Fill(userBox(k), listFolder, UserFieldList(k), ui);
}

CTovuInfoPage::~CTovuInfoPage() = default;

void CTovuInfoPage::SetTexts(const RecordInfoTexts& texts) {
  SetText(titleBox(), texts.title);
  SetText(eventBox(), texts.event);
  SetText(openingBox(), texts.opening);
  for (int k = 1; k <= 5; ++k) SetText(userBox(k), texts.user[k - 1]);
}

RecordInfoTexts CTovuInfoPage::Texts() const {
  RecordInfoTexts t;
  t.title = RecordInfoText(titleBox());
  t.event = RecordInfoText(eventBox());
  t.opening = RecordInfoText(openingBox());
  for (int k = 1; k <= 5; ++k) t.user[k - 1] = RecordInfoText(userBox(k));
  return t;
}

void CTovuInfoPage::AddDateRows(QWidget* startLabel, QWidget* start, QWidget* endLabel,
                                QWidget* end) {
  ui_->fields->addWidget(startLabel, 0, 0);
  ui_->fields->addWidget(start, 0, 1);
  ui_->fields->addWidget(endLabel, 1, 0);
  ui_->fields->addWidget(end, 1, 1);
  setTabOrder(end, titleBox());
  setTabOrder(start, end);
}

QComboBox* CTovuInfoPage::titleBox() const {
  return ui_->titleBox;
}
QComboBox* CTovuInfoPage::eventBox() const {
  return ui_->eventBox;
}
QComboBox* CTovuInfoPage::openingBox() const {
  return ui_->openingBox;
}
QComboBox* CTovuInfoPage::userBox(int k) const {
  QComboBox* boxes[] = {ui_->user1Box, ui_->user2Box, ui_->user3Box, ui_->user4Box, ui_->user5Box};
  return boxes[k - 1];
}
QLabel* CTovuInfoPage::userLabel(int k) const {
  QLabel* labels[] = {ui_->user1Label, ui_->user2Label, ui_->user3Label, ui_->user4Label,
                      ui_->user5Label};
  return labels[k - 1];
}

}  // namespace tovu
