// Under an English locale every dialog and tool window of the program shows
// its own texts in English: each is opened as the user opens it and all its
// widgets are searched for Japanese. The English file of the windows' texts
// is complete: every message has a finished translation that keeps the
// source's placeholders and accelerator.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTreeWidget>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/mate_report.h"
#include "app/navigation.h"
#include "app_harness.h"
#include "dialog_answer.h"
#include "engine/engine_list.h"
#include "engine/usi_line.h"
#include "gui/commands/analysis_commands.h"
#include "gui/commands/record_analysis_commands.h"
#include "gui/dialogs/comment_editor.h"
#include "gui/dialogs/engine_settings_dialog.h"
#include "gui/dialogs/mate_search_dialog.h"
#include "gui/dialogs/new_game_sheet.h"
#include "gui/dialogs/piece_settings_dialog.h"
#include "gui/dialogs/record_analysis_dialog.h"
#include "gui/dialogs/record_info_dialog.h"
#include "gui/dialogs/settings_sheet.h"
#include "gui/dialogs/tovu_info_page.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/services/translations.h"
#include "gui/widgets/analysis_window.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/evaluation_graph.h"
#include "gui/widgets/jump_dialog.h"
#include "gui/widgets/print_preview.h"
#include "gui/widgets/replay_control.h"
#include "platform/settings_file.h"
#include "settings_harness.h"
#include "support/temp_dir.h"
#include "support/test_games.h"

using namespace tovu;

namespace {

// Kana, kanji, CJK punctuation and the full-width and half-width forms.
bool IsJapanese(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) ||
         (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
         (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool HasJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), IsJapanese);
}

// The Japanese texts a window shows, with where they are. Not the program's
// texts, and so not searched: what the user typed or the record holds (the
// text boxes' contents, editable boxes' texts), and the exceptions below.
class JapaneseFinder {
 public:
  // The user's own field names (settings, Japanese by default) are shown
  // as they are, inside the program's labels.
  void AllowContent(const QString& text) {
    if (!text.isEmpty()) content_ << text;
  }
  // A widget that shows a text of the core, which its own translation file
  // carries: the comment editor's heading names the move as the record has it.
  void AllowWidget(const QString& objectName) { widgets_ << objectName; }

  void Search(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
      if (widgets_.contains(w->objectName())) continue;
      const QString where =
          QString::fromLatin1(w->metaObject()->className()) + " '" + w->objectName() + "'";
      Check(where + " title", w->windowTitle());
      Check(where + " tool tip", w->toolTip());
      Check(where + " status tip", w->statusTip());
      if (auto* label = qobject_cast<QLabel*>(w)) Check(where, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(w)) Check(where, button->text());
      if (auto* group = qobject_cast<QGroupBox*>(w)) Check(where, group->title());
      if (auto* line = qobject_cast<QLineEdit*>(w)) Check(where, line->placeholderText());
      if (auto* spin = qobject_cast<QSpinBox*>(w))
        Check(where, spin->prefix() + spin->suffix() + spin->specialValueText());
      if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) Check(where + " item", combo->itemText(i));
      if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i) {
          Check(where + " tab", tabs->tabText(i));
          Check(where + " tab tip", tabs->tabToolTip(i));
        }
      if (auto* tree = qobject_cast<QTreeWidget*>(w))
        for (int i = 0; i < tree->columnCount(); ++i)
          Check(where + " column", tree->headerItem()->text(i));
      if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) Check(where + " item", list->item(i)->text());
      if (auto* box = qobject_cast<QMessageBox*>(w)) Check(where, box->text());
      for (QAction* a : w->actions()) {
        Check(where + " action", a->text());
        Check(where + " action tip", a->toolTip());
      }
    }
  }

  void Check(const QString& where, QString text) {
    for (const QString& c : content_) text.remove(c);
    if (HasJapanese(text)) found_ << where + ": " + text;
  }

  // Every Japanese text found, one a line.
  QString Found() const { return found_.join(QLatin1Char('\n')); }

 private:
  QStringList content_;
  QStringList widgets_;
  QStringList found_;
};

// The finder of a harness: the settings' field names are content.
JapaneseFinder FinderFor(testing::AppHarness& h) {
  JapaneseFinder f;
  for (const std::string& name : h.game().settings.userFieldNames) f.AllowContent(FromCp932(name));
  return f;
}

