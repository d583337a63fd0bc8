#include "gui/widgets/gui_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

#include "app/document.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/services/recent_files.h"
#include "gui/services/sound_port.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"

namespace tovu {

void BeepSound::WarningSound() {
  if (settings_.warningSound && qEnvironmentVariableIsEmpty("TOVU_NO_SOUND")) QApplication::beep();
}

namespace {

QMessageBox::Icon IconOf(MessageFlags flags) {
  switch (flags & 0xF0) {
    case MbIconStop:
      return QMessageBox::Critical;
    case MbIconQuestion:
      return QMessageBox::Question;
    case MbIconExclamation:
      return QMessageBox::Warning;
    case MbIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(MessageFlags flags) {
  switch (flags & 0x0F) {
    case MbOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MbYesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MbYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

MessageAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return IdYes;
    case QMessageBox::No:
      return IdNo;
    case QMessageBox::Cancel:
      return IdCancel;
    default:
      return IdOk;
  }
}

}  // namespace

void GuiUi::RedrawCell(int cell) {
  if (window_) window_->boardView()->RedrawCell(cell);
}
void GuiUi::RedrawStands() {
  if (window_) window_->boardView()->RedrawStands();
}
void GuiUi::RedrawStandLabels() {
  if (window_) window_->boardView()->RedrawStandLabels();
}
void GuiUi::RedrawLastMoveMark() {
  if (!window_) return;
  window_->boardView()->RedrawLastMoveMark();
  window_->ScheduleRefresh();  // a step changes what can be stepped to
}
void GuiUi::RemoveLastMoveMark() {
  if (window_) window_->boardView()->RemoveLastMoveMark();
}
void GuiUi::AnimateMove(int from, int to) {
  if (window_) window_->boardView()->AnimateMove(from, to);
}
void GuiUi::DrawBoard() {
  if (window_) window_->boardView()->RedrawAll();
}

void GuiUi::FollowCurrentMove() {
  if (window_ && window_->recordWindow()) window_->recordWindow()->FollowCurrentMove();
  if (window_) window_->ScheduleRefresh();
}

void GuiUi::RedrawRecordRow(int row) {
  if (window_ && window_->recordWindow()) window_->recordWindow()->RedrawRecordRow(row);
}
void GuiUi::RefreshRecordWindow() {
  if (!window_) return;
  if (window_->recordWindow()) window_->recordWindow()->RefreshRecordWindow();
  window_->ScheduleRefresh();
}
void GuiUi::UpdateCommentPane() {
  if (window_) window_->UpdateCommentPanes();
}
void GuiUi::UpdateInfoPanel() {
  if (!window_) return;
  window_->boardView()->UpdateInfoPanel();
  window_->ScheduleRefresh();
}
void GuiUi::SetModified(bool /*modified*/) {
  if (window_) window_->ScheduleRefresh();
}
void GuiUi::PieceSound() {
  if (sound_) sound_->PieceSound();
}
void GuiUi::WarningSound() {
  if (sound_) sound_->WarningSound();
}

MessageAnswer GuiUi::MessageBox(const std::string& text, const std::string& caption,
                                MessageFlags flags) {
  if (messageBoxHook) return messageBoxHook(text, caption, flags);
  // An empty title is one the platform fills with the program's name; a
  // blank keeps the title bar as empty as the caption.
  const QString title = caption.empty() ? QStringLiteral(" ") : ShownText(caption);
  QMessageBox box(IconOf(flags), title, ShownText(text), ButtonsOf(flags), window_);
  return AnswerOf(box.exec());
}

void GuiUi::ShowStatusText(const std::string& text) {
  if (window_) window_->ShowStatusText(ShownText(text));
}

std::string GuiUi::FileDialog(FileDialogRequest& request, bool save) {
  if (fileDialogHook) return fileDialogHook(request, save);
  QFileDialog dialog(window_, ShownText(request.title));
  QStringList filters;
  for (const std::string& f : request.filters) filters << ShownText(f);
  dialog.setNameFilters(filters);
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.folder.empty()) dialog.setDirectory(FromFileName(request.folder));
  dialog.setDefaultSuffix(FromCp932(request.defaultExtension).toLower());
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);  // the program asks itself
    if (!request.name.empty()) dialog.selectFile(FromCp932(request.name));
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  request.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return ToFileName(dialog.selectedFiles().front());
}

std::string GuiUi::AskOpenFileName(FileDialogRequest& request) {
  return FileDialog(request, false);
}
std::string GuiUi::AskSaveFileName(FileDialogRequest& request) {
  return FileDialog(request, true);
}

void GuiUi::UpdateTitle() {
  if (window_) window_->UpdateTitle();
}

void GuiUi::AddRecentFile(const std::string& path) {
  if (recent_) recent_->Add(path);
}

void GuiUi::StopPlayClock() {
  if (playClock_) playClock_->Stop();
}

void GuiUi::StartPlayClock() {
  if (playClock_) playClock_->Start();
}

void GuiUi::OfferSaveAtGameEnd() {
  if (document_) document_->SaveAtGameEnd();
}

void GuiUi::SetClipboardText(const std::string& cp932) {
  QApplication::clipboard()->setText(FromCp932(cp932));
}

}  // namespace tovu
