#include "gui/widgets/record_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "app/desktop_fit.h"
#include "app/navigation.h"
#include "app/variation_navigation.h"
#include "formats/record_lines.h"
#include "gui/graphics/fonts.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/widgets/jump_dialog.h"
#include "model/text.h"

namespace tovu {
namespace {

// Rows of the choice list: enough for most forks without a scroll bar, and
// the same for every move, so the lines above keep their place.
constexpr int kChoiceRows = 4;

// The keys the choice list keeps; every other key goes on to the board view.
bool ChoiceListKey(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

}  // namespace

RecordWindow::RecordWindow(Game& game, QWidget* parent)
    // A tool window of its parent: the window manager keeps it above the main
    // window and minimises it along with it.
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      game_(game),
      bar_(new QScrollBar(Qt::Vertical, this)),
      choices_(new QListWidget(this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::StrongFocus);
  setWindowTitle(ShownText(Sj("棋譜 0手")));  // the core's caption of no moves
  bar_->hide();
  bar_->setSingleStep(1);
  // Line, page and thumb only: no menu of jumps to the top or the bottom.
  bar_->setContextMenuPolicy(Qt::NoContextMenu);
  bar_->setFocusPolicy(Qt::NoFocus);
  connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
    if (value == scroll_) return;
    scroll_ = value;
    update();
  });
  choices_->hide();
  choices_->setSelectionMode(QAbstractItemView::SingleSelection);
  choices_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  choices_->installEventFilter(this);
  connect(choices_, &QListWidget::currentRowChanged, this, &RecordWindow::ChooseLine);
  connect(choices_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ChooseLine(choices_->row(item)); });
  const WindowRect& r = game_.settings.recordWindow;
  resize(std::max(r.width, 40), std::max(r.height, 40));
  UpdateWidthLimit();
}

QFont RecordWindow::RecordFont() const {
  return FontFor(game_.settings.recordFont, FontHinting::System);
}

int RecordWindow::lineHeight() const {
  const QFontMetrics metrics(RecordFont());
  return std::max(1, metrics.height() + metrics.leading());
}

int RecordWindow::page() const {
  return LinesHeight() / lineHeight();
}

int RecordWindow::LinesHeight() const {
  if (choices_->isHidden()) return height();
  return std::max(0, height() - choices_->height());
}

void RecordWindow::PlaceChildren() {
  const int w = bar_->sizeHint().width();
  if (!choices_->isHidden()) {
    const int row = std::max(choices_->sizeHintForRow(0), lineHeight());
    const int h = std::min(kChoiceRows * row + 2 * choices_->frameWidth(), height() / 2);
    choices_->setGeometry(0, height() - h, width(), h);
  }
  bar_->setGeometry(width() - w, 0, w, LinesHeight());
}

void RecordWindow::UpdateChoices() {
  const bool shown = !game_.record.variations.Empty();
  QStringList texts;
  int current = -1;
  if (shown) {
    const MoveChoices choices = ChoicesAtCurrentMove(game_);
    for (const std::string& text : ChoiceTexts(game_, choices)) texts << FromCp932(text);
    current = choices.current;
  }
  QSignalBlocker block(choices_);
  choices_->setFont(RecordFont());
  QStringList now;
  for (int i = 0; i < choices_->count(); ++i) now << choices_->item(i)->text();
  // Rebuilt only when the texts change: a switch made from the list itself
  // keeps its items while the list still handles the click.
  if (now != texts) {
    choices_->clear();
    choices_->addItems(texts);
  }
  choices_->setCurrentRow(current);
  choices_->setEnabled(game_.view.mode == ViewMode::Viewing);
  // Laid out again each time: the record font may have changed the rows.
  const bool comesOrGoes = shown == choices_->isHidden();
  if (comesOrGoes) choices_->setVisible(shown);
  if (shown || comesOrGoes) PlaceChildren();
}

