// A stand-in for the piece image set until the real one is merged: pale
// pentagons with the piece's character, drawn at start-up at 1x and 2x.
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>

#include "display/fonts.h"
#include "display/piece_images.h"
#include "model/text.h"

namespace tovu {
namespace {

const char* const kGlyphs[16] = {"王", "歩", "香", "桂", "銀", "金", "角", "飛",
                                 "玉", "と", "杏", "圭", "全", "金", "馬", "龍"};

QImage MakePiece(int index, int w, int h, int scale, bool turned) {
  QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  if (turned) {
    p.translate(w, h);
    p.rotate(180);
  }
  QPainterPath path;
  path.moveTo(w / 2.0, 1);
  path.lineTo(w - 3.5, 6);
  path.lineTo(w - 1.5, h - 1.5);
  path.lineTo(1.5, h - 1.5);
  path.lineTo(3.5, 6);
  path.closeSubpath();
  p.setPen(QPen(QColor(60, 40, 0), 1));
  p.setBrush(QColor(250, 236, 180));
  p.drawPath(path);
  p.setPen(index > 8 ? QColor(200, 0, 0) : QColor(0, 0, 0));
  p.setFont(FontFor(Sj("ＭＳ 明朝"), -(h * 5 / 8)));
  p.drawText(QRectF(0, 4, w, h - 5), Qt::AlignCenter, QString::fromUtf8(kGlyphs[index]));
  return image;
}

}  // namespace

PieceImages::PieceImages() {
  for (int set = 0; set < 2; ++set)
    for (int i = 0; i < 16; ++i) {
      images_[set][i] = MakePiece(i, w_, h_, 1, set == 1);
      images2x_[set][i] = MakePiece(i, w_, h_, 2, set == 1);
      images2x_[set][i].setDevicePixelRatio(2.0);
    }
}

std::string PieceImages::Load(const Settings&) {
  return "";
}

void PieceImages::Draw(QPainter& painter, int x, int y, int code, int set) const {
  int index = code & 0x0F;
  bool hi = painter.device() != nullptr && painter.device()->devicePixelRatioF() > 1.0;
  const QImage& image = (hi ? images2x_ : images_)[set & 1][index];
  painter.drawImage(QRect(x, y, w_, h_), image);
}

}  // namespace tovu
