#include "gui/widgets/print_preview.h"

#include <QAction>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/view_commands.h"
#include "gui/graphics/fonts.h"
#include "gui/graphics/print_job.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/replay_control.h"
#include "model/text.h"

namespace tovu {
namespace {

// The paper of the default printer; A4 where the system has no printer, so
// the preview still shows a page.
QSizeF PaperMillimetres() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  const QPageSize size = info.isNull() ? QPageSize(QPageSize::A4) : info.defaultPageSize();
  return size.size(QPageSize::Millimeter);
}

// The preview draws its page outline this many units (0.01 inch) below the
// top of its drawing area.
constexpr int kPreviewOffsetUnits = 20;
// A line of scrolling (wheel notch, arrow key) in view pixels.
constexpr int kScrollLine = 40;

}  // namespace

PrintPreview::PrintPreview(MainWindow& window, Game& game)
    : QObject(&window), window_(window), game_(game) {
  bar_ = new QToolBar(&window);
  bar_->setObjectName("PreviewBar");
  bar_->setMovable(false);
  bar_->addAction(tr("印刷(&P)..."), this, &PrintPreview::Print);
  bar_->addAction(tr("ﾌｫﾝﾄ(&F)..."), this, &PrintPreview::ChooseFont);
  bar_->addAction(tr("閉じる(&C)"), this, &PrintPreview::Close);
  window.addToolBar(Qt::TopToolBarArea, bar_);
  bar_->hide();
  window.boardView()->installEventFilter(this);
  // The frame's own close request and its key E end the preview only.
  window.installEventFilter(this);
}

bool PrintPreview::Active() const {
  return game_.view.mode == ViewMode::Preview;
}

void PrintPreview::PrintCommand(PrintKind kind) {
  // Not while the replay window runs its automatic replay.
  if (game_.view.mode == ViewMode::Replaying && window_.CurrentCommandState().replayRunning) return;
  kind_ = kind;
  PrintJob(game_, kind_, true, &window_);
}

void PrintPreview::Enter(PrintKind kind) {
  if (!Active()) {
    mainToolbarShown_ = window_.mainToolbar() && window_.mainToolbar()->isVisible();
    replayToolbarShown_ = window_.replayToolbar() && window_.replayToolbar()->isVisible();
  }
  if (window_.mainToolbar()) window_.mainToolbar()->hide();
  if (window_.replayToolbar()) window_.replayToolbar()->hide();
  bar_->show();
  if (game_.view.mode == ViewMode::Replaying) {
    ReplayControl* replay = window_.replayControl();
    if (replay && replay->ReplayWindow()) replay->ReplayWindow()->close();
    if (replay && replay->ReplayWindow() && replay->ReplayWindow()->isVisible()) {
      bar_->hide();
      if (mainToolbarShown_) window_.mainToolbar()->show();
      if (replayToolbarShown_) window_.replayToolbar()->show();
      return;
    }
  }
  kind_ = kind;
  if (!Active()) {
    recordShownBefore_ = window_.recordWindow() && window_.recordWindow()->isVisible();
    modeBefore_ = game_.view.mode;
    // Each preview starts with the whole page in view.
    zoom_ = 0;
    scroll_ = QPoint();
  }
  game_.view.mode = ViewMode::Preview;
  // The title's update refreshes the commands and menus the preview closes.
  window_.UpdateTitle();
  if (window_.recordWindow()) window_.recordWindow()->hide();
  window_.boardView()->SetPreviewPainter([this](QPainter& p) { PaintPage(p); });
  window_.boardView()->update();
  window_.RefreshCommandStates();
}

QSize PrintPreview::PagePixels() const {
  const QSizeF mm = PaperMillimetres();
  const double scale = window_.boardView()->logicalDpiY() / 100.0;
  const int width = static_cast<int>(static_cast<int>(mm.width() * 100 / 25.4) * scale);
  const int height = static_cast<int>(static_cast<int>(mm.height() * 100 / 25.4) * scale);
  return {width, height};
}

PreviewView PrintPreview::Placement() const {
  const QSize view = window_.boardView()->size();
  const QSize page = PagePixels();
  // The outline takes one pixel more than the page.
  return PlacePreviewPage(view.width(), view.height(), page.width() + 1, page.height() + 1, zoom_,
                          scroll_.x(), scroll_.y());
}

void PrintPreview::PaintPage(QPainter& painter) {
  BoardView* view = window_.boardView();
  const Rgb& bg = game_.settings.backgroundColour;
  painter.fillRect(view->rect(), QColor(bg.r, bg.g, bg.b));
  const QSize page = PagePixels();
  const PreviewView at = Placement();
  const int offset = static_cast<int>(kPreviewOffsetUnits * view->logicalDpiY() / 100.0);
  painter.save();
  painter.translate(at.left, at.top);
  painter.scale(at.scale, at.scale);
  painter.translate(0, -offset);
  DrawPage(painter, *view, game_, kind_, page.width(), page.height(), false);
  painter.restore();
}

void PrintPreview::ScrollTo(int x, int y) {
  scroll_ = QPoint(x, y);
  const PreviewView at = Placement();
  scroll_ = QPoint(at.scrollX, at.scrollY);
  window_.boardView()->update();
}

