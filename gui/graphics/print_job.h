// Printing one page of the board or the record: the page drawn from its
// layout onto a printer, a PDF file or the preview, the print job with its
// printer dialog and abort dialog, and the PDF output of the command line.
#pragma once

#include <QString>
#include <string>

#include "app/page_layout.h"
#include "model/game.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace tovu {

// Draws the page of `kind` on `painter` (which paints on `device`): `width`
// and `height` are the page's size in device pixels, used for the clip;
// `onPaper` false draws the preview's outline 20 units lower.
void DrawPage(QPainter& painter, const QPaintDevice& device, Game& game, PrintKind kind, int width,
              int height, bool onPaper);

// The page's geometry for the print font on `device`, as DrawPage uses it.
PageGeometry DevicePageGeometry(const QPaintDevice& device, const Settings& settings, bool onPaper);

// Prints the page of `kind`: with the printer dialog when `askPrinter`, else
// on the default printer. Nothing happens when the dialog is cancelled or
// there is no printer. `window` is disabled while the job runs.
void PrintJob(Game& game, PrintKind kind, bool askPrinter, QWidget* window);

// Prints the page on `printer`, already set up, under the job's name;
// errors go to the error box. True when the page was finished.
bool PrintOnPrinter(Game& game, PrintKind kind, QPrinter& printer, QWidget* window);

// The page of `kind` into a PDF file, as the printer gets it. False with
// `error` (UTF-8) when the file cannot be written.
bool PrintPageToPdf(Game& game, PrintKind kind, const QString& path, std::string& error);

// `tovu --pdf`: opens `recordPath`, shows move `move` and prints the board
// (or with `record` the record) into `outPdf`, with `settings` when given,
// moves and coordinates in `notation`. False with `error` (UTF-8): for a
// record that cannot be read, the line tovu-cli gives (ReadFailureLine).
bool WritePagePdf(const std::string& recordPath, int move, bool record, const std::string& outPdf,
                  std::string& error, const Settings* settings = nullptr,
                  MoveNotation notation = MoveNotation::Japanese);

}  // namespace tovu