// Runs `id` and searches the dialog of type T it shows; `also` acts on it
// before (and may search it again after changes of its own).
template <typename T>
void SearchDialogOf(testing::AppHarness& h, CommandId id, JapaneseFinder& finder,
                    const std::function<void(T&)>& also = {}) {
  QVERIFY2(h.Enabled(id), qPrintable(QString::number(static_cast<int>(id))));
  testing::DialogAnswer<T> answer([&](T& dialog) {
    finder.Search(&dialog);
    if (also) also(dialog);
  });
  h.window().RunCommand(id);
  QVERIFY(answer.Shown());
}

constexpr char kEngineScript[] =
    "on usi\nid name Live Engine\n"
    "option name MultiPV type spin default 1 min 1 max 8\nusiok\n"
    "on isready\nreadyok\n"
    "on go\ninfo depth 5 nodes 1200 multipv 1 score cp 50 pv 7g7f 3c3d\n"
    "@until-stop\nbestmove 7g7f\n";

// The engine lists of the harness's settings folder: the test engine with
// `script`, named `name`.
void SaveScriptedEngine(testing::AppHarness& h, const testing::TempDir& dir,
                        const std::string& script, const std::string& name) {
  std::ofstream(dir.Slash() + "script") << script;
  const std::string folder = h.app.settingsLocation().folder;
  QVERIFY(CreateSettingsFolder(folder));
  EngineList list;
  EngineEntry engine;
  engine.path = TOVU_TEST_ENGINE;
  engine.args = {dir.Slash() + "script", dir.Slash() + "log"};
  engine.name = name;
  list.SetDefault(list.Add(engine));
  QCOMPARE(SaveEngineList(EngineListPath(folder), list), 0);
}

// Searches until stopped, then answers with the three-move mate of the
// fixture's start: ▲１二飛打 △２一玉 ▲３二銀.
constexpr char kMateScript[] =
    "on usi\nid name Mater\nusiok\non isready\nreadyok\n"
    "on go\n@until-stop\ncheckmate R*1b 1a2a S*3b\n";

// One answer for the first position, then a search until stopped; then
// (the script read again) one answer for each position of the short game.
constexpr char kSlowAnalysisScript[] =
    "on usi\nid name Scripted\nusiok\non isready\nreadyok\n"
    "on go\ninfo depth 10 score cp 50 pv 7g7f\nbestmove 7g7f\n"
    "on go\ninfo depth 1 score cp 5 pv 8c8d\n@until-stop\nbestmove 8c8d\n";
constexpr char kAnalysisScript[] =
    "on usi\nid name Scripted\nusiok\non isready\nreadyok\n"
    "on go\ninfo depth 10 score cp 50 pv 7g7f 3c3d\nbestmove 7g7f\n"
    "on go\ninfo depth 10 score cp -40 pv 8c8d 2g2f\nbestmove 8c8d\n"
    "on go\ninfo depth 11 score cp 400 pv 8h2b+ 3a2b\nbestmove 8h2b+\n"
    "on go\ninfo depth 11 score cp -380 pv 3a2b B*4e\nbestmove 3a2b\n"
    "on go\ninfo depth 12 score mate 3 pv B*4e 6a5b 4e3d\nbestmove B*4e\n";

std::string ReadLog(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The messages of a .ts file: context, source, translation and its state.
struct Message {
  QString context, source, translation, type;
};

QList<Message> ReadTs(const QString& path) {
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      m = Message{context, {}, {}, {}};
    } else if (xml.name() == u"source") {
      m.source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      m.type = xml.attributes().value("type").toString();
      m.translation = xml.readElementText();
      messages << m;
    }
  }
  if (xml.hasError()) qWarning("%s", qPrintable(xml.errorString()));
  return messages;
}

// The placeholders (%1, %2 ...) of a text, in order of number.
QStringList Placeholders(const QString& text) {
  QStringList found;
  static const QRegularExpression number(QStringLiteral("%\\d"));
  for (const QRegularExpressionMatch& m : number.globalMatch(text)) found << m.captured();
  found.sort();
  return found;
}

// Whether a text has a "&" accelerator ("&&" is a plain ampersand).
bool HasAccelerator(QString text) {
  text.remove(QStringLiteral("&&"));
  return text.contains(QLatin1Char('&'));
}

}  // namespace

class EnglishDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testing::UseEmptyProfile(); }

  void TheEnglishFileIsCompleteAndKeepsPlaceholdersAndAccelerators() {
    const QList<Message> messages =
        ReadTs(QStringLiteral(TOVU_TEST_DATA_DIR "/../../translations/tovu_widgets_en.ts"));
    QVERIFY(messages.size() > 100);
    for (const Message& m : messages) {
      const QString what = m.context + " '" + m.source + "'";
      QVERIFY2(m.type.isEmpty(), qPrintable(what + " is " + m.type));
      QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(what + " has no translation"));
      QVERIFY2(!HasJapanese(m.translation), qPrintable(what + ": " + m.translation));
      QVERIFY2(Placeholders(m.source) == Placeholders(m.translation), qPrintable(what));
      QVERIFY2(HasAccelerator(m.source) == HasAccelerator(m.translation), qPrintable(what));
      QVERIFY2(m.source.endsWith('\n') == m.translation.endsWith('\n'), qPrintable(what));
    }
  }

  void TheSettingsSheetAndThePieceSettings() {
    QCOMPARE(CurrentDisplayLanguage(), DisplayLanguage::English);
    testing::AppHarness h;
    JapaneseFinder f = FinderFor(h);
    SearchDialogOf<SettingsSheet>(h, CommandId::Settings, f, [](SettingsSheet& sheet) {
      QCOMPARE(sheet.windowTitle(), QString("Settings"));
      QCOMPARE(sheet.pages()->count(), 6);
      QCOMPARE(sheet.pages()->tabText(5), QString("Behaviour"));
    });
    SearchDialogOf<PieceSettingsDialog>(h, CommandId::PieceSettings, f);
    QVERIFY2(f.Found().isEmpty(), qPrintable(f.Found()));
  }

  void TheNewGameSheetEvenAndWithAHandicap() {
    testing::AppHarness h;
    JapaneseFinder f = FinderFor(h);
    SearchDialogOf<NewGameSheet>(h, CommandId::NewGame, f, [&](NewGameSheet& sheet) {
      auto* handicap = sheet.findChild<PlayerNamesPage*>()->HandicapBox();
      QCOMPARE(handicap->itemText(0), QString("Even"));
      handicap->setCurrentIndex(1);  // 香落ち: the players' labels change
      QCOMPARE(sheet.findChild<PlayerNamesPage*>()->BlackLabel()->text(),
               QString("Lower (Black):"));
      f.Search(&sheet);
    });
    SearchDialogOf<ChangePlayersDialog>(h, CommandId::ChangePlayers, f);
    QVERIFY2(f.Found().isEmpty(), qPrintable(f.Found()));
  }

  void TheRecordInfoAndTheCommentEditor() {
    testing::AppHarness h;
    JapaneseFinder f = FinderFor(h);
    // The default name of user field 1 is the user's, and is kept as it is.
    QCOMPARE(h.game().settings.userFieldNames[0], Sj("対戦相手ＩＤ"));
    SearchDialogOf<RecordInfoDialog>(h, CommandId::RecordInfo, f, [](RecordInfoDialog& d) {
      QCOMPARE(d.page()->userLabel(1)->text(), QString::fromUtf8("対戦相手ＩＤ:"));
      QCOMPARE(d.page()->userLabel(2)->text(), QString("(Not defined)"));
    });
    f.AllowWidget(QStringLiteral("heading"));
    SearchDialogOf<CommentEditor>(h, CommandId::EditComment, f);
    QVERIFY2(f.Found().isEmpty(), qPrintable(f.Found()));
  }

  void TheEngineSettingsTheirOptionsAndTheAnalysisWindow() {
    testing::TempDir dir("tovu-english-engine");
    QVERIFY(dir.Made());
    std::ofstream(dir.Slash() + "script") << kEngineScript;
    testing::AppHarness h;
    JapaneseFinder f = FinderFor(h);
    const std::string folder = h.app.settingsLocation().folder;
    std::filesystem::remove(EngineListPath(folder));
    // With no engine: the warning is English too.
    h.window().RunCommand(CommandId::Analysis);
    QCOMPARE(h.boxes.size(), std::size_t{1});
    f.Check("no-engine box", FromCp932(std::get<0>(h.boxes[0])));
    f.Check("no-engine caption", FromCp932(std::get<1>(h.boxes[0])));

    QVERIFY(CreateSettingsFolder(folder));
    EngineList list;
    EngineEntry engine;
    engine.path = TOVU_TEST_ENGINE;
    engine.args = {dir.Slash() + "script", dir.Slash() + "log"};
    engine.name = "Live Engine";
    // One option of each kind, so that each editor is built.
    for (const char* line :
         {"option name MultiPV type spin default 1 min 1 max 8",
          "option name Ponder type check default false",
          "option name Style type combo default Normal var Solid var Normal",
          "option name Clear Hash type button", "option name Book type string default none",
          "option name EvalFile type filename default eval.bin"})
      engine.options.push_back(ParseEngineLine(line).option);
    list.Add(engine);
    QCOMPARE(SaveEngineList(EngineListPath(folder), list), 0);
    SearchDialogOf<EngineSettingsDialog>(h, CommandId::EngineSettings, f);
    EngineOptionsDialog options(engine, &h.window());
    f.Search(&options);

    h.window().RunCommand(CommandId::Analysis);
    QPointer<AnalysisWindow> window = h.window().findChild<AnalysisCommands*>()->analysisWindow();
    QVERIFY(window);
    f.Search(window);  // starting
    QTRY_VERIFY_WITH_TIMEOUT(window->lineList()->topLevelItemCount() > 0, 5000);
    f.Search(window);  // searching
    h.window().RunCommand(CommandId::Analysis);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
    QVERIFY2(f.Found().isEmpty(), qPrintable(f.Found()));
  }

  void TheMateSearchFromItsQuestionToTheLineAdded() {
    testing::TempDir dir("tovu-english-mate");
    QVERIFY(dir.Made());
    testing::AppHarness h;
    SaveScriptedEngine(h, dir, kMateScript, "Mater");
    QCOMPARE(h.app.document().OpenRecordPath(TOVU_TEST_DATA_DIR "/mate/three_move_mate.kif"), 0);
    Game& game = h.game();
    QCOMPARE(game.board.plyCount, 0);
    QCOMPARE(game.view.notation, MoveNotation::English);
    h.window().RefreshCommandStates();
    JapaneseFinder f = FinderFor(h);
    SearchDialogOf<MateSearchDialog>(h, CommandId::MateSearch, f, [&](MateSearchDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Mate Search"));
      QCOMPARE(d.secondsBox()->value(), 10);
      QTest::mouseClick(d.startButton(), Qt::LeftButton);
      QVERIFY(d.stopButton()->isVisible());
      f.Search(&d);  // searching
      QTRY_VERIFY_WITH_TIMEOUT(ReadLog(dir.Slash() + "log").find("go mate") != std::string::npos,
                               5000);
      QTest::mouseClick(d.stopButton(), Qt::LeftButton);
      QCOMPARE(d.statusLabel()->text(), QString("Stopping the search..."));
      f.Search(&d);  // stopping
      QTRY_VERIFY_WITH_TIMEOUT(d.ResultShown(), 10000);
      QCOMPARE(d.Report()->kind, MateReportKind::Mate);
      QCOMPARE(d.statusLabel()->text(), QString("Engine \"Mater\""));
      // The line in English notation, its moves parted by blanks.
      QCOMPARE(QTextDocumentFragment::fromHtml(d.lineLabel()->text()).toPlainText(),
               QString::fromUtf8("▲R*1b ▽K-2a ▲S*3b"));
      f.Search(&d);  // the mate
      QTest::mouseClick(d.addButton(), Qt::LeftButton);
      QCOMPARE(game.record.variations.ChoiceCount(1), 2);
      f.Search(&d);  // the line added
      QTRY_VERIFY_WITH_TIMEOUT(d.EngineEnded(), 5000);
      QTest::mouseClick(d.closeButton(), Qt::LeftButton);
    });
    QVERIFY(h.boxes.empty());
    QVERIFY2(f.Found().isEmpty(), qPrintable(f.Found()));
  }

  void TheRecordAnalysisItsProgressAndTheEvaluationGraph() {
    testing::TempDir dir("tovu-english-record-analysis");
    QVERIFY(dir.Made());
    testing::AppHarness h;
    JapaneseFinder f = FinderFor(h);
    // With no engine: the warning is English too.
    std::filesystem::remove(EngineListPath(h.app.settingsLocation().folder));
    h.window().RunCommand(CommandId::AnalyseRecord);
    QCOMPARE(h.boxes.size(), std::size_t{1});
    f.Check("no-engine box", FromCp932(std::get<0>(h.boxes[0])));
    f.Check("no-engine caption", FromCp932(std::get<1>(h.boxes[0])));
    h.boxes.clear();

    SaveScriptedEngine(h, dir, kSlowAnalysisScript, "Scripted");
    Game& game = h.game();
    tovu::testing::Play(game, {{77, 76}, {33, 34}, {88, 22 | 0x80}, {31, 22}, {0, Resign}});
    JumpToStart(game);
    game.record.changeCount = 0;
    h.window().RefreshCommandStates();
    SearchDialogOf<RecordAnalysisDialog>(h, CommandId::AnalyseRecord, f,
                                         [](RecordAnalysisDialog& d) {
                                           QCOMPARE(d.windowTitle(), QString("Analyse Record"));
                                           d.depthChoice()->setChecked(true);
                                           d.accept();
                                         });
    auto* commands = h.window().findChild<RecordAnalysisCommands*>();
    QPointer<RecordAnalysisJob> job = commands->job();
    QVERIFY(job);
    QTRY_COMPARE_WITH_TIMEOUT(job->run().Done(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(job->progress()->labelText().contains("0 / 4"), 5000);
    QCOMPARE(job->progress()->windowTitle(), QString("Analyse Record - Scripted"));
    f.Search(job->progress());
    QPushButton* cancel = job->progress()->findChild<QPushButton*>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 5000);
    f.Check("status after cancel", h.window().statusBar()->currentMessage());

    // The whole line, its graph and its last word.
    std::ofstream(dir.Slash() + "script", std::ios::trunc) << kAnalysisScript;
    SearchDialogOf<RecordAnalysisDialog>(h, CommandId::AnalyseRecord, f,
                                         [](RecordAnalysisDialog& d) { d.accept(); });
    job = commands->job();
    QVERIFY(job);
    QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 10000);
    const QString status = h.window().statusBar()->currentMessage();
    QVERIFY2(status.contains("1"), qPrintable(status));
    f.Check("status when done", status);
    QVERIFY(h.boxes.empty());

    EvaluationGraph* graph = commands->graph();
    QVERIFY(graph->isVisible());
    QCOMPARE(graph->KnownPointCount(), 5);
    QCOMPARE(graph->windowTitle(), QString("Evaluation Graph"));
    f.Search(graph);
    const QList<QAbstractAxis*> axes = graph->chartView()->chart()->axes();
    QCOMPARE(axes.size(), 2);
    for (QAbstractAxis* axis : axes) f.Check("graph axis", axis->titleText());
    QVERIFY2(f.Found().isEmpty(), qPrintable(f.Found()));
  }

  // The stands' labels hold two full-width characters; the English words,
  // longer, are narrowed into that place, which the turn's emphasis and the
  // label's redraws cover.
  void TheStandLabelsStayInTheirPlace() {
    testing::AppHarness h;
    BoardView* view = h.window().boardView();
    for (int handicap : {0, 1}) {
      h.game().record.handicap = handicap;
      const QImage image = view->grab().toImage();
      const BoardGeometry geo = view->Geometry();
      for (Side side : {Black, White}) {
        const Point at = geo.StandLabelOrigin(BoardGeometry::StandOf(side, false));
        const Rect place = geo.TurnEmphasis(at);
        const int right = place.right;
        int inside = 0, outside = 0;
        for (int y = place.top; y < place.bottom; ++y)
          for (int x = at.x; x < right + 20 && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64) ++(x < right ? inside : outside);
        const QString what = QString("handicap %1, side %2").arg(handicap).arg(side);
        QVERIFY2(inside > 10, qPrintable(what));
        QVERIFY2(outside == 0, qPrintable(what + ": " + QString::number(outside)));
      }
    }
  }

  void TheReplayWindowJumpPrintPreviewAboutAndToolbars() {
    testing::Harness h;
    QTemporaryDir dir;
    QVERIFY(h.OpenRecord(dir));
    JapaneseFinder f = FinderFor(h);
    MainWindow& w = h.window();
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
      f.Check("tool bar", bar->windowTitle());
      f.Check("tool bar's toggle", bar->toggleViewAction()->text());
    }
    JumpDialog jump(0, &w);
    f.Search(&jump);

    w.RunCommand(CommandId::OpenReplayWindow);
    QWidget* replay = w.replayControl()->ReplayWindow();
    QVERIFY(replay);
    f.Search(replay);
    replay->close();

    w.RunCommand(CommandId::PreviewBoard);
    QCOMPARE(h.game().view.mode, ViewMode::Preview);
    QToolBar* bar = w.findChild<PrintPreview*>()->Bar();
    QCOMPARE(bar->actions().size(), 3);
    f.Search(bar);
    QTest::keyClick(w.boardView(), Qt::Key_C);
    QCOMPARE(h.game().view.mode, ViewMode::Viewing);

    SearchDialogOf<QMessageBox>(h, CommandId::About, f, [](QMessageBox& box) {
      QCOMPARE(box.windowTitle(), QString("About Tovu"));
    });
    QVERIFY2(f.Found().isEmpty(), qPrintable(f.Found()));
  }
};

// The locale comes from the environment, read when the application starts.
int main(int argc, char** argv) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
  qputenv("LANG", "en_US.UTF-8");
  QApplication app(argc, argv);
  EnglishDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "english_dialogs_test.moc"
