// Under an English locale the window shows the program's texts in English;
// the profile's choice of language overrides the locale.
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "app_harness.h"
#include "gui/services/translations.h"

using namespace tovu;

namespace {

QString FirstMenuTitle(MainWindow& window) {
  const QList<QAction*> menus = window.menuBar()->actions();
  return menus.isEmpty() ? QString() : menus.first()->text();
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
