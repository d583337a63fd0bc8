// The mate search (詰み探索) in the running program: gpsshogi mates the
// three-move fixture and the line goes into the record after the move
// shown, all by the keyboard; our scripted engine answers with no mate,
// no mate in the time and "not implemented", is stopped by 停止, and
// crashes; in every case its process is gone once the dialog is, and the
// record is left as it was unless a line was added.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/navigation.h"
#include "app/view_commands.h"
#include "app_harness.h"
#include "dialog_answer.h"
#include "engine/engine_list.h"
#include "gui/dialogs/mate_search_dialog.h"
#include "gui/graphics/qt_text.h"
#include "model/text.h"
#include "support/temp_dir.h"

using namespace tovu;

namespace {

constexpr char kGpsusi[] = "/usr/games/gpsusi";
const std::string kFixture = std::string(TOVU_TEST_DATA_DIR) + "/mate/three_move_mate.kif";

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A label's text as it reads (its markup and the places it may wrap at gone).
QString Shown(const QLabel* label) {
  return QTextDocumentFragment::fromHtml(label->text()).toPlainText().remove(QChar(0x200B));
}

bool ProcessGone(pid_t pid) {
  return pid > 0 && !std::filesystem::exists("/proc/" + std::to_string(pid));
}

std::string ReadLog(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The list file of the harness's settings folder with `engines`, the last
// one the default.
void SaveEngines(testing::AppHarness& h, const std::vector<EngineEntry>& engines) {
  const std::string folder = h.app.settingsLocation().folder;
  QVERIFY(CreateSettingsFolder(folder));
  EngineList list;
  for (const EngineEntry& e : engines) list.SetDefault(list.Add(e));
  QCOMPARE(SaveEngineList(EngineListPath(folder), list), 0);
}

}  // namespace

class MateSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::UseEmptyProfile(); }

  // The command follows the engine list's file as it changes.
  void WithoutAnEngineTheCommandIsOff() {
    testing::AppHarness h;
    std::filesystem::remove(EngineListPath(h.app.settingsLocation().folder));
    h.window().RefreshCommandStates();
    QVERIFY(!h.Enabled(CommandId::MateSearch));
    EngineEntry engine;
    engine.path = TOVU_TEST_ENGINE;
    engine.name = "Scripted";
    SaveEngines(h, {engine});
    h.window().RefreshCommandStates();
    QVERIFY(h.Enabled(CommandId::MateSearch));
    SaveEngines(h, {});
    h.window().RefreshCommandStates();
    QVERIFY(!h.Enabled(CommandId::MateSearch));
  }

  void GpsshogiFindsTheMateAndItGoesIntoTheRecord() {
    if (!std::filesystem::exists(kGpsusi)) QSKIP("no /usr/games/gpsusi (Debian package gpsshogi)");
    testing::AppHarness h;
    EngineEntry other;
    other.path = "/nonexistent/engine";
    other.name = "Other";
    EngineEntry gps;
    gps.path = kGpsusi;
    gps.name = "gpsshogi";
    SaveEngines(h, {other, gps});
    QCOMPARE(h.app.document().OpenRecordPath(kFixture), 0);
    Game& game = h.game();
    QCOMPARE(game.record.recordLength, 2);
    QCOMPARE(game.board.plyCount, 0);
    h.window().RefreshCommandStates();
    QVERIFY(h.Enabled(CommandId::MateSearch));

    pid_t pid = 0;
    testing::DialogAnswer<MateSearchDialog> answer(
        [&](MateSearchDialog& d) {
          QCOMPARE(d.engineBox()->currentText(), U("gpsshogi"));  // the default engine
          QCOMPARE(d.secondsBox()->value(), kMateSecondsDefault);
          // gpsshogi takes a few seconds to start; it answers once it has the mate.
          d.secondsBox()->setValue(30);
          QTest::keyClick(&d, Qt::Key_Return);  // 探索開始
          QVERIFY(d.stopButton()->isVisible());
          pid = d.EnginePid();
          QVERIFY(pid > 0);
          QTRY_VERIFY_WITH_TIMEOUT(d.ResultShown(), 40000);
          QCOMPARE(d.headlineLabel()->text(), U("3手詰"));
          // In the form of 指し手表記 (伝▽ unless set otherwise).
          QCOMPARE(Shown(d.lineLabel()), U("▲１二飛打▽２一玉▲３二銀"));
          QVERIFY(d.addButton()->isVisible());
          QCOMPARE(d.focusWidget(), d.addButton());
          QTest::keyClick(&d, Qt::Key_Return);  // 変化として追加
          QVERIFY(!d.addButton()->isEnabled());
          QTRY_VERIFY_WITH_TIMEOUT(d.EngineEnded(), 5000);
          QTest::keyClick(&d, Qt::Key_Return);  // 閉じる
          QVERIFY(!d.isVisible());
        },
        5000);
    h.window().RunCommand(CommandId::MateSearch);
    QVERIFY(answer.Shown());
    QVERIFY(ProcessGone(pid));
    // A new line after the start, the line shown kept and the board where it was.
    QVERIFY(game.record.IsModified());
    QCOMPARE(game.record.variations.ChoiceCount(1), 2);
    QCOMPARE(game.record.recordLength, 2);
    QCOMPARE(game.board.plyCount, 0);
    QVERIFY(h.boxes.empty());
  }

  // An engine whose program is gone: named, and nothing left running.
  void AProgramThatDoesNotStartIsNamed() {
    testing::AppHarness h;
    EngineEntry gone;
    gone.path = "/nonexistent/gone-engine";
    gone.name = "Gone";
    SaveEngines(h, {gone});
    h.window().RefreshCommandStates();
    testing::DialogAnswer<MateSearchDialog> answer([&](MateSearchDialog& d) {
      QTest::mouseClick(d.startButton(), Qt::LeftButton);
      QVERIFY(d.ResultShown());
      QVERIFY2(
          d.headlineLabel()->text().startsWith(U("エンジン「gone-engine」を起動できませんでした")),
          qPrintable(d.headlineLabel()->text()));
      QVERIFY(d.EngineEnded());
      QVERIFY(d.closeButton()->isVisible());
    });
    h.window().RunCommand(CommandId::MateSearch);
    QVERIFY(answer.Shown());
    QVERIFY(!h.game().record.IsModified());
  }

  void ScriptedAnswers_data() {
    QTest::addColumn<QString>("go");        // the script's answer to "go"
    QTest::addColumn<bool>("pressStop");    // 停止 is pressed while it searches
    QTest::addColumn<QString>("headline");  // what the dialog says (its start)
    QTest::newRow("nomate") << "checkmate nomate" << false << U("不詰");
    QTest::newRow("timeout") << "checkmate timeout" << false
                             << U("制限時間内に詰みは見つかりませんでした。");
    QTest::newRow("notimplemented") << "checkmate notimplemented" << false
                                    << U("エンジン「Scripted」は詰み探索に対応していません。");
    QTest::newRow("stopped") << "@until-stop\ncheckmate timeout" << true
                             << U("探索を中止しました。");
    QTest::newRow("crash") << "@abort" << false << U("エンジン「Scripted」が異常終了しました");
  }

  void ScriptedAnswers() {
    QFETCH(QString, go);
    QFETCH(bool, pressStop);
    QFETCH(QString, headline);
    tovu::testing::TempDir dir("tovu-mate");
    QVERIFY(dir.Made());
    std::ofstream(dir.Slash() + "script") << "on usi\nid name Scripted\nusiok\n"
                                             "on isready\nreadyok\non go\n"
                                          << go.toStdString() << "\n";
    testing::AppHarness h;
    EngineEntry engine;
    engine.path = TOVU_TEST_ENGINE;
    engine.args = {dir.Slash() + "script", dir.Slash() + "log"};
    engine.name = "Scripted";
    SaveEngines(h, {engine});
    QCOMPARE(h.app.document().OpenRecordPath(kFixture), 0);
    Game& game = h.game();
    JumpToEnd(game);

    pid_t pid = 0;
    testing::DialogAnswer<MateSearchDialog> answer(
        [&](MateSearchDialog& d) {
          QCOMPARE(d.positionLabel()->text(), U("第2手 ▽２一玉まで　先手番"));
          d.secondsBox()->setValue(2);
          QTest::mouseClick(d.startButton(), Qt::LeftButton);
          pid = d.EnginePid();
          if (pressStop) {
            QTRY_VERIFY_WITH_TIMEOUT(
                ReadLog(dir.Slash() + "log").find("go mate") != std::string::npos, 5000);
            QTest::mouseClick(d.stopButton(), Qt::LeftButton);
          }
          QTRY_VERIFY_WITH_TIMEOUT(d.ResultShown(), 10000);
          QVERIFY2(d.headlineLabel()->text().startsWith(headline),
                   qPrintable(d.headlineLabel()->text()));
          QVERIFY(!d.addButton()->isVisible());
          QVERIFY(d.closeButton()->isVisible());
          QTRY_VERIFY_WITH_TIMEOUT(d.EngineEnded(), 5000);
          QTest::mouseClick(d.closeButton(), Qt::LeftButton);
        },
        5000);
    h.window().RunCommand(CommandId::MateSearch);
    QVERIFY(answer.Shown());
    QVERIFY(ProcessGone(pid));
    const std::string log = ReadLog(dir.Slash() + "log");
    // The position shown (after the record's two moves) and the time asked for.
    QVERIFY2(log.find(" moves R*1c 1a2a\ngo mate 2000\n") != std::string::npos, log.c_str());
    QCOMPARE(log.find("stop\n") != std::string::npos, pressStop);
    QVERIFY(!game.record.IsModified());
    QCOMPARE(game.record.recordLength, 2);
    QVERIFY(h.boxes.empty());
  }

  // Esc while it searches stops the engine; the dialog stays to say so.
  void EscapeStopsTheSearchFirst() {
    tovu::testing::TempDir dir("tovu-mate");
    QVERIFY(dir.Made());
    std::ofstream(dir.Slash() + "script") << "on usi\nid name Scripted\nusiok\n"
                                             "on isready\nreadyok\non go\n@until-stop\n"
                                             "checkmate nomate\n";
    testing::AppHarness h;
    EngineEntry engine;
    engine.path = TOVU_TEST_ENGINE;
    engine.args = {dir.Slash() + "script", dir.Slash() + "log"};
    engine.name = "Scripted";
    SaveEngines(h, {engine});
    QCOMPARE(h.app.document().OpenRecordPath(kFixture), 0);
    pid_t pid = 0;
    testing::DialogAnswer<MateSearchDialog> answer(
        [&](MateSearchDialog& d) {
          QTest::mouseClick(d.startButton(), Qt::LeftButton);
          pid = d.EnginePid();
          QTRY_VERIFY_WITH_TIMEOUT(
              ReadLog(dir.Slash() + "log").find("go mate") != std::string::npos, 5000);
          QTest::keyClick(&d, Qt::Key_Escape);
          QVERIFY(d.isVisible());
          QTRY_VERIFY_WITH_TIMEOUT(d.ResultShown(), 10000);
          QCOMPARE(d.headlineLabel()->text(), U("探索を中止しました。"));
          QTest::keyClick(&d, Qt::Key_Escape);
          QVERIFY(!d.isVisible());
        },
        5000);
    h.window().RunCommand(CommandId::MateSearch);
    QVERIFY(answer.Shown());
    QVERIFY(ProcessGone(pid));
  }
};

QTEST_MAIN(MateSearchTest)
#include "mate_search_test.moc"
