// Games against engines in the window, offscreen: the new-game sheet's
// choice of who plays each side, a person against the scripted engine under
// byoyomi (its moves on the board, the board closed to the person while it
// thinks, 待った, its resignation, the record saved as KIF with its times
// and end), against fairy-stockfish under byoyomi and under Fischer, and two
// engines playing each other until 中断. Each engine's process is gone at
// the end.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <source_location>
#include <string>

#include "app/view_commands.h"
#include "app_harness.h"
#include "dialog_answer.h"
#include "engine/engine_list.h"
#include "gui/commands/play_commands.h"
#include "gui/dialogs/new_game_sheet.h"
#include "gui/dialogs/time_control_page.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/board_view.h"
#include "model/text.h"
#include "platform/file_reader.h"
#include "platform/settings_file.h"
#include "support/temp_dir.h"

using namespace tovu;

namespace {

using Harness = tovu::testing::AppHarness;

template <typename T>
[[nodiscard]] std::unique_ptr<tovu::testing::DialogAnswer<T>> WhenShown(
    std::function<void(T&)> act, std::source_location where = std::source_location::current()) {
  return std::make_unique<tovu::testing::DialogAnswer<T>>(std::move(act), 2000, where);
}

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

constexpr char kFairy[] = "/usr/games/fairy-stockfish";
constexpr int kSaveKif = 6;  // the save dialog's KIF filter

EngineEntry ScriptedEngine(const std::string& dir, const std::string& name, const char* script) {
  std::ofstream(dir + name + ".script") << script;
  EngineEntry e;
  e.path = TOVU_TEST_ENGINE;
  e.args = {dir + name + ".script", dir + name + ".log"};
  e.name = name;
  return e;
}

std::string ReadText(const std::string& path) {
  std::string text;
  ReadWholeFile(path, text);
  return text;
}

// The player choice of each side ("" a person, else the engine's name),
// then the time control.
struct GameSheet {
  int blackEngine = -1, whiteEngine = -1;
  TimeControlKind kind = TimeControlKind::None;
  int seconds = 0, byoyomi = 0, increment = 0;
  void Fill(NewGameSheet& s) const {
    s.playersPage()->ChooseEngine(Black, blackEngine);
    s.playersPage()->ChooseEngine(White, whiteEngine);
    TimeControlPage& t = *s.timePage();
    t.KindBox()->setCurrentIndex(static_cast<int>(kind));
    if (kind != TimeControlKind::None) {
      t.MinutesBox(Black)->setValue(0);
      t.SecondsBox(Black)->setValue(seconds);
      if (kind == TimeControlKind::Byoyomi) t.ByoyomiBox(Black)->setValue(byoyomi);
      if (kind == TimeControlKind::Fischer) t.IncrementBox(Black)->setValue(increment);
    }
    s.accept();
  }
};

}  // namespace

class EngineGameTest : public QObject {
  Q_OBJECT

  // The application with `engines` as its engine list.
  struct Window {
    explicit Window(const std::vector<EngineEntry>& engines) {
      const std::string folder = h.app.settingsLocation().folder;
      CreateSettingsFolder(folder);
      EngineList list;
      for (const EngineEntry& e : engines) list.Add(e);
      SaveEngineList(EngineListPath(folder), list);
      h.window().show();
    }
    Game& game() { return h.game(); }
    BoardView& view() { return *h.window().boardView(); }
    PlayCommands& commands() { return *h.window().findChild<PlayCommands*>(); }
    QPoint At(int square) {
      const Point p = view().Geometry().SquareOrigin(square, game().view.rotated);
      return {p.x + 5, p.y + 5};
    }
    void Drag(int from, int to) {
      QTest::mousePress(&view(), Qt::LeftButton, {}, At(from));
      QTest::mouseMove(&view(), (At(from) + At(to)) / 2);
      QTest::mouseMove(&view(), At(to));
      QTest::mouseRelease(&view(), Qt::LeftButton, {}, At(to));
    }
    bool NewGame(const GameSheet& sheet) {
      auto answer = WhenShown<NewGameSheet>([sheet](NewGameSheet& s) { sheet.Fill(s); });
      h.window().RunCommand(CommandId::NewGame);
      return InGame(game().view.mode);
    }
    Harness h;
  };

