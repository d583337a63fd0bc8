#include "gui/widgets/board_input.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "app/board_editing.h"
#include "app/keyboard_pointer.h"
#include "app/move_input.h"
#include "app/view_commands.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "model/game.h"
#include "model/text.h"

namespace tovu {
namespace {

// The keyboard pointer's mark: a small cross, shown while the keys move the
// pointer (the offscreen and some remote platforms draw no mouse pointer).
class PointerMark : public QWidget {
 public:
  explicit PointerMark(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(9, 9);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(4, 0, 4, 8);
    p.drawLine(0, 4, 8, 4);
  }
};

Point ToPoint(QPoint p) {
  return {p.x(), p.y()};
}

DropModifiers ModifiersOf(Qt::KeyboardModifiers m) {
  return {(m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0};
}

}  // namespace

BoardInput::BoardInput(MainWindow& window, Game& game)
    : QObject(&window), window_(window), game_(game), view_(*window.boardView()) {
  view_.setMouseTracking(true);
  view_.setFocusPolicy(Qt::StrongFocus);
  view_.installEventFilter(this);
  window.installEventFilter(this);
  mark_ = new PointerMark(&view_);
}

void InstallBoardInput(MainWindow& window, Game& game) {
  new BoardInput(window, game);
}

void BoardInput::BeginDrag(QPoint at) {
  const BoardGeometry g = view_.Geometry();
  const Position& pos = game_.board.slot[0];
  const bool rotated = game_.view.rotated;
  const int from = game_.view.pending.from;
  game_.view.drag = DragState::Dragging;
  PieceCode piece = 0;
  if (IsSquare(from)) {
    piece = pos.cells[from];
    grab_ = g.SquareGrab(at.x(), at.y());
  } else if (IsHandIndex(from)) {
    piece = pos.cells[from];
    grab_ = g.SlotGrab(g.HandSlotOrigin(pos, piece, rotated), at.x(), at.y());
  } else {
    // A piece-box kind stands upright for the side at the bottom.
    piece = static_cast<PieceCode>(from | (rotated ? 0 : BlackBit));
    grab_ = g.SlotGrab(g.BoxSlotOrigin(pos, from), at.x(), at.y());
  }
  view_.ShowSprite(from, piece, {at.x() - grab_.dx, at.y() - grab_.dy}, grab_.fromInside);
}

void BoardInput::EndDrag(QPoint at, Qt::KeyboardModifiers modifiers) {
  const BoardGeometry g = view_.Geometry();
  view_.HideSprite();
  game_.view.drag = DragState::None;
  const Point drop = g.DropPoint(at.x(), at.y(), grab_);
  if (game_.view.mode == ViewMode::PlayingLifted || game_.view.mode == ViewMode::ViewingLifted) {
    const int from = game_.view.pending.from;
    const PieceCode piece = game_.board.slot[0].cells[from];
    DropToPlay(game_, g, drop.x, drop.y, ModifiersOf(modifiers), [&](int f, int d) {
      // The piece is seen on its destination while the question is open.
      view_.ShowSprite(f, piece, g.SquareOrigin(d & 0x7F, game_.view.rotated));
      view_.repaint();
    });
    view_.HideSprite();
  } else if (game_.view.mode == ViewMode::EditingLifted) {
    EditDrop(game_, g, drop.x, drop.y);
  }
  window_.RefreshCommandStates();
}

void BoardInput::LeftPress(QPoint at, Qt::KeyboardModifiers modifiers) {
  if (game_.view.drag != DragState::None) {
    EndDrag(at, modifiers);
    return;
  }
  const BoardGeometry g = view_.Geometry();
  switch (game_.view.mode) {
    case ViewMode::Playing:
      if (g.InCommentBox(at.x(), at.y())) {
        emit view_.CommentBoxClicked();
      } else if (PickToPlay(game_, g, at.x(), at.y())) {
        BeginDrag(at);
        window_.RefreshCommandStates();
      }
      break;
    case ViewMode::Editing:
      if (EditPick(game_, g, at.x(), at.y())) {
        BeginDrag(at);
        window_.RefreshCommandStates();
      }
      break;
    case ViewMode::Viewing:
      // A move tried at the position shown joins the record's lines.
      if (g.InCommentBox(at.x(), at.y())) {
        emit view_.CommentBoxClicked();
      } else if (PickToPlay(game_, g, at.x(), at.y())) {
        BeginDrag(at);
        window_.RefreshCommandStates();
      }
      break;
    case ViewMode::Replaying:
      if (g.InCommentBox(at.x(), at.y())) emit view_.CommentBoxClicked();
      break;
    default:
      break;
  }
}

void BoardInput::LeftRelease(QPoint at, Qt::KeyboardModifiers modifiers) {
  if (game_.view.drag != DragState::Dragging) return;
  if (ReleaseKeepsLifted(game_, view_.Geometry(), at.x(), at.y())) {
    game_.view.drag = DragState::Lifted;
    return;
  }
  EndDrag(at, modifiers);
}

void BoardInput::PointerMoved(QPoint at) {
  if (game_.view.drag == DragState::None) return;
  view_.MoveSprite({at.x() - grab_.dx, at.y() - grab_.dy});
}

void BoardInput::RightPress(QPoint at) {
  const ViewMode mode = game_.view.mode;
  if (IsLifted(mode) && game_.view.drag != DragState::None) {
    view_.HideSprite();
    CancelLift(game_);
    window_.RefreshCommandStates();
    return;
  }
  const BoardGeometry g = view_.Geometry();
  const bool inComment = g.InCommentBox(at.x(), at.y());
  if (inComment && (mode == ViewMode::Playing || mode == ViewMode::Viewing ||
                    mode == ViewMode::Replaying || mode == ViewMode::Preview)) {
    emit view_.CommentBoxRightClicked();
    return;
  }
  if (mode == ViewMode::Playing) {
    if (game_.board.plyCount > 1)
      ShowMenu(at, {CommandId::SuspendAndMail, CommandId::Suspend, CommandId::Resign,
                    CommandId::TakeBackTwo});
    else
      ShowMenu(at, {CommandId::SuspendAndMail, CommandId::Suspend, CommandId::Resign});
  } else if (mode == ViewMode::Editing) {
    const int picked =
        g.HitTest(game_.board.slot[0], game_.view.rotated, PickToEdit, Black, at.x(), at.y(), 0);
    if (picked <= 0)
      ShowMenu(at, {CommandId::BoardEditing, CommandId::None, CommandId::EvenSetup,
                    CommandId::TsumeSetup, CommandId::AllToBox, CommandId::SwapSides,
                    CommandId::ToggleSideToMove});
    else if (picked >= 11 && picked <= 99)
      TurnPiece(game_, picked);  // only pieces on the board turn over
  }
}

void BoardInput::ShowMenu(QPoint at, std::initializer_list<CommandId> ids) {
  delete menu_;
  menu_ = new QMenu(&view_);
  for (CommandId id : ids) {
    if (id == CommandId::None) {
      menu_->addSeparator();
      continue;
    }
    const ViewCommand* command = FindViewCommand(id);
    if (!command) continue;
    // The pop-up names the mail command with the full-width katakana.
    const std::string label = id == CommandId::SuspendAndMail ? Sj("中断し、メールを出力(&W)")
                              : id == CommandId::BoardEditing ? Sj("盤面編集の終了(&E)")
                                                              : command->label;
    QAction* action = menu_->addAction(ShownText(label));
    connect(action, &QAction::triggered, this, [this, id] { window_.RunCommand(id); });
  }
  menu_->popup(view_.mapToGlobal(at));
}

void BoardInput::SetPointer(QPoint at) {
  pointer_ = at;
  QCursor::setPos(view_.mapToGlobal(at));
  mark_->move(at.x() - 4, at.y() - 4);
  mark_->show();
  mark_->raise();
  PointerMoved(at);
}

bool BoardInput::Key(int key, Qt::KeyboardModifiers modifiers) {
  const ViewMode mode = game_.view.mode;
  // In viewing the arrows step through the record; only a lifted piece
  // takes them.
  if (!InGame(mode) && !InEditing(mode) && mode != ViewMode::ViewingLifted) return false;
  if (KeyBelongsToMenus(modifiers)) return false;
  const BoardGeometry g = view_.Geometry();
  const Point p = ToPoint(pointer_);
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const PointerKey k = key == Qt::Key_Left    ? PointerKey::Left
                           : key == Qt::Key_Right ? PointerKey::Right
                           : key == Qt::Key_Up    ? PointerKey::Up
                                                  : PointerKey::Down;
      const Point q = MovePointer(g, p, k);
      SetPointer({q.x, q.y});
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const Point c = PointerCellCentre(g, p);
      SetPointer({c.x, c.y});
      LeftPress(pointer_, modifiers & ~Qt::KeypadModifier);
      // A key press lifts the piece the way a click does.
      if (game_.view.drag == DragState::Dragging) game_.view.drag = DragState::Lifted;
      return true;
    }
    case Qt::Key_Escape:
      RightPress(pointer_);
      return true;
    default:
      return false;
  }
}

bool BoardInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (Key(k->key(), k->modifiers())) return true;
    return QObject::eventFilter(watched, event);
  }
  if (watched != &view_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(event);
      const QPoint at = m->position().toPoint();
      pointer_ = at;
      mark_->hide();
      if (m->button() == Qt::LeftButton) LeftPress(at, m->modifiers());
      if (m->button() == Qt::RightButton) RightPress(at);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton) LeftRelease(m->position().toPoint(), m->modifiers());
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(event);
      // The warp of the keyboard pointer comes back as a move to where it
      // already stands; only the mouse itself takes the mark away.
      if (m->position().toPoint() == pointer_) return true;
      pointer_ = m->position().toPoint();
      mark_->hide();
      PointerMoved(pointer_);
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace tovu
