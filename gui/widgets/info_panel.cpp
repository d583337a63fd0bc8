#include "gui/widgets/info_panel.h"

#include <QFontMetrics>
#include <algorithm>

#include "gui/graphics/palette.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "model/text.h"

namespace tovu {

Rect PanelLineRect(const BoardGeometry& geo, int line) {
  Rect clip = geo.PanelTextClip();
  int top = geo.PanelLineTop(line);
  int bottom = top + geo.PanelLinePitch();
  return {clip.left, top, clip.right, bottom < clip.bottom ? bottom : clip.bottom};
}

void FillRect(QPainter& p, const Rect& r, const QColor& c) {
  p.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), c);
}

void DrawFrame(QPainter& p, const Rect& r, int lineWidth) {
  // Lines as filled rectangles, so they stay whole pixels at any
  // device-pixel ratio.
  const QColor black(0, 0, 0);
  const int n = lineWidth;
  FillRect(p, {r.left, r.top, r.right, r.top + n}, black);
  FillRect(p, {r.left, r.bottom - n, r.right, r.bottom}, black);
  FillRect(p, {r.left, r.top, r.left + n, r.bottom}, black);
  FillRect(p, {r.right - n, r.top, r.right, r.bottom}, black);
  FillRect(p, {r.right, r.top + n, r.right + n, r.bottom + n}, black);
  FillRect(p, {r.left + n, r.bottom, r.right + n, r.bottom + n}, black);
}

void DrawTextAt(QPainter& p, int x, int y, const QString& text) {
  p.drawText(x, y + p.fontMetrics().ascent(), text);
}

int WidthWithin(const QPainter& p, const QString& text, int room) {
  const int advance = p.fontMetrics().horizontalAdvance(text);
  return room > 0 && advance > room ? room : advance;
}

int DrawTextWithin(QPainter& p, int x, int y, const QString& text, int room) {
  const int advance = p.fontMetrics().horizontalAdvance(text);
  if (room <= 0 || advance <= room) {
    DrawTextAt(p, x, y, text);
    return advance;
  }
  // A narrower face keeps the strokes sharp, where scaling the painter would
  // blur a small label.
  QFont narrow = p.font();
  narrow.setStretch(std::max(1, room * 100 / advance));
  p.save();
  p.setFont(narrow);
  DrawTextAt(p, x, y, text);
  p.restore();
  return room;
}

void DrawPanelFrame(QPainter& p, const BoardGeometry& geo) {
  Rect panel = geo.InfoPanel();
  FillRect(p, panel, Qt::white);
  DrawFrame(p, panel, geo.LineWidth());
}

QString PanelLineShown(const PanelTexts& texts, int i) {
  // The names are the record's; the other lines are the program's words
  // around the times, numbers and the move.
  const bool name = i == BlackNameLine || i == WhiteNameLine;
  return name ? FromCp932(texts.line[i]) : ShownText(texts.line[i]);
}

void DrawPanelContents(QPainter& p, const BoardGeometry& geo, const PanelTexts& texts,
                       const QFont& font) {
  Rect clip = geo.PanelTextClip();
  p.save();
  p.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()), Qt::IntersectClip);
  p.setFont(font);
  QFontMetrics fm(font);
  for (int i = 0; i < kPanelLineCount; ++i) {
    const QString text = PanelLineShown(texts, i);
    int y = geo.PanelLineTop(i);
    const int x = geo.PanelTextX();
    // A translated line longer than the panel ("Handicap: Two pieces") is
    // narrowed to fit rather than cut; the core's own lines fit as they are.
    const int room = text != FromCp932(texts.line[i]) ? clip.right - x : 0;
    // Opaque white behind each text.
    p.fillRect(QRect(x, y, WidthWithin(p, text, room), fm.height()), Qt::white);
    p.setPen(i == texts.runningLine ? QColor(0, 0, 255) : QColor(0, 0, 0));
    DrawTextWithin(p, x, y, text, room);
  }
  p.restore();
}

void DrawCommentBox(QPainter& p, const BoardGeometry& geo, const Game& game, const QFont& font) {
  const std::string* comment = game.settings.showComment && !game.view.commentDocked
                                   ? game.record.CommentOf(game.board.plyCount)
                                   : nullptr;
  if (comment == nullptr) {
    FillRect(p, geo.CommentErase(), ToColor(game.settings.backgroundColour));
    return;
  }
  Rect box = geo.LowerLeftBox();
  FillRect(p, box, Qt::white);
  DrawFrame(p, box, geo.LineWidth());
  Rect t = geo.CommentTextRect();
  QString text = FromCp932(*comment);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  p.save();
  p.setFont(font);
  p.setPen(Qt::black);
  QRect area(t.left, t.top, t.Width(), t.Height());
  p.setClipRect(area, Qt::IntersectClip);
  // Breaks at word boundaries and line ends; "&" is taken literally.
  p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  p.restore();
}

}  // namespace tovu