 private slots:
  void initTestCase() { tovu::testing::UseEmptyProfile(); }

  void TheSheetOffersAPersonOrAnEnginePerSide() {
    tovu::testing::TempDir dir("tovu-enginegame");
    QVERIFY(dir.Made());
    EngineList list;
    EngineEntry engine = ScriptedEngine(dir.Slash(), "Scripted", "");
    engine.options = {
        ParseEngineLine("option name Hash type spin default 16 min 1 max 1024").option};
    list.Add(engine);
    QVERIFY(CreateSettingsFolder(dir.Slash()));
    QCOMPARE(SaveEngineList(EngineListPath(dir.Slash()), list), 0);
    GameRecord record;
    record.blackName = Sj("先手さん");
    record.whiteName = Sj("後手さん");
    Settings settings;
    NewGameSheet sheet(record, settings, dir.Slash(), nullptr);
    PlayerNamesPage& p = *sheet.playersPage();
    // At first both sides are people, as the sheet always had them.
    for (Side side : {Black, White}) {
      QCOMPARE(p.PlayerBox(side)->count(), 2);
      QCOMPARE(p.PlayerBox(side)->currentText(), U("人間"));
      QVERIFY(!p.OptionsButton(side)->isEnabled());
      QVERIFY(!p.Engine(side));
    }
    QCOMPARE(p.WhiteBox()->currentText(), U("後手さん"));
    // An engine's side takes its name, and offers its options.
    p.PlayerBox(White)->setCurrentIndex(1);
    QCOMPARE(p.WhiteBox()->currentText(), U("Scripted"));
    QVERIFY(!p.WhiteBox()->isEnabled());
    QVERIFY(p.OptionsButton(White)->isEnabled());
    p.editOptions = [](EngineEntry& e) { QVERIFY(e.SetValue("Hash", "64")); };
    p.OptionsButton(White)->click();
    QVERIFY(p.EnginesChanged());
    const NewGameChoice choice = sheet.Choice();
    QVERIFY(!choice.engines[0]);
    QVERIFY(choice.engines[1]);
    QCOMPARE(choice.engines[1]->Value("Hash"), std::string("64"));
    QCOMPARE(choice.whiteName, std::string("Scripted"));
    QCOMPARE(choice.blackName, Sj("先手さん"));
    // Back to a person: the name typed before comes back.
    p.PlayerBox(White)->setCurrentIndex(0);
    QVERIFY(p.WhiteBox()->isEnabled());
    QCOMPARE(p.WhiteBox()->currentText(), U("後手さん"));
    QVERIFY(!sheet.Choice().engines[1]);
  }

