#include "gui/graphics/print_job.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/navigation.h"
#include "app/record_file_names.h"
#include "app/view_commands.h"
#include "formats/record_open.h"
#include "gui/graphics/fonts.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "model/text.h"
#include "platform/date_time.h"
#include "platform/file_writer.h"

namespace tovu {
namespace {

constexpr int kPreviewOffset = 20;

// Device pixels per page unit (0.01 inch).
double UnitScale(const QPaintDevice& device) {
  return device.logicalDpiY() / 100.0;
}

// The print font at the device's resolution; `weight` -1 keeps its own.
QFont PrintFont(const Settings& settings, double scale, int weight = -1) {
  FontSetting setting = settings.printFont;
  if (weight >= 0) setting.weight = weight;
  QFont font = FontFor(setting);
  const int px = font.pixelSize() > 0 ? font.pixelSize() : 16;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(px * scale))));
  return font;
}

// The abort dialog: "中止" stops further copies.
class AbortDialog : public QDialog {
 public:
  explicit AbortDialog(QWidget* parent)
      : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(FromCp932(kProductName));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("tovu::PrintJob", "印刷の中止"), this));
    auto* button = new QPushButton(QCoreApplication::translate("tovu::PrintJob", "中止"), this);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this] { aborted = true; });
  }
  bool aborted = false;
};

}  // namespace

PageGeometry DevicePageGeometry(const QPaintDevice& device, const Settings& settings,
                                bool onPaper) {
  const double scale = UnitScale(device);
  const QFontMetricsF fm(PrintFont(settings, scale), &device);
  PageFontMetrics metrics;
  metrics.averageCharWidth = static_cast<int>(fm.averageCharWidth() / scale);
  metrics.height = static_cast<int>(fm.height() / scale);
  metrics.externalLeading = static_cast<int>(std::max(0.0, fm.leading()) / scale);
  return ComputePageGeometry(metrics, settings, onPaper ? 0 : kPreviewOffset);
}

void DrawPage(QPainter& painter, const QPaintDevice& device, Game& game, PrintKind kind, int width,
              int height, bool onPaper) {
  const double scale = UnitScale(device);
  const int offset = onPaper ? 0 : static_cast<int>(kPreviewOffset * scale);
  painter.save();
  if (!onPaper) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, offset, width, height);
  }
  const PageGeometry g = DevicePageGeometry(device, game.settings, onPaper);
  painter.setClipRect(QRect(0, offset, width, height));
  const QFont font = PrintFont(game.settings, scale);
  const QFontMetricsF fm(font, &device);
  const DateAndTime dateTime = TakeDateAndTime(game.clock());
  const auto measure = [&](const std::string& text) {
    return static_cast<int>(std::lround(fm.horizontalAdvance(ShownBuiltText(text)) / scale));
  };
  // The program's default template reads in the display language; one the
  // user wrote stays as written.
  std::string tpl = PrintTemplate(game.settings, kind);
  if (HasOwnTranslation(tpl)) tpl = ToCp932(ShownText(tpl));
  const std::vector<PageItem> items = LayoutPage(game, tpl, g, dateTime, measure);
  painter.setPen(QPen(Qt::black, 0));
  for (const PageItem& item : items) {
    if (item.kind == PageItem::Line) {
      painter.setPen(item.thick ? QPen(Qt::black, 2 * scale) : QPen(Qt::black, 0));
      painter.drawLine(QPointF(item.x * scale, item.y * scale),
                       QPointF(item.x2 * scale, item.y2 * scale));
      continue;
    }
    const QFont itemFont =
        item.weight < 0 ? font : PrintFont(game.settings, scale, item.weight == 0 ? 400 : 700);
    painter.setFont(itemFont);
    painter.setPen(QPen(Qt::black, 0));
    const double ascent = QFontMetricsF(itemFont, &device).ascent();
    const QPointF at(item.x * scale, item.y * scale);
    if (item.rotated) {
      painter.save();
      painter.translate(at);
      painter.rotate(180);
      painter.drawText(QPointF(0, ascent), ShownBuiltText(item.text));
      painter.restore();
    } else {
      painter.drawText(at + QPointF(0, ascent), ShownBuiltText(item.text));
    }
  }
  painter.restore();
}

bool PrintOnPrinter(Game& game, PrintKind kind, QPrinter& printer, QWidget* window) {
  printer.setDocName(FromCp932(kind == PrintRecord ? Sj("Tovu/W95-棋譜") : Sj("Tovu/W95-盤面")));
  int copies = 1;
  if (printer.collateCopies() && printer.copyCount() > 1) {
    // Collated copies are our own pages; the others the printer makes.
    copies = printer.copyCount();
    printer.setCopyCount(1);
  }
  AbortDialog* abort = nullptr;
  if (window) {
    abort = new AbortDialog(window);
    abort->show();
    window->setEnabled(false);
    abort->setEnabled(true);
    QApplication::processEvents();
  }
  bool ok = true;
  QPainter painter;
  if (!painter.begin(&printer)) {
    ErrorBox(game.ui(),
             ToCp932(QCoreApplication::translate("tovu::PrintJob", "印刷エラー(StartDoc)")),
             kProductName);
    ok = false;
  } else {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    for (int copy = 0; copy < copies; ++copy) {
      if (abort) QApplication::processEvents();
      if (abort && abort->aborted) break;
      if (copy > 0 && !printer.newPage()) {
        ErrorBox(game.ui(),
                 ToCp932(QCoreApplication::translate("tovu::PrintJob", "印刷エラー(EndPage)")),
                 kProductName);
        ok = false;
        break;
      }
      DrawPage(painter, printer, game, kind, page.width(), page.height(), true);
    }
    if (!painter.end() && ok) {
      ErrorBox(game.ui(),
               ToCp932(QCoreApplication::translate("tovu::PrintJob", "印刷エラー(EndPage)")),
               kProductName);
      ok = false;
    }
  }
  if (window) window->setEnabled(true);
  delete abort;
  return ok;
}

void PrintJob(Game& game, PrintKind kind, bool askPrinter, QWidget* window) {
  if (askPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintOnPrinter(game, kind, printer, window);
    return;
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return;
  QPrinter printer(info, QPrinter::HighResolution);
  PrintOnPrinter(game, kind, printer, window);
}

bool PrintPageToPdf(Game& game, PrintKind kind, const QString& path, std::string& error) {
  const std::string refused = NotAFileTarget(ToFileName(path));
  if (!refused.empty()) {
    error = "cannot write " + path.toStdString() + ": " + Cp932ToUtf8(refused);
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (!PrintOnPrinter(game, kind, printer, nullptr)) {
    error = "cannot write " + path.toStdString();
    return false;
  }
  return true;
}

bool WritePagePdf(const std::string& recordPath, int move, bool record, const std::string& outPdf,
                  std::string& error, const Settings* settings, MoveNotation notation) {
  Game game;
  if (settings) game.settings = *settings;
  game.view.notation = notation;
  std::string readError;
  ReadNotes notes;
  const OpenResult result = OpenRecordFile(game, recordPath, readError, &notes);
  if (result != Opened) {
    error = ReadFailureLine(recordPath, result, readError, notes, game.record);
    return false;
  }
  // Named as opening the file names it, for %f and %F.
  game.record.recordName = RecordNameOf(recordPath);
  game.settings.recordFolder = RecordFolderOf(recordPath);
  game.GoToStart();
  JumpToMove(game, move < 0 ? 0 : move);
  return PrintPageToPdf(game, record ? PrintRecord : PrintBoard, FromFileName(outPdf), error);
}

}  // namespace tovu
