// Under an English locale the window shows the program's texts in English;
// the profile's choice of language overrides the locale. The walk goes over
// everything the main window shows of the program's own words (menus with
// every action's text, status prompt and tool tip, the toolbars, the title,
// the status bar, the panel and the record window's heading) and fails on
// any Japanese left in them; record content (names, moves) is not looked at.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/panel_texts.h"
#include "app_harness.h"
#include "dialog_answer.h"
#include "gui/services/translations.h"
#include "gui/widgets/info_panel.h"
#include "gui/widgets/record_window.h"
#include "japanese_text.h"

using namespace tovu;
using tovu::testing::HasJapanese;

namespace {

QString FirstMenuTitle(MainWindow& window) {
  const QList<QAction*> menus = window.menuBar()->actions();
  return menus.isEmpty() ? QString() : menus.first()->text();
}

// Every text of `action` and, for a submenu, of its items, as "where: text".
void CollectMenuTexts(QAction* action, const QString& where, QStringList& out) {
  if (action->isSeparator()) return;
  const QString here = where + " > " + action->text();
  out << here + ": " + action->text() << here + " (prompt): " + action->statusTip();
  // Qt shows the text itself as the tip of an action without one.
  out << here + " (tip): " + action->toolTip();
  if (QMenu* menu = action->menu()) {
    out << here + " (title): " + menu->title();
    for (QAction* item : menu->actions()) CollectMenuTexts(item, here, out);
  }
}

QStringList Japanese(const QStringList& texts) {
  QStringList found;
  for (const QString& t : texts)
    if (HasJapanese(t.mid(t.indexOf(": ") + 2))) found << t;
  return found;
}

}  // namespace

class EnglishTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { tovu::testing::UseEmptyProfile(); }

  void TheLocaleGivesEnglishMenus() {
    QCOMPARE(CurrentDisplayLanguage(), DisplayLanguage::English);
    tovu::testing::AppHarness h;
    QCOMPARE(FirstMenuTitle(h.window()), QString("&File"));
  }

  void TheProfilesChoiceOverridesTheLocale() {
    SaveLanguageChoice(DisplayLanguage::Japanese);
    QCOMPARE(CurrentDisplayLanguage(), DisplayLanguage::Japanese);
    tovu::testing::AppHarness h;
    QCOMPARE(FirstMenuTitle(h.window()), QString::fromUtf8("ﾌｧｲﾙ(&F)"));
  }

  void TheWindowShowsNoJapaneseOfItsOwn() {
    CommandLine line;
    line.file = TOVU_TEST_DATA_DIR "/csa/sjis_names.csa";
    tovu::testing::AppHarness h(line);
    MainWindow& w = h.window();
    QVERIFY(h.game().record.recordLength > 0);
    QStringList texts;
    for (QAction* menu : w.menuBar()->actions()) CollectMenuTexts(menu, "menu", texts);
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
      texts << "toolbar: " + bar->windowTitle();
      for (QAction* a : bar->actions())
        if (!a->isSeparator()) texts << "toolbar " + bar->windowTitle() + ": " + a->toolTip();
    }
    // The title's record name is the record's; the words around it are not.
    texts << "title: " + w.windowTitle().remove(QString::fromUtf8("sjis_names"));
    // A status text the core shows.
    w.Action(CommandId::CopyBoard)->trigger();
    texts << "status: " + w.statusBar()->currentMessage();
    QVERIFY(!w.statusBar()->currentMessage().isEmpty());
    // The panel, but for the names and the move on the last-move line, which
    // the notation spells.
    const PanelTexts panel = BuildPanelTexts(h.game());
    for (int i = 0; i < kPanelLineCount; ++i)
      if (i != BlackNameLine && i != WhiteNameLine && i != LastMoveLine)
        texts << QString("panel %1: ").arg(i) + PanelLineShown(panel, i);
    texts << "record window: " + w.recordWindow()->windowTitle();
    texts << "record heading: " + w.recordWindow()->LineText(0);
    // The board editing item while editing.
    w.Action(CommandId::BoardEditing)->trigger();
    texts << "editing: " + w.Action(CommandId::BoardEditing)->text();
    texts << "editing title: " + w.windowTitle();
    w.Action(CommandId::BoardEditing)->trigger();
    const QStringList japanese = Japanese(texts);
    if (!japanese.isEmpty()) qWarning().noquote() << japanese.join('\n');
    QCOMPARE(japanese.size(), 0);
    // A walk that found nothing would pass as well: it saw the menus.
    QVERIFY(texts.size() > 400);
    QVERIFY(texts.contains("menu > &View > Lan&guage > &English: &English"));
  }

  // The language chosen in the View menu is kept for the next start, which
  // an English box says.
  void ChoosingALanguageKeepsItAndSaysWhen() {
    tovu::testing::AppHarness h;
    MainWindow& w = h.window();
    QVERIFY(!w.Action(CommandId::LanguageJapanese)->isChecked());
    QVERIFY(w.Action(CommandId::LanguageOfDesktop)->isChecked());
    h.app.ui().messageBoxHook = nullptr;
    QString text, title;
    {
      tovu::testing::DialogAnswer<QMessageBox> answer([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        box.accept();
      });
      w.Action(CommandId::LanguageJapanese)->trigger();
    }
    QCOMPARE(text, QString("The language changes the next time the program starts."));
    QCOMPARE(title, QString("Language"));
    QCOMPARE(LoadLanguageChoice(), std::optional(DisplayLanguage::Japanese));
    QVERIFY(w.Action(CommandId::LanguageJapanese)->isChecked());
    QVERIFY(!w.Action(CommandId::LanguageOfDesktop)->isChecked());
    // The window stays English until the next start.
    QCOMPARE(FirstMenuTitle(w), QString("&File"));
  }
};

// The locale comes from the environment, read when the application starts.
int main(int argc, char** argv) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
  qputenv("LANG", "en_US.UTF-8");
  QApplication app(argc, argv);
  EnglishTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "english_test.moc"
