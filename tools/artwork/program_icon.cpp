#include "program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace artwork {
namespace {

struct Layer {
  QPainterPath path;
  QColor fill;
  QColor stroke;  // invalid: none
  double strokeWidth = 0.0;
};

// In a 256 × 256 square.
std::vector<Layer> IconLayers() {
  std::vector<Layer> layers;
  QPainterPath board;
  board.addRoundedRect(QRectF(8, 8, 240, 240), 30, 30);
  layers.push_back({board, QColor(226, 150, 42), QColor(120, 66, 12), 8});
  QPainterPath grid;
  for (double d : {88.0, 168.0}) {
    grid.addRect(QRectF(d - 3, 12, 6, 232));
    grid.addRect(QRectF(12, d - 3, 232, 6));
  }
  layers.push_back({grid, QColor(120, 66, 12), QColor(), 0});
  QPainterPath piece;
  const double cx = 128, top = 26, w = 170, h = 204;
  piece.moveTo(cx, top);
  piece.lineTo(cx + w * 0.40, top + h * 0.21);
  piece.lineTo(cx + w * 0.5, top + h);
  piece.lineTo(cx - w * 0.5, top + h);
  piece.lineTo(cx - w * 0.40, top + h * 0.21);
  piece.closeSubpath();
  layers.push_back({piece, QColor(242, 208, 140), QColor(84, 48, 16), 9});
  QFont font("Noto Serif CJK JP");
  font.setWeight(QFont::Bold);
  font.setPixelSize(200);
  QPainterPath glyph;
  glyph.addText(0, 0, font, QString::fromUtf8("棋"));
  const QRectF br = glyph.boundingRect();
  const QRectF box(cx - w * 0.34, top + h * 0.30, w * 0.68, h * 0.60);
  const double s = std::min(box.width() / br.width(), box.height() / br.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-br.center().x(), -br.center().y());
  QPainterPath kanji = t.map(glyph);
  layers.push_back({kanji, QColor(0, 0, 0), QColor(), 0});
  return layers;
}

QByteArray Number(double v) {
  return QByteArray::number(v, 'f', 2);
}

QByteArray SvgPath(const QPainterPath& path) {
  QByteArray d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      if (i > 0) d += "Z";
      d += "M" + Number(e.x) + " " + Number(e.y);
    } else if (e.isLineTo()) {
      d += "L" + Number(e.x) + " " + Number(e.y);
    } else if (e.isCurveTo()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
      d += "C" + Number(e.x) + " " + Number(e.y) + " " + Number(c2.x) + " " + Number(c2.y) + " " +
           Number(end.x) + " " + Number(end.y);
      i += 2;
    }
  }
  return d + "Z";
}

QByteArray Svg() {
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
      "256\">\n";
  for (const Layer& layer : IconLayers()) {
    svg += "  <path fill=\"" + layer.fill.name().toUtf8() + "\" fill-rule=\"" +
           (layer.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero") + "\"";
    if (layer.stroke.isValid())
      svg += " stroke=\"" + layer.stroke.name().toUtf8() + "\" stroke-width=\"" +
             Number(layer.strokeWidth) + "\" stroke-linejoin=\"round\"";
    svg += " d=\"" + SvgPath(layer.path) + "\"/>\n";
  }
  return svg + "</svg>\n";
}

QImage Png(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  for (const Layer& layer : IconLayers()) {
    p.fillPath(layer.path, layer.fill);
    if (layer.stroke.isValid())
      p.strokePath(layer.path, QPen(layer.stroke, layer.strokeWidth, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
  }
  return image;
}

}  // namespace

bool MakeProgramIcon(Output& out) {
  if (!out.SaveBytes(Svg(), "icons/tovu.svg")) return false;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    if (!out.Save(Png(size), QString("icons/tovu-%1.png").arg(size))) return false;
  return true;
}

}  // namespace artwork
