#include "gui/graphics/shown_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

#include "app/shown_messages.h"
#include "gui/graphics/qt_text.h"

namespace tovu {

namespace {

// Parts that are words are translated too (a record name in a title, a
// reason among the read notes), but no deeper: the core nests its messages
// no further.
constexpr int kMaxDepth = 3;

QString Translated(const QString& japanese) {
  return QCoreApplication::translate(kCoreTextContext, japanese.toUtf8().constData());
}

// The counted words of the translations, which a count of 1 takes in the
// singular: "1 move", not "1 moves".
const QStringList& CountedWords() {
  static const QStringList words = {"moves",     "variations", "lines", "games",   "characters",
                                    "positions", "seconds",    "bytes", "comments"};
  return words;
}

// The length of the counted word at pattern[i..] (" moves"), 0 for none.
qsizetype CountedWordAt(const QString& pattern, qsizetype i) {
  if (i >= pattern.size() || pattern[i] != u' ') return 0;
  for (const QString& word : CountedWords()) {
    const qsizetype end = i + 1 + word.size();
    if (QStringView(pattern).mid(i + 1).startsWith(word) &&
        (end >= pattern.size() || !pattern[end].isLetter()))
      return 1 + word.size();
  }
  return 0;
}

// `pattern` with %1..%9 replaced by `parts`, each once: a part that holds
// "%2" itself stays as it is.
QString Filled(const QString& pattern, const QStringList& parts) {
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
      const qsizetype k = pattern[i + 1].unicode() - u'1';
      if (k < parts.size()) out += parts[k];
      ++i;
      if (k < parts.size() && parts[k] == u"1") {
        if (const qsizetype n = CountedWordAt(pattern, i + 1)) {
          out += pattern.mid(i + 1, n - 1);  // the word without its "s"
          i += n;
        }
      }
    } else {
      out += c;
    }
  }
  return out;
}

QString Shown(std::string_view cp932, int depth);

// A part that is the program's words: a list of them joined with "、" (the
// header labels a read cut) is shown word by word, joined with ", ".
QString ShownWords(std::string_view cp932, int depth) {
  const QString shown = Shown(cp932, depth);
  const QString japanese = FromCp932(cp932);
  if (shown != japanese || !japanese.contains(u'、')) return shown;
  QStringList words;
  for (const QString& word : japanese.split(u'、')) words << Shown(ToCp932(word), depth);
  return words.join(u", ");
}

// `cp932` built from one of the catalogue's templates, in the display
// language; nothing when it was not, or when its translation would be the
// same text.
std::optional<QString> FromTemplate(std::string_view cp932, int depth) {
  const auto match = MatchShownMessage(cp932);
  if (!match) return std::nullopt;
  const QString pattern = FromCp932(*match->pattern);
  const QString translated = Translated(pattern);
  // A template may read the same in both languages while a part does not.
  bool changed = translated != pattern;
  QStringList parts;
  for (const std::string& part : match->parts) {
    parts << (match->partsAreWords ? ShownWords(part, depth + 1) : FromCp932(part));
    changed = changed || parts.back() != FromCp932(part);
  }
  if (!changed) return std::nullopt;
  return Filled(translated, parts);
}

QString Shown(std::string_view cp932, int depth) {
  const QString japanese = FromCp932(cp932);
  if (japanese.isEmpty()) return japanese;
  const QString own = Translated(japanese);
  if (own != japanese) return own;
  if (const auto tab = cp932.find('\t'); tab != std::string_view::npos)
    return Shown(cp932.substr(0, tab), depth) + japanese.mid(japanese.indexOf(u'\t'));
  if (depth < kMaxDepth) {
    if (auto built = FromTemplate(cp932, depth)) return *built;
  }
  if (cp932.find('\n') != std::string_view::npos) {
    QStringList lines;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = cp932.find('\n', start);
      lines << Shown(cp932.substr(start, end - start), depth);
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return lines.join(u'\n');
  }
  return japanese;
}

}  // namespace

QString ShownText(std::string_view cp932) {
  return Shown(cp932, 0);
}

QString ShownBuiltText(std::string_view cp932) {
  auto built = FromTemplate(cp932, 0);
  return built ? *built : FromCp932(cp932);
}

bool HasOwnTranslation(std::string_view cp932) {
  const QString japanese = FromCp932(cp932);
  return !japanese.isEmpty() && Translated(japanese) != japanese;
}

}  // namespace tovu
