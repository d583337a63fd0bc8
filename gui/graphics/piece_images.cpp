#include "gui/graphics/piece_images.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QThread>
#include <algorithm>

#include "gui/graphics/dib_image.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/resources.h"
#include "model/text.h"

namespace tovu {
namespace {

// Names of the 16 images and 8 masks, as the separate set's files are named
// ("s" + name for set 0, "g" + name for set 1; masks add "Mask").
constexpr std::array<const char*, 16> ImageNames = {"Ou",  "Fu", "Ky",  "Ke", "Gi",  "Ki",
                                                    "Ka",  "Hi", "Gy",  "To", "NKy", "NKe",
                                                    "NGi", "Ki", "Uma", "Ryu"};
constexpr std::array<const char*, 8> MaskNames = {"Gy", "Fu", "Ky", "Ke", "Ki", "Ki", "Hi", "Hi"};

// Where each image and mask sits on a sheet of either layout.
struct Cell {
  int column, row;
};
// 8 columns × 6 rows: rows A and B of the images, then the masks; set 1
// three rows lower.
Cell EightColumnImage(int index, int set) {
  const int i = index & 7;
  return {i == 0 ? 0 : 8 - i, set * 3 + (index < 8 ? 0 : 1)};
}
Cell EightColumnMask(int index, int set) {
  return {index == 0 ? 0 : 8 - index, set * 3 + 2};
}
// 24 columns × 2 rows: each set on one row, images in pairs of unpromoted
// and promoted, then the masks in columns 16..23.
Cell TwentyFourColumnImage(int index, int set) {
  const int i = index & 7;
  const int pair = i == 0 ? 0 : 16 - 2 * i;
  return {pair + (index < 8 ? 0 : 1), set};
}
Cell TwentyFourColumnMask(int index, int set) {
  return {index == 0 ? 16 : 24 - index, set};
}

// Size class of each carried kind. 16-colour and standard sets are both of
// class 1 (31×32).
constexpr int CarriedWidth = 31, CarriedHeight = 32;

const std::string& ProductCaption() {
  return Sj("Tovu for Windows95");
}

// Shows the wait cursor while an external file is read.
class WaitCursor {
 public:
  WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~WaitCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_;
};

QImage Screen(const QImage& cell) {
  return cell.convertToFormat(QImage::Format_RGB32);
}

// The piece as one picture with transparency, for devices without raster
// operations (printers, PDF, SVG): the image where the mask is black. The
// same as AND and OR wherever the image is black outside the piece.
QImage Composed(const QImage& image, const QImage& mask) {
  QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(mask.devicePixelRatio());
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      out.setPixel(x, y, qRed(mask.pixel(x, y)) == 0 ? image.pixel(x, y) : 0u);
  return out;
}

}  // namespace

PieceImages::PieceImages() {
  InitResources();
}

void PieceImages::Clear() {
  external_ = false;
  loadedVector_ = VectorPieces::None;
  single_ = twice_ = loaded_ = loaded2x_ = PieceImageSet();
  colourTable_.clear();
  messages_.clear();
  for (auto& set : scaled_) set.fill(QImage());
  scaledSize_ = QSize();
}

void PieceImages::Report(const std::string& text, const std::string& caption) {
  messages_.push_back({text, caption});
}

std::string PieceImages::Load(const Settings& settings) {
  Clear();
  std::string text = LoadSet(settings);
  loaded_ = single_;
  loaded2x_ = twice_;
  nativeW_ = w_;
  nativeH_ = h_;
  return text;
}

std::string PieceImages::LoadSet(const Settings& settings) {
  if (settings.externalPieces == 1) {
    if (LoadExternal(FromCp932(settings.pieceBitmap))) {
      external_ = true;
      return "";
    }
    Report(ToCp932(QCoreApplication::translate("tovu::PieceImages", "%1 が読み込めません。")
                       .arg(FromCp932(settings.pieceBitmap))),
           ProductCaption());
  }
  // Kinds other than 2 name sets the program does not carry; they get the
  // standard sheet, as the default kind does, or the vector set chosen in
  // its place.
  if (settings.pieceSet != PieceSet16Colours && vector_ != VectorPieces::None && LoadVectorSet())
    return messages_.empty() ? "" : messages_.front().text;
  if (settings.pieceSet != PieceSet16Colours && LoadStandardSheet())
    return messages_.empty() ? "" : messages_.front().text;
  LoadSeparateSet();
  w_ = CarriedWidth;
  h_ = CarriedHeight;
  return messages_.empty() ? "" : messages_.front().text;
}

std::string PieceImages::LoadPieceImages(Settings& settings) {
  const bool external = settings.externalPieces == 1;
  std::string text = Load(settings);
  if (external && !external_) settings.externalPieces = 0;
  return text;
}

bool PieceImages::LoadExternal(const QString& path) {
  WaitCursor wait;
  DibImage dib;
  int result = dib.Load(path);
  if (result == -1) {
    // A file on a slow or just-mounted drive may open on the second try.
    QThread::msleep(static_cast<unsigned long>(retryDelay_));
    result = dib.Load(path);
  }
  if (result < 0 || !CutSheet(dib.image, false)) return false;
  if (dib.colours.size() >= 16) colourTable_.assign(dib.colours.begin(), dib.colours.end());
  return true;
}

bool PieceImages::LoadStandardSheet() {
  const QImage sheet(":/pieces/standard.bmp");
  if (sheet.isNull()) {
    Report(ToCp932(QCoreApplication::translate("tovu::PieceImages",
                                               "set_piece_col() 駒リソースがロードできません。")),
           ProductCaption());
    Report(ToCp932(QCoreApplication::translate("tovu::PieceImages",
                                               "駒リソースS_2がロードできません。")),
           ProductCaption());
    return false;
  }
  if (!CutSheet(sheet, false)) return false;
  const QList<QRgb> colours = sheet.colorTable();
  colourTable_.assign(colours.begin(), colours.begin() + std::min<qsizetype>(colours.size(), 32));
  const QImage twice(":/pieces/standard@2x.bmp");
  if (twice.size() == sheet.size() * 2) CutSheet(twice, true);
  return true;
}

bool PieceImages::LoadVectorSet() {
  PieceImageSet set = RenderVectorPieces(vector_, QSize(VectorCellWidth, VectorCellHeight));
  for (const auto& masks : set.masks)
    for (const QImage& mask : masks)
      if (mask.isNull()) return false;
  for (const auto& images : set.images)
    for (const QImage& image : images)
      if (image.isNull()) return false;
  single_ = std::move(set);
  twice_ = RenderVectorPieces(vector_, QSize(2 * VectorCellWidth, 2 * VectorCellHeight));
  twice_.SetDevicePixelRatio(2.0);
  w_ = VectorCellWidth;
  h_ = VectorCellHeight;
  loadedVector_ = vector_;
  return true;
}

PieceImageSet PieceImages::ImagesForCell(int w, int h, qreal ratio) const {
  const QSize cell(qRound(w * ratio), qRound(h * ratio));
  if (cell.isEmpty()) return {};
  PieceImageSet out;
  if (loadedVector_ != VectorPieces::None) {
    out = RenderVectorPieces(loadedVector_, cell);
  } else {
    const QSize native(nativeW_, nativeH_);
    const bool larger = cell.width() > native.width() || cell.height() > native.height();
    if (larger && !loaded2x_.masks[0][0].isNull())
      out = ScaledPieceSet(loaded2x_, native * 2, cell);
    else
      out = ScaledPieceSet(loaded_, native, cell);
  }
  out.SetDevicePixelRatio(ratio);
  return out;
}

bool PieceImages::SetCellSize(int w, int h) {
  if (w < MinSheetCell || h < MinSheetCell || w > MaxSheetCell || h > MaxSheetCell) return false;
  single_ = ImagesForCell(w, h, 1.0);
  // Double-size images only where the set has them at its own size: an
  // external sheet stays as sharp as it is.
  const bool twice = loadedVector_ != VectorPieces::None || !loaded2x_.masks[0][0].isNull();
  twice_ = twice ? ImagesForCell(w, h, 2.0) : PieceImageSet();
  w_ = w;
  h_ = h;
  return true;
}

bool SheetCells(int width, int height, SheetLayout& layout) {
  layout.eightColumns = static_cast<long long>(height) * 10 >= width;
  const int columns = layout.eightColumns ? 8 : 24, rows = layout.eightColumns ? 6 : 2;
  if (width <= 0 || height <= 0 || width % columns != 0 || height % rows != 0) return false;
  layout.w = width / columns;
  layout.h = height / rows;
  return layout.w >= MinSheetCell && layout.h >= MinSheetCell && layout.w <= MaxSheetCell &&
         layout.h <= MaxSheetCell;
}

bool PieceImages::CutSheet(const QImage& sheet, bool twice) {
  SheetLayout layout;
  if (!SheetCells(sheet.width(), sheet.height(), layout)) return false;
  const bool eightColumns = layout.eightColumns;
  const int w = layout.w, h = layout.h;
  auto& images = (twice ? twice_ : single_).images;
  auto& masks = (twice ? twice_ : single_).masks;
  for (int set = 0; set < 2; ++set) {
    for (int index = 0; index < 16; ++index) {
      const Cell c =
          eightColumns ? EightColumnImage(index, set) : TwentyFourColumnImage(index, set);
      images[set][index] = Screen(sheet.copy(c.column * w, c.row * h, w, h));
    }
    for (int index = 0; index < 8; ++index) {
      const Cell c = eightColumns ? EightColumnMask(index, set) : TwentyFourColumnMask(index, set);
      masks[set][index] = Screen(sheet.copy(c.column * w, c.row * h, w, h));
    }
  }
  if (twice) {
    twice_.SetDevicePixelRatio(2.0);
  } else {
    w_ = w;
    h_ = h;
  }
  return true;
}

void PieceImages::LoadSeparateSet() {
  for (const char* suffix : {"", "@2x"}) {
    const bool twice = *suffix != '\0';
    auto& images = (twice ? twice_ : single_).images;
    auto& masks = (twice ? twice_ : single_).masks;
    for (int set = 0; set < 2; ++set) {
      const std::string prefix = set == 0 ? "s" : "g";
      for (int index = 0; index < 16; ++index) {
        const std::string name = prefix + ImageNames[index];
        const QImage image(":/pieces/16/" + QString::fromStdString(name).toLower() + suffix +
                           ".bmp");
        if (image.isNull() && !twice)
          Report("Bitmap " + name + " can't load",
                 ToCp932(QCoreApplication::translate("tovu::PieceImages", "エラー")));
        images[set][index] = Screen(image);
      }
      for (int index = 0; index < 8; ++index) {
        const std::string name = prefix + MaskNames[index] + "Mask";
        const QImage mask(":/pieces/16/" + QString::fromStdString(name).toLower() + suffix +
                          ".bmp");
        if (mask.isNull() && !twice)
          Report(ToCp932(QCoreApplication::translate("tovu::PieceImages",
                                                     "Bitmap(%1) がロードできません。")
                             .arg(FromCp932(name))),
                 ProductCaption());
        masks[set][index] = Screen(mask);
      }
    }
    if (twice) twice_.SetDevicePixelRatio(2.0);
  }
}

void PieceImages::Draw(QPainter& painter, int x, int y, int code, int set) const {
  if (code == 0) return;
  int index = code & 15;
  if (index == 8 && (code & 0x80) == 0) index = 0;  // White's king is 王将
  const int kind = code & 7;
  set &= 1;
  const QPaintDevice* device = painter.device();
  const bool sharp = device != nullptr && device->devicePixelRatio() > 1.0 &&
                     !twice_.masks[set][kind].isNull() && !twice_.images[set][index].isNull();
  const PieceImageSet& shown = sharp ? twice_ : single_;
  const QImage& mask = shown.masks[set][kind];
  const QImage& image = shown.images[set][index];
  if (mask.isNull()) return;  // no mask, no piece of that shape
  const QImage& picture = image.isNull() ? mask : image;
  // Only the raster engine carries out raster operations; PDF and SVG
  // engines claim them but draw the mask as a white cell.
  if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Raster) {
    painter.drawImage(QPoint(x, y), Composed(picture, mask));
    return;
  }
  const QPainter::CompositionMode mode = painter.compositionMode();
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(QPoint(x, y), mask);
  // Without its image a piece shows as its black silhouette on a white cell.
  painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  painter.drawImage(QPoint(x, y), picture);
  painter.setCompositionMode(mode);
}

