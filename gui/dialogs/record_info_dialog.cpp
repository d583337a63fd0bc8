#include "gui/dialogs/record_info_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialogs/tovu_info_page.h"
#include "gui/graphics/qt_text.h"
#include "model/game.h"
#include "model/text.h"

namespace tovu {

RecordInfoDialog::RecordInfoDialog(const Game& game, const std::string& listFolder, UiPort* ui,
                                   QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("棋譜情報"));
  const GameRecord& r = game.record;
  start_ = new QLineEdit(FromCp932(r.startTime), this);
  start_->setObjectName("startTime");
  start_->setMaxLength(static_cast<int>(kRecordInfoBytes));
  end_ = new QLineEdit(FromCp932(r.endTime), this);
  end_->setObjectName("endTime");
  end_->setMaxLength(static_cast<int>(kRecordInfoBytes));
  page_ = new CTovuInfoPage(game.settings, listFolder, ui, this);
  RecordInfoTexts texts;
  texts.title = r.title;
  texts.event = r.event;
  texts.opening = r.opening;
  for (int k = 0; k < 5; ++k) texts.user[k] = r.userValue[k];
  page_->SetTexts(texts);

  page_->AddDateRows(new QLabel(tr("開始日時：")), start_, new QLabel(tr("終了日時：")), end_);
  page_->layout()->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName("ok");
  buttons->addButton(tr("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)->setObjectName("cancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  layout->addWidget(buttons);
}

void RecordInfoDialog::WriteBack(Game& game) const {
  GameRecord& r = game.record;
  r.startTime = CutToBytes(ToCp932(start_->text()), kRecordInfoBytes);
  r.endTime = CutToBytes(ToCp932(end_->text()), kRecordInfoBytes);
  const RecordInfoTexts t = page_->Texts();
  r.title = t.title;
  r.event = t.event;
  r.opening = t.opening;
  for (int k = 0; k < 5; ++k) r.userValue[k] = t.user[k];
  ++r.changeCount;
}

bool EditRecordInfo(Game& game, const std::string& listFolder, QWidget* parent) {
  RecordInfoDialog dialog(game, listFolder, &game.ui(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.WriteBack(game);
  game.ui().SetModified(true);
  game.ui().UpdateTitle();
  game.ui().UpdateInfoPanel();
  // The print preview shows the header: it is drawn again.
  if (game.view.mode == ViewMode::Preview) game.ui().DrawBoard();
  return true;
}

}  // namespace tovu