void RecordWindow::ChooseLine(int row) {
  const MoveChoices choices = ChoicesAtCurrentMove(game_);
  if (row < 0 || row == choices.current) return;
  // Lines are switched while viewing only, never under a game or a replay.
  if (game_.view.mode == ViewMode::Viewing && !game_.view.replayRunning)
    SwitchToVariation(game_, row);
  FollowCurrentMove();
}

int RecordWindow::TextWidth() const {
  return bar_->isVisible() ? width() - bar_->width() : width();
}

QString RecordWindow::LineText(int line) const {
  if (line < 0 || line > game_.record.recordLength) return {};
  // Line 0 is the program's heading; the others are the record's moves.
  return line == 0 ? ShownText(RecordLineText(game_, line))
                   : FromCp932(RecordLineText(game_, line));
}

void RecordWindow::RedrawRecordRow(int row) {
  const int h = lineHeight();
  update(QRect(0, (row - scroll_) * h, TextWidth(), h));
}

void RecordWindow::RefreshRecordWindow() {
  FollowCurrentMove();
}

void RecordWindow::UpdateScrollBar() {
  const int length = game_.record.recordLength;
  const int p = page();
  QSignalBlocker block(bar_);
  bar_->setRange(0, std::max(length - p + 1, 0));
  bar_->setPageStep(std::max(p - 1, 1));
  bar_->setValue(scroll_);
  const bool shown = p < length + 1;
  if (shown != bar_->isVisible()) {
    bar_->setGeometry(width() - bar_->sizeHint().width(), 0, bar_->sizeHint().width(),
                      LinesHeight());
    bar_->setVisible(shown);
  }
}

void RecordWindow::FollowCurrentMove() {
  // The record font may have changed.
  UpdateWidthLimit();
  UpdateChoices();
  const int length = game_.record.recordLength;
  const int ply = game_.board.plyCount;
  const int bottom = std::min(ply + 3, length);
  scroll_ = std::max(std::min(bottom - page() + 1, ply), 0);
  UpdateScrollBar();
  update();
  UpdateCaption();
}

void RecordWindow::ResetRecordWindow() {
  UpdateChoices();
  scroll_ = 0;
  UpdateScrollBar();
  update();
  UpdateCaption();
}

void RecordWindow::UpdateCaption() {
  setWindowTitle(ShownText(RecordCaption(game_.record)));
}

QMargins RecordWindow::FrameMargins() {
  if (isVisible() && windowHandle() != nullptr) {
    const QMargins now = windowHandle()->frameMargins();
    if (!now.isNull()) frameMargins_ = now;
  }
  return frameMargins_;
}

void RecordWindow::PullOntoDesktop() {
  // Docked in the main window, it goes where the main window goes.
  if (!isWindow()) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect d = screen->availableVirtualGeometry();
  const QMargins m = FrameMargins();
  // Hidden, the window has no frame: the one it had when last shown stands
  // in around its client area.
  const QRect frame = geometry().marginsAdded(m);
  const Rect pulled = tovu::PullOntoDesktop(
      Rect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()},
      Rect{d.left(), d.top(), d.left() + d.width(), d.top() + d.height()});
  // A frame not known yet (never shown) is checked again once it is.
  pullWhenFramed_ = m.isNull();
  if (pulled.left == frame.left() && pulled.top == frame.top()) return;
  setGeometry(QRect(QPoint(pulled.left + m.left(), pulled.top + m.top()), size()));
}

void RecordWindow::PullWhenFramed() {
  if (!pullWhenFramed_ || !isVisible() || FrameMargins().isNull()) return;
  PullOntoDesktop();
}

void RecordWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QFont font = RecordFont();
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int h = std::max(1, metrics.height() + metrics.leading());
  // The lines keep their own colours whatever the desktop's palette: white,
  // black text, the current line's colour; so both are set here.
  painter.fillRect(event->rect(), Qt::white);
  const Rgb& c = game_.settings.lastMoveColour;
  const QColor current(c.r, c.g, c.b);
  const int first = scroll_ + event->rect().top() / h;
  // One line more than fits, so that a partly visible last line is drawn.
  const int last = std::min(scroll_ + page(), game_.record.recordLength);
  painter.setPen(Qt::black);
  for (int line = std::max(first, scroll_); line <= last; ++line) {
    const int y = (line - scroll_) * h;
    if (y > event->rect().bottom()) break;
    const QString text = LineText(line);
    // The text is drawn on an opaque background: the current line's colour
    // covers the text, not the whole width.
    const QRect box(1, y, metrics.horizontalAdvance(text), h);
    painter.fillRect(box, line == game_.board.plyCount ? current : QColor(Qt::white));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }
}

void RecordWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || commentEditorOpen_) return;
  const int line = scroll_ + static_cast<int>(event->position().y()) / lineHeight();
  if (!RecordLineSelectable(game_.record, line)) return;
  if (event->modifiers() & Qt::ShiftModifier) {
    emit CommentRequested(line);
    return;
  }
  if (!RecordClickJumps(game_, line)) return;
  JumpToMove(game_, line);
  update();
  UpdateCaption();
  emit MoveChosen(line);
}

void RecordWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (InGame(game_.view.mode) || game_.record.recordLength <= 0) return;
  QMenu menu(this);
  QAction* jump = menu.addAction(tr("指定手数へ(&J)..."));
  if (menu.exec(event->globalPos()) == jump) AskJumpToMove();
}

void RecordWindow::AskJumpToMove() {
  JumpDialog dialog(game_.board.plyCount, this);
  if (dialog.exec() == QDialog::Accepted) JumpToNumber(dialog.value());
}

void RecordWindow::JumpToNumber(int n) {
  if (!JumpToMoveNumber(game_, n)) return;
  FollowCurrentMove();
  emit MoveChosen(game_.board.plyCount);
}

void RecordWindow::keyPressEvent(QKeyEvent* event) {
  if (keyTarget_ == nullptr) return QWidget::keyPressEvent(event);
  QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                 event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                 event->isAutoRepeat(), static_cast<quint16>(event->count()));
  QApplication::sendEvent(keyTarget_, &copy);
}

void RecordWindow::wheelEvent(QWheelEvent* event) {
  if (bar_->isVisible()) QApplication::sendEvent(bar_, event);
}

void RecordWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceChildren();
  StoreRect();
  FollowCurrentMove();
}

void RecordWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  StoreRect();
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == choices_ && event->type() == QEvent::KeyPress) {
    if (ChoiceListKey(*static_cast<QKeyEvent*>(event))) return false;
    // Any other key is the window's, which passes it on to the board.
    QApplication::sendEvent(this, event);
    return true;
  }
  if (watched == windowHandle() && event->type() == QEvent::Expose) {
    // Mapped: the window manager's frame is known from here on.
    PullWhenFramed();
    if (!pullWhenFramed_) watched->removeEventFilter(this);
  }
  return QWidget::eventFilter(watched, event);
}

void RecordWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (pullWhenFramed_ && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

void RecordWindow::UpdateWidthLimit() {
  // Docked, the dock's column limits the width.
  setMaximumWidth(isWindow() ? 45 * QFontMetrics(RecordFont()).averageCharWidth()
                             : QWIDGETSIZE_MAX);
}

void RecordWindow::StoreRect() {
  // Docked, the place kept is that of the window it is again when undocked.
  if (!isVisible() || !isWindow()) return;
  const QPoint at = pos();
  game_.settings.recordWindow = WindowRect{at.x(), at.y(), width(), height()};
}

void RecordWindow::closeEvent(QCloseEvent* event) {
  // The close box only hides the window.
  event->accept();
  game_.settings.recordWindowShown = 0;
  emit ShownChanged(false);
}

}  // namespace tovu