QImage PieceImages::ImageFor(int code, int set, QSize cellSize, qreal devicePixelRatio) const {
  if (code == 0 || cellSize.isEmpty()) return QImage();
  int index = code & 15;
  if (index == 8 && (code & 0x80) == 0) index = 0;  // White's king is 王将
  const int kind = code & 7;
  set &= 1;
  const QSize pixels(qRound(cellSize.width() * devicePixelRatio),
                     qRound(cellSize.height() * devicePixelRatio));
  if (pixels != scaledSize_) {
    for (auto& s : scaled_) s.fill(QImage());
    scaledSize_ = pixels;
    // The set drawn for this cell: the vector pieces rendered at its size,
    // a bitmap set scaled smoothly (from its double size when it has one).
    scaledSet_ = ImagesForCell(cellSize.width(), cellSize.height(), devicePixelRatio);
  }
  QImage& picture = scaled_[set][index];
  if (picture.isNull()) {
    const QImage& mask = scaledSet_.masks[set][kind];
    const QImage& image = scaledSet_.images[set][index];
    if (mask.isNull()) return QImage();
    picture = Composed(image.isNull() ? mask : image, mask);
    if (picture.size() != pixels)
      picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // Set on the kept picture: on a copy it would copy the pixels.
  if (picture.devicePixelRatio() != devicePixelRatio) picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

void PieceImages::PutColoursInPalette(std::array<QRgb, 69>& palette) const {
  if (colourTable_.empty()) return;
  auto colour = [this](std::size_t i) {
    return i < colourTable_.size() ? colourTable_[i] : qRgb(0, 0, 0);
  };
  for (std::size_t i = 0; i < 16; ++i) palette[4 + i] = colour(i);
  for (std::size_t i = 0; i < 16; ++i)
    palette[53 + i] = colourTable_.size() > 16 ? colour(16 + i) : qRgb(0, 0, 0);
}

int PieceSizeClass(int kind) {
  if (kind < 0 || kind > 17) return -1;
  if (kind <= 1) return 0;
  if (kind <= 4) return 1;
  if (kind <= 9) return 2;
  if (kind <= 13) return 3;
  return 4;
}

bool PieceSetChanged(const Settings& before, const Settings& after) {
  if (before.externalPieces != after.externalPieces) return true;
  if (after.externalPieces != 0) return before.pieceBitmap != after.pieceBitmap;
  return before.pieceSet != after.pieceSet;
}

int InfoFontSizeAfterPieceChange(const Settings& before, const Settings& after, int cellWidth) {
  if (after.externalPieces != 0) return -std::min(cellWidth * 10 / 17, 16);
  const int sizeClass = PieceSizeClass(after.pieceSet);
  if (before.externalPieces == 0 && sizeClass == PieceSizeClass(before.pieceSet))
    return after.infoFont.size;
  int size = sizeClass == 0 ? -13 : -16;
  if (cellWidth > 50) size = -18;
  return size;
}

}  // namespace tovu
