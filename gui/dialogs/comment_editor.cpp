#include "gui/dialogs/comment_editor.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/comment_editing.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/widgets/record_window.h"
#include "model/game.h"
#include "model/text.h"

namespace tovu {

CommentEditor::CommentEditor(const std::string& heading, const std::string& text, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("棋譜のコメント"));
  heading_ = new QLabel(ShownText(heading), this);  // the core's heading
  heading_->setObjectName("heading");
  editor_ = new QPlainTextEdit(this);
  editor_->setObjectName("comment");
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setTabChangesFocus(true);
  QString shown = FromCp932(text);
  shown.remove(QLatin1Char('\r'));
  editor_->setPlainText(shown.left(kMaxChars));
  editor_->setMinimumSize(360, 160);
  connect(editor_, &QPlainTextEdit::textChanged, this, &CommentEditor::KeepWithinLimit);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("ok");
  QPushButton* cancel = buttons->addButton(tr("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("cancel");
  delete_ = buttons->addButton(tr("削除"), QDialogButtonBox::ActionRole);
  delete_->setObjectName("delete");
  // Enter starts a new line in the text; only a click or Alt reaches OK.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  delete_->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(delete_, &QPushButton::clicked, editor_, &QPlainTextEdit::clear);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addWidget(editor_, 1);
  layout->addWidget(buttons);
  editor_->setFocus();
}

std::string CommentEditor::Text() const {
  QString text = editor_->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return ToCp932(text);
}

void CommentEditor::KeepWithinLimit() {
  const QString text = editor_->toPlainText();
  if (text.size() <= kMaxChars) return;
  QSignalBlocker block(editor_);
  int position = editor_->textCursor().position();
  editor_->setPlainText(text.left(kMaxChars));
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(std::min(position, kMaxChars));
  editor_->setTextCursor(cursor);
}

bool EditComment(Game& game, int n, RecordWindow* recordWindow, QWidget* parent) {
  CommentEditor editor(CommentHeading(game, n), CommentEditText(game.record, n), parent);
  if (recordWindow) recordWindow->SetCommentEditorOpen(true);
  const bool ok = editor.exec() == QDialog::Accepted;
  if (recordWindow) recordWindow->SetCommentEditorOpen(false);
  if (ok) StoreEditedComment(game, n, editor.Text());
  return ok;
}

}  // namespace tovu
