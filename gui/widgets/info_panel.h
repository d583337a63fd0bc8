// The painting of the information panel, whose texts come from
// app/panel_texts.h, and of the comment box.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "app/board_geometry.h"
#include "app/panel_texts.h"
#include "model/game.h"

namespace tovu {

// The rectangle a panel line's text may cover (for local redraws).
Rect PanelLineRect(const BoardGeometry& geo, int line);

// The white panel with its frame, then the lines in the panel's font; the
// running clock in blue.
void DrawPanelFrame(QPainter& p, const BoardGeometry& geo);
// Line `i` as the panel shows it: the names as the record has them, the
// other lines in the display language.
QString PanelLineShown(const PanelTexts& texts, int i);
void DrawPanelContents(QPainter& p, const BoardGeometry& geo, const PanelTexts& texts,
                       const QFont& font);

// The comment of the current move in the lower-left box, or the background
// where none is shown. Not for editing or the preview.
void DrawCommentBox(QPainter& p, const BoardGeometry& geo, const Game& game, const QFont& font);

// Shared by the painters: a rectangle outline of `lineWidth` plus the second
// line on the right and bottom edges.
void DrawFrame(QPainter& p, const Rect& r, int lineWidth = 1);
void FillRect(QPainter& p, const Rect& r, const QColor& c);
// Text with its top-left corner at (x, y), as the Windows text output places it.
void DrawTextAt(QPainter& p, int x, int y, const QString& text);
// The same, narrowed horizontally into `room` pixels where it is wider: a
// translation longer than the place the layout gives the program's own
// word. The width the text takes is returned.
int DrawTextWithin(QPainter& p, int x, int y, const QString& text, int room);
// The width DrawTextWithin gives `text` in the painter's font.
int WidthWithin(const QPainter& p, const QString& text, int room);

}  // namespace tovu
