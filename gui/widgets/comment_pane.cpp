#include "gui/widgets/comment_pane.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/graphics/fonts.h"
#include "gui/graphics/qt_text.h"

namespace tovu {

CommentPane::CommentPane(const Game& game, QWidget* parent) : QPlainTextEdit(parent), game_(game) {
  setReadOnly(true);
  // The keys belong to the board; the text is read, not typed.
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // White with black text, as the comment box on the board.
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
}

void CommentPane::ShowCurrentComment() {
  setFont(FontFor(game_.settings.infoFont, FontHinting::System));
  const std::string* comment = game_.record.CommentOf(game_.board.plyCount);
  QString text = comment ? FromCp932(*comment) : QString();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith('\n')) text.chop(1);
  if (text != toPlainText()) setPlainText(text);
}

void CommentPane::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit EditRequested();
}

void CommentPane::keyPressEvent(QKeyEvent* event) {
  event->ignore();  // on to the window, which passes it to the board
}

}  // namespace tovu
