#include "display/record_info_page.h"

#include <QComboBox>
#include <QLabel>

#include "display/qt_text.h"
#include "model/text.h"
#include "shell/text_lists.h"
#include "ui_record_info_page.h"

namespace tovu {
namespace {

void Fill(QComboBox* box, const std::vector<std::string>& entries) {
  for (const std::string& e : entries) box->addItem(FromCp932(e));
  box->setCurrentIndex(-1);
  box->setEditText(QString());
}

std::string BoxText(const QComboBox* box) {
  return CutHeaderText(ToCp932(box->currentText()));
}

}  // namespace

std::string CutHeaderText(const std::string& text) {
  constexpr std::size_t limit = 100;
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width = IsLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  return text.substr(0, end);
}

RecordInfoPage::RecordInfoPage(const Settings& settings, const std::string& listFolder,
                               QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::RecordInfoPage>()) {
  ui_->setupUi(this);
  QLabel* labels[] = {ui_->user1Label, ui_->user2Label, ui_->user3Label, ui_->user4Label,
                      ui_->user5Label};
  for (int k = 1; k <= UserFieldCount; ++k) {
    const std::string& name = settings.userFieldNames[k - 1];
    const bool named = !name.empty();
    labels[k - 1]->setText(named ? FromCp932(name) + FromCp932(Sj("："))
                                 : FromCp932(Sj("（未定義）")));
    UserBox(k)->setEnabled(named);
    Fill(UserBox(k), ReadTextList(listFolder, UserFieldList(k)));
  }
  Fill(ui_->titleBox, ReadTextList(listFolder, TextList::Title));
  Fill(ui_->eventBox, ReadTextList(listFolder, TextList::Event));
  Fill(ui_->openingBox, ReadTextList(listFolder, TextList::Opening));
}

RecordInfoPage::~RecordInfoPage() = default;

QComboBox* RecordInfoPage::TitleBox() const {
  return ui_->titleBox;
}
QComboBox* RecordInfoPage::EventBox() const {
  return ui_->eventBox;
}
QComboBox* RecordInfoPage::OpeningBox() const {
  return ui_->openingBox;
}
QComboBox* RecordInfoPage::UserBox(int k) const {
  QComboBox* boxes[] = {ui_->user1Box, ui_->user2Box, ui_->user3Box, ui_->user4Box, ui_->user5Box};
  return k >= 1 && k <= UserFieldCount ? boxes[k - 1] : nullptr;
}

void RecordInfoPage::SetTexts(const RecordInfoTexts& texts) {
  ui_->titleBox->setEditText(FromCp932(texts.title));
  ui_->eventBox->setEditText(FromCp932(texts.event));
  ui_->openingBox->setEditText(FromCp932(texts.opening));
  for (int k = 1; k <= UserFieldCount; ++k)
    UserBox(k)->setEditText(FromCp932(texts.userValue[k - 1]));
}

RecordInfoTexts RecordInfoPage::Texts() const {
  RecordInfoTexts t;
  t.title = BoxText(ui_->titleBox);
  t.event = BoxText(ui_->eventBox);
  t.opening = BoxText(ui_->openingBox);
  for (int k = 1; k <= UserFieldCount; ++k) t.userValue[k - 1] = BoxText(UserBox(k));
  return t;
}

}  // namespace tovu
