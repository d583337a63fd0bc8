// Under an English locale the window spells moves in English notation: the
// record window's lines, the panel's last move, the analysis window's lines
// and the printed record; the
// board names its ranks a to i. The profile's choice of Japanese keeps the
// Japanese notation.
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "app/navigation.h"
#include "app_harness.h"
#include "engine/engine_list.h"
#include "gui/commands/analysis_commands.h"
#include "gui/graphics/print_job.h"
#include "gui/graphics/qt_text.h"
#include "gui/services/translations.h"
#include "gui/widgets/analysis_window.h"
#include "gui/widgets/board_image.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/info_panel.h"
#include "gui/widgets/record_window.h"
#include "model/text.h"
#include "support/temp_dir.h"

using namespace tovu;

namespace {

// Several tests depend on this record's moves: P-7f and P-3d open it, move 6 has alternatives, and
// move 7 is Black's silver to 6h.
const char kRecord[] = TOVU_CORPUS_DIR "/kif/kif005_branchedgame.kif";

CommandLine Opening(const char* path) {
  CommandLine c;
  c.file = path;
  return c;
}

// The "-" sends the text to standard output, and -layout keeps what stands in one printed row on
// one line, which the row patterns need. The result is empty if the program cannot start or takes
// over 30 seconds, so a check that something is absent needs a check beside it that something is
// present.
QString PdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The temporary folder goes away with `dir` on return, so the text is extracted before that. A
// failed print gives an empty string and drops the reason.
QString RecordPageText(Game& game) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("record.pdf");
  std::string error;
  if (!PrintPageToPdf(game, PrintRecord, pdf, error)) return {};
  return PdfText(pdf);
}

// The rows of `r` holding pixels other than `c`: the first and the last,
// counted from r.top; {-1, -1} for none.
std::pair<int, int> InkRows(const QImage& image, const Rect& r, QColor c) {
  int first = -1, last = -1;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (image.pixelColor(x, y).rgb() != c.rgb()) {
        // Set once, while `last` moves down with each inked row: ink on rows r.top + 3 to r.top +
        // 9 gives {3, 9}.
        if (first < 0) first = y - r.top;
        last = y - r.top;
        // One pixel settles the row. This leaves the x loop only; the y loop must go on to find
        // the last row.
        break;
      }
  return {first, last};
}

// The rightmost column of `r` with a pixel other than `c` (-1 for none).
int InkRight(const QImage& image, const Rect& r, QColor c) {
  // Columns are tried from the right, so the first hit is the answer. It is an x of the image, not
  // an offset from r.left, unlike the rows InkRows returns.
  for (int x = r.right - 1; x >= r.left; --x)
    for (int y = r.top; y < r.bottom; ++y)
      if (image.pixelColor(x, y).rgb() != c.rgb()) return x;
  return -1;
}

// The area right of the grid where rank `rank`'s label stands.
Rect RankLabelArea(const BoardGeometry& g, int rank) {
  // Ranks count from 1, so rank 1 lies between GridY(0) and GridY(1). The margins keep the grid
  // lines and the frame's edge out, since either would count as ink.
  return {g.GridX(9) + 1, g.GridY(rank - 1) + 1, g.Frame().right - 3, g.GridY(rank)};
}

}  // namespace

class EnglishNotationTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this before each test function, so a language saved by one test does not decide
  // the notation in the next.
  void init() { tovu::testing::UseEmptyProfile(); }

  void TheRecordWindowListsEnglishMoves() {
    tovu::testing::AppHarness h(Opening(kRecord));
    QCOMPARE(h.game().view.notation, MoveNotation::English);
    RecordWindow* w = h.window().recordWindow();
    QVERIFY(w);
    QCOMPARE(w->LineText(1), QString::fromUtf8("  1 ▲P-7f           00:12 / 00:00:12"));
    // The 20 characters are the number with its space (4), the move (5) and the padding (11); the
    // times after them are not compared.
    QCOMPARE(w->LineText(2).left(20), QString::fromUtf8("  2 ▽P-3d           "));
    // Move 6 has other choices.
    QVERIFY2(w->LineText(6).contains(QString::fromUtf8("▽G-3b (+)")), qPrintable(w->LineText(6)));
    JumpToMove(h.game(), 6);
    // The jump changes the game; this brings the window to move 6 before its list of choices is
    // read.
    w->FollowCurrentMove();
    QVERIFY(w->choiceList()->count() > 1);
    // The list spells the bare move, without the (+) that marks a branching move in the record's
    // lines.
    QCOMPARE(w->choiceList()->item(0)->text(), QString::fromUtf8("▽G-3b"));
  }

  void ThePanelShowsTheLastMoveInEnglish() {
    tovu::testing::AppHarness h(Opening(kRecord));
    Game& game = h.game();
    JumpToMove(game, 7);
    BoardView* view = h.window().boardView();
    QCOMPARE(BuildPanelTexts(game).line[LastMoveLine], Sj("▲") + "S-6h      ");
    const BoardGeometry g = view->Geometry();
    const QImage english = view->RenderImage();
    // Nothing else changes between the two renderings, so a difference in pixels comes from the
    // notation.
    game.view.notation = MoveNotation::Japanese;
    const QImage japanese = view->RenderImage();
    const Rect last = PanelLineRect(g, LastMoveLine);
    const Rect name = PanelLineRect(g, BlackNameLine);
    const QRect lastArea(last.left, last.top, last.Width(), last.Height());
    const QRect nameArea(name.left, name.top, name.Width(), name.Height());
    // The name line is the control: it must not change with the notation.
    QCOMPARE(english.copy(nameArea), japanese.copy(nameArea));
    QVERIFY(english.copy(lastArea) != japanese.copy(lastArea));
    // "▲S-6h" is shorter than "▲６八銀(79)まで".
    const int englishRight = InkRight(english, last, Qt::white);
    // An empty line would give -1 and pass the next comparison, so ink has to be found first.
    QVERIFY(englishRight > last.left);
    QVERIFY(englishRight < InkRight(japanese, last, Qt::white));
  }

  void TheBoardNamesRanksByLetters() {
    tovu::testing::AppHarness h;
    Game& game = h.game();
    BoardView* view = h.window().boardView();
    const BoardGeometry g = view->Geometry();
    const QColor board(game.settings.boardColour.r, game.settings.boardColour.g,
                       game.settings.boardColour.b);
    const QImage english = view->RenderImage();
    game.view.notation = MoveNotation::Japanese;
    const QImage japanese = view->RenderImage();
    // Indexed by rank, so element 0 stays unused. Each pair counts from its own label area's top,
    // which lets different ranks be compared.
    std::pair<int, int> ink[10];
    for (int rank = 1; rank <= 9; ++rank) {
      ink[rank] = InkRows(english, RankLabelArea(g, rank), board);
      QVERIFY2(ink[rank].first >= 0, qPrintable(QString::number(rank)));
    }
    // b, d, f and h rise above the x-height of a, c and e; g hangs below.
    for (int tall : {2, 4, 6, 8})
      for (int small : {1, 3, 5}) QVERIFY(ink[tall].first < ink[small].first);
    QVERIFY(ink[7].second > ink[1].second);
    // 一 is one flat stroke, lower than the a in its place.
    const auto one = InkRows(japanese, RankLabelArea(g, 1), board);
    // Without ink the pair is {-1, -1}, whose height of 0 would pass the next check.
    QVERIFY(one.first >= 0);
    QVERIFY(one.second - one.first < ink[1].second - ink[1].first);
    // The pieces stay as they are: only the rank labels and the panel's
    // last-move line (empty in English at the start) differ.
    const Rect labels{g.GridX(9) + 1, g.Frame().top, g.Frame().right, g.Frame().bottom};
    const Rect last = PanelLineRect(g, LastMoveLine);
    auto inside = [](const Rect& r, int x, int y) {
      return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    // Two identical images would never reach the check inside the loop, so the count proves that
    // there was something to check.
    int differing = 0;
    for (int y = 0; y < english.height(); ++y)
      for (int x = 0; x < english.width(); ++x)
        if (english.pixel(x, y) != japanese.pixel(x, y)) {
          ++differing;
          QVERIFY2(inside(labels, x, y) || inside(last, x, y),
                   qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    QVERIFY(differing > 0);
  }

  void ThePictureAndThePrintedBoardFollowTheNotation() {
    QTemporaryDir dir;
    const QString en = dir.filePath("en.png"), ja = dir.filePath("ja.png");
    std::string error;
    QVERIFY2(
        WriteBoardImage(kRecord, 0, false, ToFileName(en), error, 1.0, 100, MoveNotation::English),
        error.c_str());
    // The notation is left to its default here; were that English, the pictures would not differ.
    QVERIFY2(WriteBoardImage(kRecord, 0, false, ToFileName(ja), error), error.c_str());
    const QImage english(en), japanese(ja);
    // Images of different sizes are unequal anyway; with equal sizes the next check is about the
    // pixels.
    QCOMPARE(english.size(), japanese.size());
    QVERIFY(english != japanese);

    const QString pdf = dir.filePath("board.pdf");
    QVERIFY2(
        WritePagePdf(kRecord, 0, false, ToFileName(pdf), error, nullptr, MoveNotation::English),
        error.c_str());
    const QString text = PdfText(pdf);
    // Rows of kanji pieces, each closed by its rank letter.
    QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8("香.*i\\s*$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(text));
    // Position 0 is the starting position, with Black's pawns on the seventh rank, g. The
    // multiline option lets $ match at each line's end.
    QVERIFY(text.contains(
        QRegularExpression(QString::fromUtf8("歩.*g\\s*$"), QRegularExpression::MultilineOption)));
    // No piece is written with 九, so it could only come from a rank label.
    QVERIFY(!text.contains(QString::fromUtf8("九")));
  }

  void ThePrintedRecordListsEnglishMoves() {
    tovu::testing::AppHarness h(Opening(kRecord));
    const QString text = RecordPageText(h.game());
    QVERIFY2(text.contains(QString::fromUtf8("▲P-7f")), qPrintable(text));
    QVERIFY(text.contains(QString::fromUtf8("P-3d")));
    QVERIFY(!text.contains(QString::fromUtf8("７六歩")));
  }

  void TheAnalysisWindowsLinesAreEnglish() {
    tovu::testing::TempDir dir("tovu-english-analysis");
    QVERIFY(dir.Made());
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before an engine can read it.
    std::ofstream(dir.Slash() + "script")
        << "on usi\nid name Line Engine\nusiok\non isready\nreadyok\non go\n"
           "info depth 5 multipv 1 score cp 50 pv 7g7f 3c3d 8h2b+\n@until-stop\nbestmove 7g7f\n";
    tovu::testing::AppHarness h;
    const std::string folder = h.app.settingsLocation().folder;
    QVERIFY(CreateSettingsFolder(folder));
    EngineList list;
    EngineEntry engine;
    engine.path = TOVU_TEST_ENGINE;
    engine.args = {dir.Slash() + "script"};
    engine.name = "Line Engine";
    list.Add(engine);
    // The list has to be on disk before the Analysis command runs below.
    QCOMPARE(SaveEngineList(EngineListPath(folder), list), 0);
    h.window().RunCommand(CommandId::Analysis);
    auto* commands = h.window().findChild<AnalysisCommands*>();
    QVERIFY(commands);
    // The QPointer turns null when the window is destroyed, which the last check waits for; a
    // plain pointer would dangle.
    QPointer<AnalysisWindow> window = commands->analysisWindow();
    QVERIFY(window);
    QTreeWidget* lines = window->lineList();
    QTRY_COMPARE_WITH_TIMEOUT(lines->topLevelItemCount(), 1, 5000);
    // 8h2b+ becomes Bx2b+: the bishop captures on 2b and promotes. White's mark is △ here, but ▽
    // in the record window.
    QCOMPARE(lines->topLevelItem(0)->text(5), QString::fromUtf8("▲P-7f △P-3d ▲Bx2b+"));
    QTest::mouseClick(window->stopButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
  }

  void ChoosingJapaneseKeepsTheJapaneseNotation() {
    // Saved before the harness is built, since the notation is already expected to be Japanese
    // right after the start.
    SaveLanguageChoice(DisplayLanguage::Japanese);
    tovu::testing::AppHarness h(Opening(kRecord));
    QCOMPARE(h.game().view.notation, MoveNotation::Japanese);
    QVERIFY(h.window().recordWindow()->LineText(1).contains(QString::fromUtf8("７六歩")));
    QVERIFY(RecordPageText(h.game()).contains(QString::fromUtf8("７六歩")));
  }
};

// The locale comes from the environment, read when the application starts.
int main(int argc, char** argv) {
  // These variables take precedence over LANG, so a value left in the caller's environment would
  // defeat the setting below.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
  qputenv("LANG", "en_US.UTF-8");
  QApplication app(argc, argv);
  EnglishNotationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "english_notation_test.moc"
