#include "display/board_image.h"

#include <QImageWriter>

#include "display/board_view.h"
#include "display/piece_images.h"
#include "display/qt_text.h"
#include "formats/record_open.h"
#include "model/text.h"

namespace tovu {
namespace {

// Move n of the record, replayed quietly from the start as the record holds
// it (the reader has checked every move already).
void ShowMove(Game& game, int n) {
  game.GoToStart();
  if (n > game.record.recordLength) n = game.record.recordLength;
  std::uint8_t ruleCheck = game.settings.ruleCheck;
  game.settings.ruleCheck = 0;
  for (int i = 1; i <= n; ++i) {
    int before = game.board.plyCount;
    game.MakeMove(QuietMove, 0, StepForward, Silent);
    if (game.board.plyCount == before) break;  // an end marker
  }
  game.settings.ruleCheck = ruleCheck;
}

}  // namespace

bool WriteBoardImage(const std::string& recordPath, int move, bool rotated,
                     const std::string& outPng, std::string& error, double scale) {
  Game game;
  std::string readError;
  bool recordRotated = false;
  int result = OpenRecordFile(game, recordPath, readError, &recordRotated);
  if (result == -1) {
    error = recordPath + ": cannot open";
    if (!readError.empty()) error += ": " + Cp932ToUtf8(readError);
    return false;
  }
  if (result != 0) {
    error = recordPath + ": " + Cp932ToUtf8(readError);
    return false;
  }
  ShowMove(game, move < 0 ? 0 : move);
  game.view.rotated = rotated || recordRotated;
  PieceImages images;
  images.Load(game.settings);
  BoardView view(game, images);
  QImage image = view.RenderImage(scale);
  QImageWriter writer(FromFileName(outPng), "png");
  if (!writer.write(image)) {
    error = outPng + ": " + writer.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace tovu
