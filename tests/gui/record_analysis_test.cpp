// 棋譜解析 in the running program: a short record analysed with our scripted
// engine (and with a real one where installed), the comments written and
// the record modified as it goes, the evaluation graph with a point per
// move that jumps to the move clicked and follows another record opened;
// Cancel and a crash end the engine's process.
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/navigation.h"
#include "app_harness.h"
#include "dialog_answer.h"
#include "engine/engine_list.h"
#include "formats/analysis_comment.h"
#include "gui/commands/record_analysis_commands.h"
#include "gui/dialogs/record_analysis_dialog.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/evaluation_graph.h"
#include "gui/widgets/record_window.h"
#include "model/text.h"
#include "support/temp_dir.h"
#include "support/test_games.h"

using namespace tovu;

namespace {

// One answer for each position of the short game, the score the mover's.
constexpr char kScript[] =
    "on usi\nid name Scripted\nusiok\n"
    "on isready\nreadyok\n"
    "on go\ninfo depth 10 score cp 50 pv 7g7f 3c3d\nbestmove 7g7f\n"
    "on go\ninfo depth 10 score cp -40 pv 8c8d 2g2f\nbestmove 8c8d\n"
    "on go\ninfo depth 11 score cp 400 pv 8h2b+ 3a2b\nbestmove 8h2b+\n"
    "on go\ninfo depth 11 score cp -380 pv 3a2b B*4e\nbestmove 3a2b\n"
    "on go\ninfo depth 12 score mate 3 pv B*4e 6a5b 4e3d\nbestmove B*4e\n";

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The engine list of the harness's settings folder: one engine.
void SaveEngine(testing::AppHarness& h, const std::string& path,
                const std::vector<std::string>& args, const std::string& name) {
  const std::string folder = h.app.settingsLocation().folder;
  QVERIFY(CreateSettingsFolder(folder));
  EngineList list;
  EngineEntry engine;
  engine.path = path;
  engine.args = args;
  engine.name = name;
  list.Add(engine);
  QCOMPARE(SaveEngineList(EngineListPath(folder), list), 0);
}

// ７六歩 ３四歩 ２二角成 同銀, then resigned; shown from the start.
void PlayShortGame(Game& game) {
  tovu::testing::Play(game, {{77, 76}, {33, 34}, {88, 22 | 0x80}, {31, 22}, {0, Resign}});
  JumpToStart(game);
  game.record.changeCount = 0;
}

RecordAnalysisCommands* Commands(testing::AppHarness& h) {
  return h.window().findChild<RecordAnalysisCommands*>();
}

}  // namespace

class RecordAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::UseEmptyProfile(); }

  void AnalysedRecordGetsCommentsAndItsGraph() {
    tovu::testing::TempDir dir("tovu-record-analysis");
    QVERIFY(dir.Made());
    std::ofstream(dir.Slash() + "script") << kScript;
    testing::AppHarness h;
    SaveEngine(h, TOVU_TEST_ENGINE, {dir.Slash() + "script", dir.Slash() + "log"}, "Scripted");
    Game& game = h.game();
    PlayShortGame(game);
    QVERIFY(h.Enabled(CommandId::AnalyseRecord));

    testing::DialogAnswer<RecordAnalysisDialog> answer([](RecordAnalysisDialog& d) {
      QCOMPARE(d.engineBox()->currentText(), U("Scripted"));
      QCOMPARE(d.thresholdBox()->value(), DefaultMistakeThreshold);
      d.depthChoice()->setChecked(true);
      d.depthBox()->setValue(6);
      d.accept();
    });
    h.window().RunCommand(CommandId::AnalyseRecord);
    QVERIFY(answer.Shown());
    RecordAnalysisCommands* commands = Commands(h);
    QVERIFY(commands);
    QPointer<RecordAnalysisJob> job = commands->job();
    QVERIFY(job);
    QVERIFY(job->progress()->isVisible());
    // The graph comes with the analysis, and shows its values as they come.
    EvaluationGraph* graph = commands->graph();
    QVERIFY(graph->isVisible());
    QVERIFY(h.window().Action(CommandId::EvaluationGraph)->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 10000);

    for (int n = 0; n <= 4; ++n) {
      const std::string* c = game.record.CommentOf(n);
      QVERIFY2(c != nullptr, qPrintable(QString::number(n)));
      QVERIFY(ReadCommentEvaluation(*c).kind != CommentEvaluation::None);
    }
    QCOMPARE(FromCp932(*game.record.CommentOf(1)),
             U("#評価値=40\n#読み筋=△８四歩▲２六歩\n#深さ=10\n#エンジン=Scripted\n"));
    QVERIFY(CommentMarksMistake(*game.record.CommentOf(2)));
    QVERIFY(game.record.IsModified());
    QVERIFY(h.window().recordWindow()->LineText(2).startsWith(U("  2?")));
    QVERIFY(h.window().recordWindow()->LineText(1).startsWith(U("  1*")));
    QVERIFY(h.window().statusBar()->currentMessage().contains(U("悪手 1")));
    QVERIFY(h.boxes.empty());

    // A point per move, and a click on one goes there.
    QCOMPARE(graph->KnownPointCount(), 5);
    QCOMPARE(static_cast<int>(graph->points().size()), 5);
    QCOMPARE(graph->points()[2].mistake, true);
    QCOMPARE(game.board.plyCount, 0);
    QTest::mouseClick(graph->chartView()->viewport(), Qt::LeftButton, {}, graph->PointPosition(3));
    QCOMPARE(game.board.plyCount, 3);
    QCOMPARE(graph->ShownMove(), 3);
    QTest::mouseClick(graph->chartView()->viewport(), Qt::LeftButton, {}, graph->PointPosition(1));
    QCOMPARE(game.board.plyCount, 1);
    // Stepping on the board moves the graph's mark along.
    h.window().RunCommand(CommandId::ReplayForward);
    QTRY_COMPARE(graph->ShownMove(), 2);

    // Another record, analysed by another program: its graph.
    h.answers.push_back(IdNo);  // do not save the analysed one
    h.dialogPath = std::string(TOVU_CORPUS_DIR) + "/kif/kif054_record.kif";
    if (!std::filesystem::exists(h.dialogPath)) QSKIP("no corpus");
    h.window().RunCommand(CommandId::Open);
    QCOMPARE(game.record.recordLength, 7);
    QTRY_COMPARE(graph->KnownPointCount(), 3);
    QCOMPARE(static_cast<int>(graph->points().size()), 7);
    QCOMPARE(graph->points()[4].value, 120);

    // The command hides it again.
    h.window().RunCommand(CommandId::EvaluationGraph);
    QVERIFY(!graph->isVisible());
    QTRY_VERIFY(!h.window().Action(CommandId::EvaluationGraph)->isChecked());
  }

  // The graph shows the line the board shows: another line chosen in the
  // record window brings that line's evaluations.
  void GraphFollowsTheLineShown() {
    tovu::testing::TempDir dir("tovu-record-analysis");
    QVERIFY(dir.Made());
    const std::string path = dir.Slash() + "lines.kif";
    std::ofstream(path) << "手合割：平手\n手数----指手---------消費時間--\n"
                           "   1 ７六歩(77)\n*#評価値=30\n   2 ３四歩(33)\n"
                           "   3 ２六歩(27)\n*#評価値=100\n   4 ８四歩(83)\n"
                           "変化：3手\n"
                           "   3 ６八銀(79)\n*#評価値=-500\n*#悪手\n";
    testing::AppHarness h;
    h.dialogPath = path;
    h.window().RunCommand(CommandId::Open);
    QCOMPARE(h.game().record.recordLength, 4);
    h.window().RunCommand(CommandId::EvaluationGraph);
    EvaluationGraph* graph = Commands(h)->graph();
    QVERIFY(graph->isVisible());
    QCOMPARE(static_cast<int>(graph->points().size()), 5);
    QCOMPARE(graph->KnownPointCount(), 2);
    QCOMPARE(graph->points()[3].value, 100);

    JumpToMove(h.game(), 3);
    h.window().recordWindow()->FollowCurrentMove();
    QListWidget* choices = h.window().recordWindow()->choiceList();
    QCOMPARE(choices->count(), 2);
    choices->setCurrentRow(1);
    QTRY_COMPARE(static_cast<int>(graph->points().size()), 4);
    QCOMPARE(graph->points()[3].value, -500);
    QVERIFY(graph->points()[3].mistake);
    QCOMPARE(graph->KnownPointCount(), 2);
  }

  void CancelEndsTheEngineAndKeepsWhatWasDone() {
    tovu::testing::TempDir dir("tovu-record-analysis");
    QVERIFY(dir.Made());
    std::ofstream(dir.Slash() + "script")
        << "on usi\nid name Slow\nusiok\non isready\nreadyok\n"
           "on go\ninfo depth 10 score cp 50 pv 7g7f\nbestmove 7g7f\n"
           "on go\ninfo depth 1 score cp 5 pv 8c8d\n@until-stop\nbestmove 8c8d\n";
    testing::AppHarness h;
    SaveEngine(h, TOVU_TEST_ENGINE, {dir.Slash() + "script", dir.Slash() + "log"}, "Slow");
    Game& game = h.game();
    PlayShortGame(game);
    testing::DialogAnswer<RecordAnalysisDialog> answer([](RecordAnalysisDialog& d) {
      d.depthChoice()->setChecked(true);
      d.depthBox()->setValue(30);
      d.accept();
    });
    h.window().RunCommand(CommandId::AnalyseRecord);
    QPointer<RecordAnalysisJob> job = Commands(h)->job();
    QVERIFY(job);
    QTRY_COMPARE_WITH_TIMEOUT(job->run().Done(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(job->run().Session().State(), SessionState::Searching, 5000);
    QVERIFY(job->progress()->labelText().contains(U("0 / 4手")));
    const pid_t pid = job->EnginePid();
    QVERIFY(pid > 0);
    QPushButton* cancel = job->progress()->findChild<QPushButton*>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 5000);
    QVERIFY(!std::filesystem::exists("/proc/" + std::to_string(pid)));
    QVERIFY(game.record.CommentOf(0) != nullptr);
    QVERIFY(game.record.CommentOf(1) == nullptr);
    QVERIFY(game.record.IsModified());
    QVERIFY(h.window().statusBar()->currentMessage().contains(U("中止")));
    QVERIFY(h.boxes.empty());
    // The window takes commands again; the dialog offers the last choices.
    QVERIFY(h.Enabled(CommandId::AnalyseRecord));
    testing::DialogAnswer<RecordAnalysisDialog> again([](RecordAnalysisDialog& d) {
      QVERIFY(d.depthChoice()->isChecked());
      QCOMPARE(d.depthBox()->value(), 30);
      d.reject();
    });
    h.window().RunCommand(CommandId::AnalyseRecord);
    QVERIFY(again.Shown());
    QVERIFY(!Commands(h)->job());
  }

  void CrashedEngineIsNamed() {
    tovu::testing::TempDir dir("tovu-record-analysis");
    QVERIFY(dir.Made());
    std::ofstream(dir.Slash() + "script")
        << "on usi\nid name Crasher\nusiok\non isready\nreadyok\non go\n@abort\n";
    testing::AppHarness h;
    SaveEngine(h, TOVU_TEST_ENGINE, {dir.Slash() + "script"}, "Crasher");
    PlayShortGame(h.game());
    testing::DialogAnswer<RecordAnalysisDialog> answer([](RecordAnalysisDialog& d) { d.accept(); });
    h.window().RunCommand(CommandId::AnalyseRecord);
    QPointer<RecordAnalysisJob> job = Commands(h)->job();
    QVERIFY(job);
    const pid_t pid = job->EnginePid();
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 5000);
    QVERIFY(!std::filesystem::exists("/proc/" + std::to_string(pid)));
    QCOMPARE(h.boxes.size(), std::size_t{1});
    const QString text = FromCp932(std::get<0>(h.boxes.front()));
    QVERIFY2(text.contains(U("エンジン「Crasher」が異常終了しました")), qPrintable(text));
    QCOMPARE(FromCp932(std::get<1>(h.boxes.front())), U("棋譜解析"));
  }

  void WithoutAnEngineItSaysSo() {
    testing::AppHarness h;
    std::filesystem::remove(EngineListPath(h.app.settingsLocation().folder));
    PlayShortGame(h.game());
    h.window().RunCommand(CommandId::AnalyseRecord);
    QVERIFY(h.Asked(Sj("エンジンがありません。「エンジンの設定」で追加してください。")));
    QVERIFY(!Commands(h)->job());
  }

  void RealEngineWithTinyLimits() {
    const std::string path = "/usr/games/fairy-stockfish";
    if (!std::filesystem::exists(path)) QSKIP("no fairy-stockfish at /usr/games/fairy-stockfish");
    testing::AppHarness h;
    SaveEngine(h, path, {}, "Fairy-Stockfish");
    Game& game = h.game();
    PlayShortGame(game);
    testing::DialogAnswer<RecordAnalysisDialog> answer([](RecordAnalysisDialog& d) {
      d.timeBox()->setValue(50);
      d.accept();
    });
    h.window().RunCommand(CommandId::AnalyseRecord);
    QPointer<RecordAnalysisJob> job = Commands(h)->job();
    QVERIFY(job);
    const pid_t pid = job->EnginePid();
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 20000);
    QVERIFY(h.boxes.empty());
    QVERIFY(!std::filesystem::exists("/proc/" + std::to_string(pid)));
    for (int n = 0; n <= 4; ++n) {
      QVERIFY(game.record.CommentOf(n) != nullptr);
      QVERIFY(FromCp932(*game.record.CommentOf(n)).contains(U("#読み筋=")));
    }
    QCOMPARE(Commands(h)->graph()->KnownPointCount(), 5);
  }
};

QTEST_MAIN(RecordAnalysisTest)
#include "record_analysis_test.moc"
