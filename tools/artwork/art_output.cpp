#include "art_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace artwork {

bool Output::Save(const QImage& image, const QString& relative, bool embedded) {
  const QString path = folder_ + "/" + relative;
  QDir().mkpath(QFileInfo(path).path());
  if (!image.save(path)) return false;
  if (embedded) embedded_ << relative;
  return true;
}

bool Output::SaveBytes(const QByteArray& bytes, const QString& relative, bool embedded) {
  const QString path = folder_ + "/" + relative;
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
  if (embedded) embedded_ << relative;
  return true;
}

bool Output::WriteResourceList() const {
  QByteArray text = "<!-- Written by make_artwork (tools/artwork); do not edit by hand. -->\n";
  text += "<RCC>\n  <qresource prefix=\"/\">\n";
  QStringList sorted = embedded_;
  sorted.sort();
  for (const QString& name : sorted) text += "    <file>" + name.toUtf8() + "</file>\n";
  text += "  </qresource>\n</RCC>\n";
  QFile file(folder_ + "/tovu.qrc");
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QImage Downsample(const QImage& big, int scale) {
  const int w = big.width() / scale, h = big.height() / scale;
  QImage small(w, h, QImage::Format_ARGB32_Premultiplied);
  const int n = scale * scale;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int a = 0, r = 0, g = 0, b = 0;
      for (int dy = 0; dy < scale; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y * scale + dy));
        for (int dx = 0; dx < scale; ++dx) {
          const QRgb p = line[x * scale + dx];
          a += qAlpha(p);
          r += qRed(p);
          g += qGreen(p);
          b += qBlue(p);
        }
      }
      small.setPixel(x, y,
                     qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n));
    }
  }
  return small;
}

}  // namespace artwork
