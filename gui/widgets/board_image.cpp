#include "gui/widgets/board_image.h"

#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include "app/navigation.h"
#include "formats/record_open.h"
#include "gui/graphics/piece_images.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/board_view.h"
#include "model/text.h"
#include "platform/command_line.h"
#include "platform/file_writer.h"

namespace tovu {

// The command line's --scale takes every zoom the geometry holds for.
static_assert(kMinImageScale == kSmallestZoom && kMaxImageScale == kLargestZoom);

bool WriteBoardImage(const std::string& recordPath, int move, bool rotated,
                     const std::string& outPng, std::string& error, double scale, int zoom,
                     MoveNotation notation, VectorPieces pieces) {
  Game game;
  game.view.notation = notation;
  std::string readError;
  ReadNotes notes;
  const OpenResult result = OpenRecordFile(game, recordPath, readError, &notes);
  if (result != Opened) {
    error = ReadFailureLine(recordPath, result, readError, notes, game.record);
    return false;
  }
  const std::string refused = NotAFileTarget(outPng);
  if (!refused.empty()) {
    error = outPng + ": cannot write: " + Cp932ToUtf8(refused);
    return false;
  }
  game.GoToStart();
  JumpToMove(game, move < 0 ? 0 : move);
  game.view.rotated = rotated || game.view.rotated;
  PieceImages images;
  images.SetVectorPieces(pieces);
  images.Load(game.settings);
  BoardView view(game, images);
  view.SetZoom(zoom);
  if (QString(FromFileName(outPng)).endsWith(".svg", Qt::CaseInsensitive)) {
    // Painted as vectors where the view draws lines and text, for documents that scale.
    QSvgGenerator svg;
    svg.setFileName(FromFileName(outPng));
    const QSize size = view.RenderImage(1.0).size();
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    if (!painter.begin(&svg)) {
      error = outPng + ": cannot write";
      return false;
    }
    view.Paint(painter, QRect(QPoint(0, 0), size));
    painter.end();
    return true;
  }
  QImage image = view.RenderImage(scale);
  QImageWriter writer(FromFileName(outPng), "png");
  if (!writer.write(image)) {
    error = outPng + ": " + writer.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace tovu