  void APersonAgainstTheScriptedEngineUnderByoyomi() {
    tovu::testing::TempDir dir("tovu-enginegame");
    QVERIFY(dir.Made());
    const EngineEntry engine = ScriptedEngine(dir.Slash(), "Scripted",
                                              "on usi\nid name Scripted\nusiok\n"
                                              "on isready\nreadyok\n"
                                              "on go\nbestmove 3c3d\n"
                                              "on go\nbestmove 3c3d\n"
                                              "on go\n@sleep 400\nbestmove 8c8d\n"
                                              "on go\nbestmove resign\n");
    Window w({engine});
    Game& game = w.game();
    QVERIFY(w.NewGame({-1, 0, TimeControlKind::Byoyomi, 10, 3}));
    QCOMPARE(game.record.whiteName, std::string("Scripted"));
    QVERIFY(w.commands().engineGame() != nullptr);

    w.Drag(77, 76);
    QCOMPARE(game.board.plyCount, 1);
    QTRY_COMPARE_WITH_TIMEOUT(game.board.plyCount, 2, 5000);
    QCOMPARE(int(game.record.entries[2].to), 34);
    QCOMPARE(game.view.lastDestination, 34);

    // 待った takes back the engine's move and the person's.
    QVERIFY(w.h.Enabled(CommandId::TakeBackTwo));
    w.h.window().RunCommand(CommandId::TakeBackTwo);
    QCOMPARE(game.board.plyCount, 0);
    w.Drag(77, 76);
    QTRY_COMPARE_WITH_TIMEOUT(game.board.plyCount, 2, 5000);

    // While the engine thinks, the board lifts none of the pieces, and the
    // person cannot resign in its place.
    w.Drag(27, 26);
    QCOMPARE(game.board.plyCount, 3);
    w.Drag(83, 84);
    QCOMPARE(game.board.plyCount, 3);
    QCOMPARE(game.view.mode, ViewMode::Playing);
    w.h.window().RunCommand(CommandId::Resign);
    QVERIFY(InGame(game.view.mode));
    QTRY_COMPARE_WITH_TIMEOUT(game.board.plyCount, 4, 5000);
    QCOMPARE(int(game.record.entries[4].to), 84);

    // Its resignation ends the game; the record is saved as KIF.
    w.h.answers = {IdYes};
    w.h.dialogPath = dir.Slash() + "game.kif";
    w.h.dialogFilter = kSaveKif;
    w.Drag(26, 25);
    QTRY_VERIFY_WITH_TIMEOUT(!InGame(game.view.mode), 5000);
    QCOMPARE(int(game.record.entries[6].to), int(Resign));
    QTRY_VERIFY_WITH_TIMEOUT(w.commands().engineGame() == nullptr, 5000);
    const QString kif = QString::fromStdString(Cp932ToUtf8(ReadText(dir.Slash() + "game.kif")));
    QVERIFY2(kif.contains(U("後手：Scripted")), qPrintable(kif));
    QVERIFY2(kif.contains(U("持ち時間：各10秒（秒読み3秒）")), qPrintable(kif));
    QVERIFY2(kif.contains(U("   6 投了")), qPrintable(kif));
    QVERIFY2(kif.contains(U("まで5手で先手の勝ち")), qPrintable(kif));
    const std::string log = ReadText(dir.Slash() + "Scripted.log");
    QVERIFY2(log.find("go btime ") != std::string::npos, log.c_str());
    QVERIFY2(log.find(" byoyomi 2700") != std::string::npos, log.c_str());
    QVERIFY2(log.find("gameover lose\nquit\n") != std::string::npos, log.c_str());
  }

  void AnEngineLosesOnTimeLikeAPerson() {
    tovu::testing::TempDir dir("tovu-enginegame");
    QVERIFY(dir.Made());
    const EngineEntry engine = ScriptedEngine(dir.Slash(), "Slow",
                                              "on usi\nid name Slow\nusiok\n"
                                              "on isready\nreadyok\n"
                                              "on go\n@until-stop\nbestmove 3c3d\n");
    Window w({engine});
    Game& game = w.game();
    QVERIFY(w.NewGame({-1, 0, TimeControlKind::Byoyomi, 0, 1}));
    w.h.answers = {IdOk, IdNo};  // the message, then the save question
    w.Drag(77, 76);
    QTRY_VERIFY_WITH_TIMEOUT(!InGame(game.view.mode), 5000);
    QCOMPARE(int(game.record.entries[2].to), int(TimeLoss));
    QVERIFY(w.h.Asked(Sj("後手の時間切れです。")));
    QTRY_VERIFY_WITH_TIMEOUT(w.commands().engineGame() == nullptr, 5000);
    const std::string log = ReadText(dir.Slash() + "Slow.log");
    QVERIFY2(log.find("stop\ngameover lose\nquit\n") != std::string::npos, log.c_str());
  }

  void APersonAgainstFairyStockfish() {
    if (!std::filesystem::exists(kFairy)) QSKIP("fairy-stockfish is not installed");
    tovu::testing::TempDir dir("tovu-enginegame");
    QVERIFY(dir.Made());
    EngineEntry engine;
    engine.path = kFairy;
    engine.name = "Fairy-Stockfish";
    const GameSheet sheets[] = {{-1, 0, TimeControlKind::Byoyomi, 0, 1},
                                {-1, 0, TimeControlKind::Fischer, 5, 0, 1}};
    for (const GameSheet& sheet : sheets) {
      Window w({engine});
      Game& game = w.game();
      QVERIFY(w.NewGame(sheet));
      // Two edge pawns: no answer of the engine can make them illegal.
      w.Drag(97, 96);
      QTRY_COMPARE_WITH_TIMEOUT(game.board.plyCount, 2, 10000);
      w.Drag(96, 95);
      QTRY_COMPARE_WITH_TIMEOUT(game.board.plyCount, 4, 10000);
      QVERIFY(InGame(game.view.mode));
      w.h.answers = {IdYes};
      const std::string path = dir.Slash() + std::to_string(int(sheet.kind)) + ".kif";
      w.h.dialogPath = path;
      w.h.dialogFilter = kSaveKif;
      w.h.window().RunCommand(CommandId::Resign);
      QVERIFY(!InGame(game.view.mode));
      QTRY_VERIFY_WITH_TIMEOUT(w.commands().engineGame() == nullptr, 5000);
      const QString kif = QString::fromStdString(Cp932ToUtf8(ReadText(path)));
      QVERIFY2(kif.contains(U("後手：Fairy-Stockfish")), qPrintable(kif));
      QVERIFY2(kif.contains(U("まで4手で後手の勝ち")), qPrintable(kif));
    }
  }

