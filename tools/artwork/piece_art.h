// One shogi piece drawn from a CJK font: a pentagonal wooden piece with its
// kanji in black (promoted pieces in red), in the 16 colours of the piece
// palette, with its one-bit mask.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artwork {

// The 16 colours every piece image uses; black is entry 0 and white entry
// 13 (the mask cells of a sheet).
QList<QRgb> PiecePalette();
constexpr int PaletteBlack = 0;
constexpr int PaletteWhite = 13;

// The piece images by the low four bits of the piece code (index 13, a
// promoted gold, repeats the gold), and the shape of each mask index.
QString PieceText(int index);
bool PieceIsPromoted(int index);

struct PieceArt {
  QImage image;  // Indexed8 in PiecePalette(), black outside the piece
  QImage mask;   // Mono: 0 black where the piece is, 1 white elsewhere
};

// Draws piece `index` with the shape of mask index `shape` (the kind bits) in
// a cell of width × height, upright, at `scale` times the size.
PieceArt DrawPieceArt(int index, int shape, int width, int height, int scale);
// The mask of a shape alone.
QImage DrawMaskArt(int shape, int width, int height, int scale);

// Turned by 180°, for the other orientation set.
QImage Turned(const QImage& image);

}  // namespace artwork
