// Stand-in for the piece images until they land: the standard cell size,
// no pictures.
#include "display/piece_images.h"

namespace tovu {

PieceImages::PieceImages() = default;

std::string PieceImages::Load(const Settings&) {
  return "";
}

void PieceImages::Draw(QPainter&, int, int, int, int) const {}

}  // namespace tovu