  void FairyStockfishAgainstItselfUntilSuspended() {
    if (!std::filesystem::exists(kFairy)) QSKIP("fairy-stockfish is not installed");
    EngineEntry engine;
    engine.path = kFairy;
    engine.name = "Fairy-Stockfish";
    Window w({engine});
    Game& game = w.game();
    QVERIFY(w.NewGame({0, 0, TimeControlKind::Byoyomi, 0, 1}));
    QTRY_VERIFY_WITH_TIMEOUT(game.board.plyCount >= 4, 15000);
    w.h.answers = {IdNo};
    w.h.window().RunCommand(CommandId::Suspend);
    QVERIFY(!InGame(game.view.mode));
    QCOMPARE(int(game.record.entries[game.board.plyCount + 1].to), int(Suspend));
    QTRY_VERIFY_WITH_TIMEOUT(w.commands().engineGame() == nullptr, 5000);
  }

  void AnEngineThatCannotStartStartsNoGame() {
    EngineEntry missing;
    missing.path = "/nonexistent/engine";
    Window w({missing});
    QVERIFY(!w.NewGame({-1, 0, TimeControlKind::None}));
    QCOMPARE(w.h.boxes.size(), std::size_t{1});
    const QString text = FromCp932(std::get<0>(w.h.boxes[0]));
    QVERIFY2(text.contains(U("エンジン「engine」を起動できませんでした")), qPrintable(text));
    QVERIFY(w.commands().engineGame() == nullptr);
    QCOMPARE(w.game().record.recordLength, 0);
  }

  void TwoEnginesPlayUntilSuspended() {
    tovu::testing::TempDir dir("tovu-enginegame");
    QVERIFY(dir.Made());
    const EngineEntry black = ScriptedEngine(dir.Slash(), "Sente",
                                             "on usi\nid name Sente\nusiok\n"
                                             "on isready\nreadyok\n"
                                             "on go\nbestmove 7g7f\n"
                                             "on go\nbestmove 2g2f\n"
                                             "on go\n@until-stop\nbestmove 6i7h\n");
    const EngineEntry white = ScriptedEngine(dir.Slash(), "Gote",
                                             "on usi\nid name Gote\nusiok\n"
                                             "on isready\nreadyok\n"
                                             "on go\nbestmove 3c3d\n"
                                             "on go\nbestmove 8c8d\n");
    Window w({black, white});
    Game& game = w.game();
    QVERIFY(w.NewGame({0, 1, TimeControlKind::None}));
    QCOMPARE(game.record.blackName, std::string("Sente"));
    QTRY_COMPARE_WITH_TIMEOUT(game.board.plyCount, 4, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(w.commands().engineGame()->Thinking(), 5000);
    w.h.answers = {IdNo};
    w.h.window().RunCommand(CommandId::Suspend);
    QVERIFY(!InGame(game.view.mode));
    QTRY_VERIFY_WITH_TIMEOUT(w.commands().engineGame() == nullptr, 5000);
    QCOMPARE(game.board.plyCount, 4);
    QCOMPARE(int(game.record.entries[5].to), int(Suspend));
    const std::string log = ReadText(dir.Slash() + "Sente.log");
    QVERIFY2(log.find("stop\nquit\n") != std::string::npos, log.c_str());
    QVERIFY(log.find("gameover") == std::string::npos);
  }
};

QTEST_MAIN(EngineGameTest)
#include "engine_game_test.moc"
