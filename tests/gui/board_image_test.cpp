// The board picture written for documents: PNG, and SVG for a name ending
// in .svg, at the view's size; its pieces, and those of the clipboard's
// picture, from the set the window shows.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app/zoom.h"
#include "app_harness.h"
#include "gui/services/vector_piece_choice.h"
#include "gui/widgets/board_image.h"
#include "gui/widgets/board_view.h"
#include "model/text.h"

Q_DECLARE_METATYPE(tovu::VectorPieces)

namespace {

QImage Cell(const QImage& image, const tovu::Rect& r) {
  return image.copy(r.left, r.top, r.Width(), r.Height()).convertToFormat(QImage::Format_RGB32);
}

QImage Png(const std::string& path) {
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class BoardImageTest : public QObject {
  Q_OBJECT
 private slots:
  void SvgBesidePng() {
    QTemporaryDir dir;
    const std::string record = TOVU_TEST_DATA_DIR "/reader/handicap_diagram.bod";
    std::string error;
    const std::string png = dir.filePath("b.png").toStdString();
    const std::string svg = dir.filePath("b.svg").toStdString();
    QVERIFY2(tovu::WriteBoardImage(record, 0, false, png, error), error.c_str());
    QVERIFY2(tovu::WriteBoardImage(record, 0, false, svg, error), error.c_str());
    const QImage image(QString::fromStdString(png));
    QVERIFY(!image.isNull());
    QFile file(QString::fromStdString(svg));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    QVERIFY(text.contains(QString("width=\"%1").arg(image.width()).toUtf8()));
    // The grid and the labels stay vectors; only the piece pictures are images.
    QVERIFY(text.contains("<rect"));
    QVERIFY(text.contains("<text"));
  }

  // With a vector set chosen in the profile the window shows it, and the
  // picture file (as `tovu --image` writes it) and the clipboard's picture
  // show it too, square for square; without one all three show the bitmap set.
  void ThePicturesShowTheWindowsPieces_data() {
    QTest::addColumn<tovu::VectorPieces>("pieces");
    QTest::addColumn<int>("zoom");
    QTest::newRow("bitmap set") << tovu::VectorPieces::None << 100;
    QTest::newRow("one kanji") << tovu::VectorPieces::OneKanji << 100;
    QTest::newRow("two kanji") << tovu::VectorPieces::TwoKanji << 100;
    QTest::newRow("bitmap set at 75 %") << tovu::VectorPieces::None << 75;
    QTest::newRow("two kanji at 75 %") << tovu::VectorPieces::TwoKanji << 75;
  }
  void ThePicturesShowTheWindowsPieces() {
    QFETCH(tovu::VectorPieces, pieces);
    QFETCH(int, zoom);
    tovu::testing::UseEmptyProfile();
    tovu::SaveVectorPieceChoice(pieces);
    QTemporaryDir dir;
    const std::string record = TOVU_TEST_DATA_DIR "/reader/handicap_diagram.bod";
    tovu::CommandLine commandLine;
    commandLine.file = record;
    tovu::testing::AppHarness h(commandLine);
    // Zoomed as the user zooms: the window grows to the board.
    const auto step = std::find(tovu::kZoomSteps.begin(), tovu::kZoomSteps.end(), zoom);
    QVERIFY(step != tovu::kZoomSteps.end());
    h.window().RunCommand(tovu::ZoomStepCommand(int(step - tovu::kZoomSteps.begin())));
    tovu::BoardView* view = h.window().boardView();
    QCOMPARE(view->Zoom(), zoom);
    QVERIFY(view->width() >= view->Geometry().ViewWidth());
    const QImage screen = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    h.window().RunCommand(tovu::CommandId::CopyBitmap);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    std::string error;
    const std::string png = dir.filePath("chosen.png").toStdString();
    QVERIFY2(tovu::WriteBoardImage(record, 0, false, png, error, 1.0, zoom,
                                   tovu::MoveNotation::Japanese, tovu::LoadVectorPieceChoice()),
             error.c_str());
    const std::string plainPng = dir.filePath("bitmap.png").toStdString();
    QVERIFY2(tovu::WriteBoardImage(record, 0, false, plainPng, error, 1.0, zoom), error.c_str());
    const QImage picture = Png(png);
    const QImage plain = Png(plainPng);
    QCOMPARE(picture.size(), plain.size());
    const tovu::BoardGeometry g = view->Geometry();
    const tovu::Position& pos = h.game().board.slot[0];
    int pieceSquares = 0;
    for (int file = 1; file <= 9; ++file) {
      for (int rank = 1; rank <= 9; ++rank) {
        const int square = file * 10 + rank;
        const tovu::Rect r = g.SquareRect(square, false);
        const QByteArray where = QByteArray::number(square);
        QVERIFY2(Cell(picture, r) == Cell(screen, r), where);
        QVERIFY2(Cell(copied, r) == Cell(screen, r), where);
        // Empty squares are the same in either set; a piece is not.
        const bool piece = pos.cells[square] != 0;
        pieceSquares += piece ? 1 : 0;
        QVERIFY2(
            (Cell(picture, r) == Cell(plain, r)) == (!piece || pieces == tovu::VectorPieces::None),
            where);
      }
    }
    QVERIFY(pieceSquares > 0);  // the record was opened
  }

  void UnreadableRecordSaysWhereAndWhy() {
    QTemporaryDir dir;
    const std::string first = dir.filePath("first.kif").toStdString();
    QFile file(QString::fromStdString(first));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(tovu::Utf8ToCp932("1 ７歩\n").c_str());
    file.close();
    const std::string broken = TOVU_TEST_DATA_DIR "/cli/broken_move.kif";
    const std::string missing = dir.filePath("none.kif").toStdString();
    // The lines tovu-cli prints for the same files.
    const std::pair<std::string, std::string> cases[] = {
        {first, first + ":1: error at move 1: 1手目:\"７歩\" (行き先が読めません。)"},
        {broken, broken + ":5: error at move 3: 3手目:\"ＸＹ(59)\" (行き先が読めません。)"},
        {missing, missing + ": cannot open: No such file or directory"},
    };
    const std::string png = dir.filePath("b.png").toStdString();
    for (const auto& [record, line] : cases) {
      std::string error;
      QVERIFY(!tovu::WriteBoardImage(record, 0, false, png, error));
      QCOMPARE(QString::fromStdString(error), QString::fromStdString(line));
    }
    QVERIFY(!QFile::exists(QString::fromStdString(png)));
  }

  void UnwritableSvgFails() {
    std::string error;
    QVERIFY(!tovu::WriteBoardImage(TOVU_TEST_DATA_DIR "/reader/handicap_diagram.bod", 0, false,
                                   "/nonexistent-folder/b.svg", error));
    QVERIFY(!error.empty());
  }
};

QTEST_MAIN(BoardImageTest)
#include "board_image_test.moc"