void PrintPreview::Zoom(int steps, QPoint anchor) {
  const int zoom = std::clamp(zoom_ + steps, 0, kPreviewMaxZoom);
  if (zoom == zoom_) return;
  const QSize view = window_.boardView()->size();
  const QSize page = PagePixels();
  const PreviewView at = ZoomPreviewPage(Placement(), view.width(), view.height(), page.width() + 1,
                                         page.height() + 1, zoom, anchor.x(), anchor.y());
  zoom_ = zoom;
  scroll_ = QPoint(at.scrollX, at.scrollY);
  window_.boardView()->update();
}

bool PrintPreview::ViewEvent(QEvent* event) {
  BoardView* view = window_.boardView();
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      const QPoint notches = wheel->angleDelta() / 120;
      if (wheel->modifiers() & Qt::ControlModifier) {
        Zoom(notches.y(), wheel->position().toPoint());
      } else if (wheel->modifiers() & Qt::ShiftModifier) {
        ScrollBy(-notches.y() * kScrollLine, 0);
      } else {
        ScrollBy(-notches.x() * kScrollLine, -notches.y() * kScrollLine);
      }
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = mouse->position().toPoint();
        scrollAtDrag_ = scroll_;
        view->setCursor(Qt::ClosedHandCursor);
      }
      return true;
    }
    case QEvent::MouseMove:
      if (dragging_) {
        const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - dragFrom_;
        ScrollTo(scrollAtDrag_.x() - moved.x(), scrollAtDrag_.y() - moved.y());
      }
      return true;
    case QEvent::MouseButtonRelease:
      if (dragging_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        dragging_ = false;
        view->unsetCursor();
      }
      return true;
    case QEvent::KeyPress: {
      // The keys zoom about the view's top-left corner, where the page's text
      // begins.
      const QPoint corner(0, 0);
      const int page = std::max(kScrollLine, view->height() - kScrollLine);
      switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
          Zoom(1, corner);
          return true;
        case Qt::Key_Minus:
          Zoom(-1, corner);
          return true;
        case Qt::Key_Up:
          ScrollBy(0, -kScrollLine);
          return true;
        case Qt::Key_Down:
          ScrollBy(0, kScrollLine);
          return true;
        case Qt::Key_Left:
          ScrollBy(-kScrollLine, 0);
          return true;
        case Qt::Key_Right:
          ScrollBy(kScrollLine, 0);
          return true;
        case Qt::Key_PageUp:
          ScrollBy(0, -page);
          return true;
        case Qt::Key_PageDown:
          ScrollBy(0, page);
          return true;
        case Qt::Key_Home:
          ScrollTo(scroll_.x(), 0);
          return true;
        case Qt::Key_End:
          ScrollTo(scroll_.x(), Placement().maxScrollY);
          return true;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}

void PrintPreview::Print() {
  PrintJob(game_, kind_, true, &window_);
}

void PrintPreview::ChooseFont() {
  const FontSetting& current = game_.settings.printFont;
  QFont initial = FontFor(current);
  initial.setPointSizeF(std::abs(current.size) * 72.0 / 100.0);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, &window_);
  if (!ok) return;
  FontSetting chosen;
  chosen.face = ToCp932(font.family());
  // The print font's height counts hundredths of an inch.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
  chosen.size = -static_cast<int>(std::lround(points * 100.0 / 72.0));
  chosen.weight = font.weight();
  chosen.italic = font.italic() ? 1 : 0;
  game_.settings.printFont = chosen;
  window_.boardView()->update();
}

void PrintPreview::Close() {
  if (dragging_) window_.boardView()->unsetCursor();
  dragging_ = false;
  bar_->hide();
  if (mainToolbarShown_ && window_.mainToolbar()) window_.mainToolbar()->show();
  if (replayToolbarShown_ && window_.replayToolbar()) window_.replayToolbar()->show();
  game_.view.mode = modeBefore_ == ViewMode::Preview ? ViewMode::Viewing : modeBefore_;
  window_.boardView()->SetPreviewPainter(nullptr);
  window_.UpdateTitle();
  if (recordShownBefore_) window_.ShowRecordWindow(true);
  window_.boardView()->update();
  window_.RefreshCommandStates();
}

namespace {

// The preview's letter keys, alone or with Shift; with Ctrl they are the
// menus' keys, with Alt their mnemonics.
int PreviewKey(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return 0;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & Qt::ControlModifier || KeyBelongsToMenus(key->modifiers())) return 0;
  return key->key();
}

}  // namespace

bool PrintPreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && Active()) {
    const bool closeKey = PreviewKey(event) == Qt::Key_E;
    if (event->type() == QEvent::Close || closeKey) {
      Close();
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  if (Active()) {
    switch (PreviewKey(event)) {
      case Qt::Key_C:
        Close();
        return true;
      case Qt::Key_F:
        ChooseFont();
        return true;
      case Qt::Key_P:
        Print();
        return true;
      default:
        break;
    }
  }
  if (watched == window_.boardView() && Active() && ViewEvent(event)) return true;
  return QObject::eventFilter(watched, event);
}

PrintPreview* InstallPrintCommands(MainWindow& window, Game& game) {
  auto* preview = new PrintPreview(window, game);
  window.SetCommandHandler(CommandId::PrintBoard, [preview] { preview->PrintCommand(PrintBoard); });
  window.SetCommandHandler(CommandId::PrintRecord,
                           [preview] { preview->PrintCommand(PrintRecord); });
  window.SetCommandHandler(CommandId::PreviewBoard, [preview] { preview->Enter(PrintBoard); });
  window.SetCommandHandler(CommandId::PreviewRecord, [preview] { preview->Enter(PrintRecord); });
  return preview;
}

}  // namespace tovu
