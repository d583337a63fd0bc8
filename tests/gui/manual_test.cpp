// F1 (ヘルプ → ヘルプ(H)) opens the manual in the window's display language
// with the desktop's handler for files, and reports a manual that is nowhere
// to be found.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <tuple>

#include "app/view_commands.h"
#include "app_harness.h"
#include "gui/graphics/qt_text.h"
#include "gui/services/translations.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "model/text.h"
#include "model/uiport.h"

using namespace tovu;

namespace {

// Stands for the desktop: notes every file URL the program asks to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls << url; }
};

// The desktop's locale variables, as gettext reads them.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

}  // namespace

class ManualTest : public QObject {
  Q_OBJECT

  UrlCatcher catcher_;
  QTemporaryDir dir_;
  QList<QByteArray> environment_;  // the locale variables as the test began

  // The desktop's locale is `lang` alone; the profile holds `choice` ("" none).
  void UseLanguage(const QString& choice, const char* lang) {
    for (const char* name : kLocaleVariables) qunsetenv(name);
    qputenv("LANG", lang);
    SaveLanguageChoice(LanguageFromCode(choice.toStdString()));
  }

  // A manual page of one language under `folder`; its absolute path.
  QString Page(const QString& folder, const QString& language) {
    QDir(dir_.path()).mkpath(folder + "/" + language);
    const QString path = dir_.filePath(folder + "/" + language + "/index.html");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write("<html></html>\n");
    return QFileInfo(path).absoluteFilePath();
  }
  std::string Folder(const QString& folder) { return ToFileName(dir_.filePath(folder)) + "/"; }

  // F1 pressed on the board, as the user presses it.
  void PressF1(tovu::testing::AppHarness& h) {
    h.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window()));
    QTest::keyClick(h.window().boardView(), Qt::Key_F1);
  }

 private slots:
  void initTestCase() {
    for (const char* name : kLocaleVariables) environment_ << qgetenv(name);
    tovu::testing::UseEmptyProfile();
    QVERIFY(dir_.isValid());
    QDesktopServices::setUrlHandler("file", &catcher_, "Open");
  }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }
  void init() {
    catcher_.urls.clear();
    UseLanguage("", "ja_JP.UTF-8");
  }
  void cleanup() {
    QLocale::setDefault(QLocale::system());
    SaveLanguageChoice(std::nullopt);
    for (qsizetype i = 0; i < environment_.size(); ++i) {
      if (environment_[i].isNull())
        qunsetenv(kLocaleVariables[i]);
      else
        qputenv(kLocaleVariables[i], environment_[i]);
    }
  }

  // The profile's choice, else the desktop's locale variables, as the window
  // chooses its texts; Qt's locale (here always the other language) does not
  // decide.
  void OpensThePageOfTheDisplayLanguage_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("language");
    QTest::newRow("Japanese locale") << "" << QByteArray("ja_JP.UTF-8") << "ja";
    QTest::newRow("English locale") << "" << QByteArray("en_US.UTF-8") << "en";
    QTest::newRow("German locale") << "" << QByteArray("de_DE.UTF-8") << "en";
    QTest::newRow("C locale") << "" << QByteArray("C") << "ja";
    QTest::newRow("English chosen, Japanese locale") << "en" << QByteArray("ja_JP.UTF-8") << "en";
    QTest::newRow("Japanese chosen, English locale") << "ja" << QByteArray("en_US.UTF-8") << "ja";
  }
  void OpensThePageOfTheDisplayLanguage() {
    QFETCH(QString, choice);
    QFETCH(QByteArray, lang);
    QFETCH(QString, language);
    const QString ja = Page("first", "ja");
    const QString en = Page("first", "en");
    Page("second", "ja");
    Page("second", "en");
    UseLanguage(choice, lang.constData());
    tovu::testing::AppHarness h;
    h.window().SetManualFolders({Folder("missing"), Folder("first"), Folder("second")});
    QLocale::setDefault(language == "ja" ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Japanese, QLocale::Japan));
    PressF1(h);
    QCOMPARE(catcher_.urls, QList<QUrl>{QUrl::fromLocalFile(language == "ja" ? ja : en)});
    QVERIFY(h.boxes.empty());
  }

  void NoManualIsReported() {
    Page("english-only", "en");
    tovu::testing::AppHarness h;
    h.window().SetManualFolders({Folder("english-only"), Folder("missing")});
    PressF1(h);
    QVERIFY(catcher_.urls.isEmpty());
    QCOMPARE(h.boxes.size(), std::size_t{1});
    const auto& [text, caption, flags] = h.boxes.front();
    QCOMPARE(FromCp932(text), QString::fromUtf8("説明書の表示に失敗しました。"));
    QCOMPARE(QString::fromStdString(caption), QString::fromLatin1(kProductName));
    QCOMPARE(flags & 0xF0, int{MbIconStop});
  }

  void TheProgramFindsTheManualItShips() {
    // As started, the program looks beside itself, in the installed share
    // folder and in the source tree: the shipped pages are found.
    for (auto [choice, page] :
         {std::pair{"ja", "manual/ja/index.html"}, std::pair{"en", "manual/en/index.html"}}) {
      catcher_.urls.clear();
      UseLanguage(choice, "ja_JP.UTF-8");
      tovu::testing::AppHarness h;
      PressF1(h);
      QCOMPARE(catcher_.urls.size(), 1);
      const QString opened = catcher_.urls.front().toLocalFile();
      QVERIFY2(opened.endsWith(QLatin1String(page)), qPrintable(opened));
      QVERIFY2(QFileInfo(opened).isFile(), qPrintable(opened));
      QFile f(opened);
      QVERIFY(f.open(QIODevice::ReadOnly));
      // The page names the program's own help command.
      QVERIFY(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8("ヘルプ(<u>H</u>)")));
      QVERIFY(h.boxes.empty());
    }
  }
};

QTEST_MAIN(ManualTest)
#include "manual_test.moc"
