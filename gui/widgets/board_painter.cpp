#include "gui/widgets/board_painter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>

#include "gui/graphics/fonts.h"
#include "gui/graphics/palette.h"
#include "gui/graphics/piece_images.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/widgets/info_panel.h"
#include "model/text.h"

namespace tovu {

BoardPainter::BoardPainter(QPainter& painter, const Game& game, const PieceImages& images,
                           const PaintExtras& extras)
    : p_(painter),
      game_(game),
      images_(images),
      extras_(extras),
      geo_(images.CellWidth(), images.CellHeight(), extras.zoom),
      palette_(game.settings) {}

bool BoardPainter::Touches(const Rect& r) const {
  const Rect framed = geo_.Framed(r);
  return clip_.intersects(QRect(framed.left, framed.top, framed.Width(), framed.Height()));
}

QFont BoardPainter::Zoomed(QFont font) const {
  if (font.pixelSize() > 0) font.setPixelSize(geo_.FontPixels(font.pixelSize()));
  return font;
}

void BoardPainter::PaintView(const QRect& clip) {
  clip_ = clip;
  p_.save();
  p_.setClipRect(clip);
  p_.fillRect(clip, ToColor(game_.settings.backgroundColour));
  if (game_.view.mode == ViewMode::Preview) {
    if (extras_.preview != nullptr && *extras_.preview) (*extras_.preview)(p_);
    p_.restore();
    return;
  }
  if (Touches(geo_.Frame()) || Touches(geo_.TopLeftStand()) || Touches(geo_.BottomRightStand()))
    DrawBoard();
  MarkLastMove();
  if (Touches(geo_.CommentErase())) {
    if (InEditing(game_.view.mode))
      DrawPieceBox();
    else
      DrawCommentBox(p_, geo_, game_, Zoomed(FontFor(game_.settings.infoFont)));
  }
  if (Touches(geo_.InfoPanel())) {
    DrawPanelFrame(p_, geo_);
    DrawPanelContents(p_, geo_, BuildPanelTexts(game_, extras_.runningElapsed),
                      Zoomed(FontFor(game_.settings.infoFont)));
  }
  if (extras_.spriteShown) DrawPiece(extras_.spritePos.x, extras_.spritePos.y, extras_.spritePiece);
  p_.restore();
}

void BoardPainter::DrawBoard() {
  if (Touches(geo_.Frame())) {
    FillRect(p_, geo_.Frame(), palette_[BoardEntry]);
    const int line = geo_.LineWidth();
    DrawFrame(p_, geo_.Frame(), line);
    const QColor black(0, 0, 0);
    int left = geo_.GridX(0), right = geo_.GridX(9) + line;
    int top = geo_.GridY(0), bottom = geo_.GridY(9) + line;
    for (int i = 0; i <= 9; ++i) {
      FillRect(p_, {left, geo_.GridY(i), right, geo_.GridY(i) + line}, black);
      FillRect(p_, {geo_.GridX(i), top, geo_.GridX(i) + line, bottom}, black);
    }
    for (Point star : geo_.StarPoints())
      for (const Rect& dot : geo_.StarDot(star)) FillRect(p_, dot, black);
    const Position& pos = game_.board.slot[0];
    for (int file = 1; file <= 9; ++file)
      for (int rank = 1; rank <= 9; ++rank) {
        int sq = file * 10 + rank;
        if (pos.cells[sq] != 0 && Touches(geo_.SquareRect(sq, Rotated()))) DrawSquare(sq);
      }
  }
  DrawStand(Black);
  DrawStand(White);
  if (Touches(geo_.Frame())) DrawCoordinates();
}

void BoardPainter::DrawPiece(int x, int y, PieceCode code) {
  bool black = SideOf(code) == Black;
  int set = black != Rotated() ? 0 : 1;
  // The images pick White's king (the 王将 image) from the code's side bit.
  if (geo_.Zoom() == 100) {
    // The set's own pixels, mask and image as the set defines them.
    images_.Draw(p_, x, y, code, set);
    return;
  }
  const qreal dpr = p_.device() != nullptr ? p_.device()->devicePixelRatioF() : 1.0;
  p_.drawImage(QPoint(x, y), images_.ImageFor(code, set, QSize(geo_.W(), geo_.H()), dpr));
}

void BoardPainter::DrawSquare(int index) {
  const Position& pos = game_.board.slot[0];
  if (index >= 1 && index <= 10) {
    if (index > King || BoardGeometry::BoxCount(pos, index) == 0) return;
    Point o = geo_.BoxSlotOrigin(pos, index);
    DrawPiece(o.x, o.y, static_cast<PieceCode>(index | (Rotated() ? White : Black)));
  } else if (IsSquare(index)) {
    if (pos.cells[index] == 0 || index == extras_.hiddenSource) return;
    Point o = geo_.SquareOrigin(index, Rotated());
    DrawPiece(o.x, o.y, pos.cells[index]);
  } else if (IsHandIndex(index) && pos.cells[index] != 0) {
    Point o = geo_.HandSlotOrigin(pos, pos.cells[index], Rotated());
    DrawPiece(o.x, o.y, pos.cells[index]);
  }
}

void BoardPainter::DrawStand(Side side) {
  Rect r = geo_.StandRect(BoardGeometry::StandOf(side, Rotated()));
  if (!Touches(r)) return;
  FillRect(p_, r, palette_[StandEntry]);
  DrawFrame(p_, r, geo_.LineWidth());
  DrawStandLabel(side);
  const Position& pos = game_.board.slot[0];
  for (int k = Rook; k >= Pawn; --k) {
    PieceCode code = static_cast<PieceCode>(k | side);
    if (BoardGeometry::HandCount(pos, code) > 0) DrawHandKind(code, GroupAll);
  }
}

void BoardPainter::DrawStandLabel(Side side) {
  const Settings& s = game_.settings;
  Point at = geo_.StandLabelOrigin(BoardGeometry::StandOf(side, Rotated()));
  if (s.emphasiseTurn && game_.board.sideToMove == side)
    FillRect(p_, geo_.TurnEmphasis(at), QColor(255, 255, 0));
  else
    FillRect(p_, geo_.LabelErase(at), palette_[StandEntry]);
  bool handicap = game_.record.handicap > 0;
  const char* label = side == Black ? (handicap ? QT_TRANSLATE_NOOP("tovu::BoardPainter", "下手")
                                                : QT_TRANSLATE_NOOP("tovu::BoardPainter", "先手"))
                                    : (handicap ? QT_TRANSLATE_NOOP("tovu::BoardPainter", "上手")
                                                : QT_TRANSLATE_NOOP("tovu::BoardPainter", "後手"));
  p_.setFont(FontFor(Sj("ＭＳ 明朝"), -geo_.LabelFontHeight()));
  p_.setPen(Qt::black);
  const QString text = QCoreApplication::translate("tovu::BoardPainter", label);
  // The label's place holds two full-width characters; a longer translation
  // is narrowed into it, so that the emphasis and the redraws cover it.
  const int room = text != QString::fromUtf8(label) ? geo_.TurnEmphasis(at).right - at.x : 0;
  DrawTextWithin(p_, at.x, at.y, text, room);
}

void BoardPainter::DrawHandKind(PieceCode code, GroupMode mode) {
  const Position& pos = game_.board.slot[0];
  int m = BoardGeometry::HandCount(pos, code);
  Point o = geo_.HandSlotOrigin(pos, code, Rotated());
  bool lifted = IsHandIndex(extras_.hiddenSource) && pos.cells[extras_.hiddenSource] == code;
  DrawGroup(o, code & 7, m, mode, lifted, code);
}

void BoardPainter::DrawPieceBox() {
  Rect box = geo_.LowerLeftBox();
  FillRect(p_, box, palette_[StandEntry]);
  DrawFrame(p_, box, geo_.LineWidth());
  Point at = geo_.PieceBoxLabelOrigin();
  p_.setFont(FontFor(Sj("ＭＳ 明朝"), -geo_.LabelFontHeight()));
  p_.setPen(Qt::black);
  DrawTextAt(p_, at.x, at.y, QCoreApplication::translate("tovu::BoardPainter", "駒箱"));
  for (int k = King; k >= Pawn; --k) DrawBoxKind(k, GroupAll);
}

void BoardPainter::DrawBoxKind(int kind, GroupMode mode) {
  const Position& pos = game_.board.slot[0];
  int m = BoardGeometry::BoxCount(pos, kind);
  if (m == 0) return;
  Point o = geo_.BoxSlotOrigin(pos, kind);
  // Box pieces stand upright whatever the rotation.
  PieceCode code = static_cast<PieceCode>(kind | (Rotated() ? White : Black));
  bool lifted = extras_.hiddenSource == kind;
  DrawGroup(o, kind, m, mode, lifted, code);
}

void BoardPainter::DrawGroup(Point o, int kind, int m, GroupMode mode, bool lifted,
                             PieceCode code) {
  if (lifted && mode == GroupAll && extras_.grabbedInside) mode = GroupAllButOne;
  std::vector<int> offsets = geo_.FanOffsets(kind, m, mode);
  // The lifted top piece (drawn last, at offset 0) stays away.
  if (lifted && mode == GroupAll && !offsets.empty()) offsets.pop_back();
  for (int dx : offsets) DrawPiece(o.x + dx, o.y, code);
}

void BoardPainter::DrawCoordinates() {
  // Western coordinates name the ranks by letters, "a" the top rank as in 7f.
  const QString ranks = game_.view.notation == MoveNotation::English
                            ? QStringLiteral("abcdefghi")
                            : QString::fromUtf8("一二三四五六七八九");
  p_.setFont(Zoomed(FontFor(game_.settings.coordinateFont)));
  p_.setPen(Qt::black);
  for (int i = 1; i <= 9; ++i) {
    Point f = geo_.FileLabelOrigin(i, Rotated());
    DrawTextAt(p_, f.x, f.y, QString(QChar('0' + i)));
    Point r = geo_.RankLabelOrigin(i, Rotated());
    DrawTextAt(p_, r.x, r.y, ranks.mid(i - 1, 1));
  }
}

void BoardPainter::MarkLastMove() {
  const Settings& s = game_.settings;
  if (s.lastMoveMark == LastMoveUnmarked) return;
  int sq = LastMoveSquare(game_);
  if (sq == 0) return;
  Rect cell = geo_.SquareRect(sq, Rotated());
  if (!Touches(cell)) return;
  // The cell as painted (board colour and piece), recoloured off-screen.
  qreal dpr = p_.device() != nullptr ? p_.device()->devicePixelRatioF() : 1.0;
  int w = geo_.W(), h = geo_.H();
  QImage image(qRound(w * dpr), qRound(h * dpr), QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  image.fill(palette_[BoardEntry]);
  {
    QPainter ip(&image);
    BoardPainter cellPainter(ip, game_, images_, extras_);
    const Position& pos = game_.board.slot[0];
    if (pos.cells[sq] != 0 && sq != extras_.hiddenSource)
      cellPainter.DrawPiece(0, 0, pos.cells[sq]);
  }
  QRgb mark = palette_[LastPieceEntry].rgb();
  if (s.lastMoveMark == LastMoveOverlaid) {
    // Overlay: destination AND colour tints the piece and the board.
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) line[x] = (line[x] & mark) | 0xFF000000u;
    }
  } else {
    // Painted: the light face of the piece, lighter in green than the
    // board, takes the colour; board, outline and characters stay. The two
    // outermost columns on each side are left alone.
    int limit = palette_[BoardEntry].green() + 8;
    const int edge = geo_.Scaled(2);
    int x0 = qRound(edge * dpr), x1 = qRound((w - edge) * dpr);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = x0; x < x1; ++x)
        if (qGreen(line[x]) > limit) line[x] = mark;
    }
  }
  p_.drawImage(QRect(cell.left, cell.top, w, h), image);
}

}  // namespace tovu
