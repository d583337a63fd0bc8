// Stand-in for the board picture until the board view lands: the interim
// view rendered after the record is opened at its move.
#include <QImage>

#include "display/board_image.h"
#include "display/board_view.h"
#include "display/piece_images.h"
#include "display/qt_text.h"
#include "formats/record_open.h"
#include "model/navigation.h"

namespace tovu {

bool WriteBoardImage(const std::string& recordPath, int move, bool rotated,
                     const std::string& outPng, std::string& error) {
  Game game;
  std::string readError;
  if (OpenRecordFile(game, recordPath, readError) == -1) {
    error = recordPath + ": cannot open";
    return false;
  }
  JumpToMove(game, move < 0 ? 0 : move);
  game.view.rotated = rotated;
  PieceImages images;
  BoardView view(game, images);
  view.resize(view.sizeHint());
  if (!view.RenderImage().save(FromFileName(outPng), "PNG")) {
    error = outPng + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace tovu
