// The piece image set: 16 piece images and 8 masks in two orientations,
// loaded from the built-in standard sheet, the built-in 16-colour set or an
// external BMP sheet. It sets the piece cell size W×H that the whole board
// geometry is built on.
#pragma once

#include <QImage>
#include <QPainter>
#include <array>
#include <string>

#include "model/settings.h"

namespace tovu {

class PieceImages {
 public:
  PieceImages();

  // Loads the set the settings choose. An external sheet that cannot be used
  // gives its error text (CP932, for ErrorBox) and the built-in standard set
  // is loaded instead; success gives "".
  std::string Load(const Settings& settings);

  int CellWidth() const { return w_; }   // W
  int CellHeight() const { return h_; }  // H

  // Paints the piece `code` (a PieceCode; the side bit is ignored) from
  // orientation set `set` (0 upright, 1 turned by 180°) through its mask,
  // top-left at (x, y) in logical pixels. On a painter whose device-pixel
  // ratio is above 1 the double-size images are used, so pieces stay sharp.
  void Draw(QPainter& painter, int x, int y, int code, int set) const;

 private:
  int w_ = 31;
  int h_ = 32;
  // [set][index]: images by the low four bits of the PieceCode, masks by kind.
  std::array<std::array<QImage, 16>, 2> images_;
  std::array<std::array<QImage, 8>, 2> masks_;
  std::array<std::array<QImage, 16>, 2> images2x_;
  std::array<std::array<QImage, 8>, 2> masks2x_;
};

}  // namespace tovu
