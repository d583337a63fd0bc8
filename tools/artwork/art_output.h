// Where make_artwork writes: the resources folder, and the list of files
// written so that the resource collection can name every one of them.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace artwork {

class Output {
 public:
  explicit Output(const QString& folder) : folder_(folder) {}

  // Saves an image under `relative` (the format from its extension); false
  // when it cannot be written. Embedded files go into the resource list.
  bool Save(const QImage& image, const QString& relative, bool embedded = true);
  bool SaveBytes(const QByteArray& bytes, const QString& relative, bool embedded = true);
  // Writes tovu.qrc naming every embedded file.
  bool WriteResourceList() const;

  const QString& Folder() const { return folder_; }

 private:
  QString folder_;
  QStringList embedded_;
};

// Renders `paint` at `scale`× the final size with antialiasing, then averages
// each scale×scale block, which gives smooth edges that do not depend on the
// rasteriser's own antialiasing.
template <typename Paint>
QImage Supersampled(int width, int height, int scale, Paint paint);

QImage Downsample(const QImage& big, int scale);

template <typename Paint>
QImage Supersampled(int width, int height, int scale, Paint paint) {
  QImage big(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  paint(big, static_cast<double>(scale));
  return Downsample(big, scale);
}

}  // namespace artwork
