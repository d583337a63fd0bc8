// Every text of the core that the window shows has its English translation:
// the command table (labels, prompts, tips, the mode's labels), the menu
// bar's submenus and the catalogue of messages and fixed words. A text
// added to the core without one fails here, and prints what is missing in
// the .ts file's form. In Japanese nothing changes, byte for byte.
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>
#include <vector>

#include "app/shown_messages.h"
#include "app/view_commands.h"
#include "gui/graphics/qt_text.h"
#include "gui/graphics/shown_text.h"
#include "gui/services/translations.h"
#include "japanese_text.h"
#include "model/settings.h"
#include "model/text.h"

using namespace tovu;
using tovu::testing::HasJapanese;

namespace {

// The core's texts of the menus and toolbars, each once.
std::vector<std::string> CommandTexts() {
  std::vector<std::string> texts;
  for (const ViewCommand& c : ViewCommands())
    for (const std::string* t : {&c.label, &c.prompt, &c.tip})
      if (!t->empty()) texts.push_back(*t);
  // The label board editing shows while it runs, and the board's pop-up
  // menu's own spelling of the mail command.
  texts.push_back(Sj("盤面編集の終了(&E)"));
  texts.push_back(Sj("中断し、メールを出力(&W)"));
  std::function<void(const MenuEntry&)> walk = [&](const MenuEntry& e) {
    if (e.kind != MenuEntry::Submenu) return;
    texts.push_back(e.label);
    for (const MenuEntry& item : e.items) walk(item);
  };
  for (const MenuEntry& menu : MenuBar()) walk(menu);
  // The default print templates, which a window in English spells in its
  // words.
  texts.push_back(Settings{}.printBoardTemplate);
  texts.push_back(Settings{}.printRecordTemplate);
  // The toolbars' names.
  texts.push_back(Sj("メイン"));
  texts.push_back(Sj("再現"));
  return texts;
}

QSet<QString> Placeholders(const QString& text) {
  QSet<QString> found;
  static const QRegularExpression placeholder("%[1-9]");
  for (const auto& m : placeholder.globalMatch(text)) found.insert(m.captured());
  return found;
}

// A file dialog's filter keeps its patterns, which the dialog reads.
QString FilterPatterns(const QString& text) {
  static const QRegularExpression patterns("\\(\\*[^)]*\\)");
  const auto m = patterns.match(text);
  return m.hasMatch() ? m.captured() : QString();
}

}  // namespace

class EnglishTextsTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryCoreTextHasItsEnglish() {
    Translations translations;
    translations.Install(DisplayLanguage::English);
    std::vector<std::string> texts = CommandTexts();
    for (const std::string& t : ShownMessageTemplates()) texts.push_back(t);
    QStringList missing, wrong;
    for (const std::string& text : texts) {
      const QString japanese = FromCp932(text);
      if (!HasJapanese(japanese)) continue;  // a product name, "200%", "&English"
      // A template needs its own translation; another text may take its
      // template's (the zoom steps' prompts).
      const bool pattern = japanese.contains(QRegularExpression("%[1-9]"));
      if (pattern ? !HasOwnTranslation(text) : ShownText(text) == japanese) {
        missing << QStringLiteral(
                       "    <message>\n        <source>%1</source>\n"
                       "        <translation></translation>\n    </message>")
                       .arg(japanese.toHtmlEscaped());
        continue;
      }
      const QString english = ShownText(text);
      // The accelerator, the dialog's dots and every part stay.
      const bool accelerator = japanese.contains(QRegularExpression("&[^&]"));
      if (english.trimmed().isEmpty() || HasJapanese(english) ||
          Placeholders(english) != Placeholders(japanese) ||
          accelerator != english.contains(QRegularExpression("&[^&]")) ||
          japanese.endsWith("...") != english.endsWith("...") ||
          FilterPatterns(japanese) != FilterPatterns(english))
        wrong << japanese + " -> " + english;
    }
    if (!missing.isEmpty()) qWarning().noquote() << "\n" + missing.join('\n');
    if (!wrong.isEmpty()) qWarning().noquote() << "\n" + wrong.join('\n');
    QCOMPARE(missing.size(), 0);
    QCOMPARE(wrong.size(), 0);
  }

  // Built texts are shown with their parts: a file name as it is, a record
  // name the program gave translated, a reason on its own line translated.
  void BuiltTextsShowTheirPartsInEnglish() {
    Translations translations;
    translations.Install(DisplayLanguage::English);
    const std::string path = "/tmp/" + Sj("棋譜") + ".tov";
    const struct {
      std::string cp932;
      QString english;
    } cases[] = {
        {Sj("棋譜保存エラー(") + path + ")", "Error saving the record (" + FromCp932(path) + ")"},
        {Sj("(新規棋譜)") + " - Tovu for Windows95" + Sj("（対局中）"),
         "(New record) - Tovu for Windows95 (Playing)"},
        {Sj("棋譜読込みエラー(") + path + ")\n3" + Sj("手目:") + "\"" + Sj("９九龍") + "\"",
         "Error reading the record (" + FromCp932(path) + ")\nMove 3: \"" +
             FromCp932(Sj("９九龍")) + "\""},
        {Sj("(新規棋譜)") + " - Tovu for Windows95", "(New record) - Tovu for Windows95"},
        {Sj("開く(&O)...\tCtrl+O"), "&Open...\tCtrl+O"},
        // The menu's old spelling of the key is English's to correct.
        {Sj("盤面の回転(&T)\tCrtl+T"), "Ro&tate board\tCtrl+T"},
        {Sj("手合割：香落ち　"), "Handicap: Lance"},
        {Sj("後手の時間切れです。"), "White ran out of time."},
        // Content that happens to spell one of the program's words stays as
        // the record has it: a title, a file name.
        {Sj("表題：千日手"), "Title: " + FromCp932(Sj("千日手"))},
        {Sj("棋譜保存エラー(詰み)"), "Error saving the record (" + FromCp932(Sj("詰み")) + ")"},
        // A move in English notation is the part the sentence is said around.
        {Sj("▲") + "B-3c" + Sj("：成りますか？"), FromCp932(Sj("▲")) + "B-3c: promote?"},
        {Sj("第4手、△") + "Sx2b" + Sj("のコメント"),
         "Comment on move 4, " + FromCp932(Sj("△")) + "Sx2b"},
        {Sj("開始日時：") + "2027/01/02 (Sat) 20:38:20", "Started: 2027/01/02 (Sat) 20:38:20"},
    };
    for (const auto& c : cases) QCOMPARE(ShownText(c.cp932), c.english);
    // Labels listed with 、 are translated one by one; a user's own field
    // name among them stays as written.
    QCOMPARE(ShownText(Sj("先手、後手の名前は20バイトまでなので、後ろを読み込みませんでした。")),
             QString("The name of Black, White is limited to 20 bytes; the rest was not read."));
    QCOMPARE(
        ShownText(Sj("開始日時、棋戦、表題、対戦相手ＩＤは255バイトまでなので、後ろを読み込みま"
                     "せんでした。")),
        "Start date, Event, Title, " + FromCp932(Sj("対戦相手ＩＤ")) +
            " is limited to 255 bytes; the rest was not read.");

    // A printed page's items: a closing line is the program's, a comment
    // that reads 詰み is the annotator's.
    QCOMPARE(ShownBuiltText(Sj("まで76手で先手の勝ち")), QString("Black wins in 76 moves"));
    QCOMPARE(ShownBuiltText(Sj("まで76手で詰み")), QString("76 moves: mate"));
    QCOMPARE(ShownBuiltText(Sj("詰み")), FromCp932(Sj("詰み")));
  }

  // A count of 1 takes its word in the singular; other counts, and a 1
  // that only begins a number, keep the plural.
  void CountsOfOneAreSingular() {
    Translations translations;
    translations.Install(DisplayLanguage::English);
    const struct {
      std::string cp932;
      QString english;
    } cases[] = {
        {Sj("棋譜 1手"), "Record: 1 move"},
        {Sj("棋譜 12手"), "Record: 12 moves"},
        {Sj("棋譜 0手"), "Record: 0 moves"},
        {Sj("この形式には変化を書き込めないので、表示中の手順だけを保存します。1個の変化は保存され"
            "ませ"
            "ん。"),
         "This format cannot hold variations, so only the line shown is saved. 1 variation will "
         "not be saved."},
        {Sj("この形式には変化を書き込めないので、表示中の手順だけを保存します。3個の変化は保存され"
            "ませ"
            "ん。"),
         "This format cannot hold variations, so only the line shown is saved. 3 variations will "
         "not be saved."},
        {Sj("読み込めない変化が1個ありました（12行目：変化の手数が読めません。）。"),
         "1 variation could not be read (line 12: The move number of the variation cannot be "
         "read.)."},
        {Sj("消費時間は1手3599秒までなので、1手の時間を3599秒にしました。"),
         "A move's time is limited to 3599 seconds; the time of 1 move was set to 3599 seconds."},
        {Sj("読めない文字が1文字あったので、〓にしました。"),
         "Characters that could not be read, shown as " + FromCp932(Sj("〓")) + ": 1."},
        {Sj("棋譜は1ファイル1局までなので、2局目からの1局は読み込みませんでした。"),
         "A file holds one game; 1 game after the first could not be read."},
        {Sj("コメントは500個、1つ1024バイトまでなので、1行を読み込みませんでした。"),
         "Comments are limited to 500, of 1024 bytes each; 1 line could not be kept."},
    };
    for (const auto& c : cases) QCOMPARE(ShownText(c.cp932), c.english);
    QCOMPARE(ShownBuiltText(Sj("まで1手で先手の勝ち")), QString("Black wins in 1 move"));
    QCOMPARE(ShownBuiltText(Sj("まで1手で詰み")), QString("1 move: mate"));
    QCOMPARE(ShownBuiltText(Sj("まで11手で詰み")), QString("11 moves: mate"));
  }

  // In Japanese every text is shown as the core made it.
  void JapaneseIsTheCoresOwnText() {
    Translations translations;
    translations.Install(DisplayLanguage::Japanese);
    std::vector<std::string> texts = CommandTexts();
    for (const std::string& t : ShownMessageTemplates()) texts.push_back(t);
    texts.push_back(Sj("棋譜保存エラー(/tmp/a.tov)"));
    texts.push_back(Sj("開く(&O)...\tCtrl+O"));
    texts.push_back(Sj("棋譜読込みエラー(a)\n3手目:\"x\""));
    for (const std::string& text : texts) QCOMPARE(ShownText(text), FromCp932(text));
  }
};

QTEST_MAIN(EnglishTextsTest)
#include "english_texts_test.moc"
