#include "formats/vocabulary.h"

#include <cstring>

#include "formats/line_scan.h"
#include "model/record.h"
#include "model/text.h"

namespace tovu {
namespace {

// Functions that return a reference need a string that outlives the call, even for a code out of
// range.
const std::string& NoText() {
  static const std::string empty;
  return empty;
}

// Piece names by kind; kind 13 has no piece and is never written.
const std::string* PieceNameTable() {
  static const std::string table[16] = {Sj("　"), Sj("歩"), Sj("香"), Sj("桂"), Sj("銀"), Sj("金"),
                                        Sj("角"), Sj("飛"), Sj("玉"), Sj("と"), Sj("杏"), Sj("圭"),
                                        Sj("全"), Sj("金"), Sj("馬"), Sj("龍")};
  return table;
}

bool StartsWith(const char* text, const std::string& word) {
  return scan::StartsWith(text, word);
}

// Sets `rest` and returns `value`.
int Take(const char* text, std::size_t bytes, int value, const char** rest) {
  // `rest` may be null when the caller wants only the value.
  if (rest) *rest = text + bytes;
  return value;
}

// The two bytes of a character at `text` as one number; 0 at the end of the
// text. Every word the recognisers take starts with a double-byte character,
// so one comparison of numbers stands for a comparison of strings.
unsigned CodeAt(const char* text) {
  // The terminator test comes first so that the second byte is read only when there is a first
  // one. The bytes 0x81 0xA3 of ▲ give 0x81A3.
  if (text[0] == '\0') return 0;
  return static_cast<unsigned>(static_cast<unsigned char>(text[0]) << 8) |
         static_cast<unsigned char>(text[1]);
}

unsigned CodeOf(const std::string& word) {
  return CodeAt(word.c_str());
}

// A table of one-character words and what each stands for, built once. The
// codes are kept in a small open hash, so that a character is found, or
// known to be none of the words, after a probe or two rather than after a
// walk through every word; no code is 0, which marks a free slot.
struct CodeTable {
  static constexpr unsigned kSlots = 64;  // well over twice the most words a table holds
  unsigned code[kSlots] = {};
  int value[kSlots] = {};
  static unsigned SlotOf(unsigned c) { return (c * 0x9E3779B1u) >> 26; }
  // A word already in the table keeps its first value.
  void Add(const std::string& word, int v) {
    const unsigned c = CodeOf(word);
    unsigned s = SlotOf(c);
    while (code[s] != 0 && code[s] != c) s = (s + 1) % kSlots;
    if (code[s] == c) return;
    code[s] = c;
    value[s] = v;
  }
  // The value of the first entry with this code, or 0.
  int Find(unsigned c) const {
    for (unsigned s = SlotOf(c); code[s] != 0; s = (s + 1) % kSlots)
      if (code[s] == c) return value[s];
    return 0;
  }
};

}  // namespace

const std::string& PieceName(int kind) {
  if (kind < 0 || kind > 15) return NoText();
  return PieceNameTable()[kind];
}

const std::string& MovePieceName(int kind) {
  // Move text spells these three kinds with two characters, while the diagram uses the
  // one-character names 杏, 圭 and 全, because its cells have room for one. ParsePieceName reads both
  // spellings.
  switch (kind) {
    case PromotedLance:
      return Sj("成香");
    case PromotedKnight:
      return Sj("成桂");
    case PromotedSilver:
      return Sj("成銀");
    default:
      return PieceName(kind);
  }
}

const std::string& FileDigit(int digit) {
  static const std::string table[10] = {Sj("０"), Sj("１"), Sj("２"), Sj("３"), Sj("４"),
                                        Sj("５"), Sj("６"), Sj("７"), Sj("８"), Sj("９")};
  if (digit < 0 || digit > 9) return NoText();
  return table[digit];
}

const std::string& RankNumeral(int n) {
  static const std::string table[11] = {Sj("零"), Sj("一"), Sj("二"), Sj("三"), Sj("四"), Sj("五"),
                                        Sj("六"), Sj("七"), Sj("八"), Sj("九"), Sj("十")};
  if (n < 0 || n > 10) return NoText();
  return table[n];
}

std::string SquareText(int d) {
  // The tens digit is the file and the units digit the rank, so 76 gives ７六. Hundreds are ignored.
  return FileDigit(d / 10 % 10) + RankNumeral(d % 10);
}

std::string HandCountText(int count) {
  // One piece gets no numeral. From 11 on the text is ten followed by the rest, so 18 gives 十 and
  // 八.
  if (count <= 1) return std::string();
  if (count <= 10) return RankNumeral(count);
  return RankNumeral(10) + RankNumeral(count - 10);
}

const std::string& SideMark(int markSet, Side side) {
  static const std::string black = Sj("▲");
  static const std::string whiteUp = Sj("△");
  static const std::string whiteDown = Sj("▽");
  static const std::string userBlack = kUserBlackMark;
  static const std::string userWhiteUp = kUserWhiteUpMark;
  static const std::string userWhiteDown = kUserWhiteDownMark;
  bool isBlack = side == Black;
  // Sets 3 and 4 are the user-defined counterparts of 1 and 2, which is why the TO2 writer adds 2
  // for private marks. Black's mark is the same within each pair. Set 0 gives empty text, meaning
  // no mark.
  switch (markSet) {
    case 1:
      return isBlack ? black : whiteUp;
    case 2:
      return isBlack ? black : whiteDown;
    case 3:
      return isBlack ? userBlack : userWhiteUp;
    case 4:
      return isBlack ? userBlack : userWhiteDown;
    default:
      return NoText();
  }
}

const std::string& EndWord(EndCode code) {
  switch (code) {
    case 0:
      return Sj("投了");
    case 1:
      return Sj("中断");
    case 4:
      return Sj("反則負け");
    case 5:
      return Sj("持将棋");
    case 6:
      return Sj("詰み");
    case 7:
      return Sj("千日手");
    case 9:
      return Sj("切れ負け");
    case 10:
      return Sj("入玉勝ち");
    default:
      return NoText();
  }
}

const std::string& HandicapName(int handicap) {
  // Full-width blanks pad the names to four characters, so they are part of the returned text.
  static const std::string table[9] = {Sj("平手　　"), Sj("香落ち　"), Sj("角落ち　"),
                                       Sj("飛車落ち"), Sj("飛香落ち"), Sj("二枚落ち"),
                                       Sj("四枚落ち"), Sj("六枚落ち"), Sj("その他　")};
  if (handicap < 0 || handicap > 8) return NoText();
  return table[handicap];
}

const char* HandicapEnglishName(int handicap) {
  static const char* const table[9] = {"Even     ", "Lance   ", "Bishop  ", "Rook    ", "Lance&Ro.",
                                       "2 pieces",  "4 pieces", "6 pieces", "Other   "};
  if (handicap < 0 || handicap > 8) return "";
  return table[handicap];
}

const std::string& SideWord(Side side, int handicap) {
  // A handicap above 0 changes the words for both sides: Black becomes 下 and White 上.
  if (handicap > 0) return side == Black ? Sj("下") : Sj("上");
  return side == Black ? Sj("先") : Sj("後");
}

const std::string& SameWord() {
  return Sj("同");
}
const std::string& SameSpaceWord() {
  return Sj("同　");
}
const std::string& DropWordText() {
  return Sj("打");
}
const std::string& PromoteWord() {
  return Sj("成");
}
const std::string& NoPromoteWord() {
  return Sj("不成");
}

int SideMarkLength(const char* text) {
  if (StartsWith(text, Sj("▲")) || StartsWith(text, Sj("△")) || StartsWith(text, Sj("▽")) ||
      scan::StartsWith(text, kUserBlackMark) || scan::StartsWith(text, kUserWhiteUpMark) ||
      scan::StartsWith(text, kUserWhiteDownMark))
    return 2;
  return 0;
}

int ParsePieceName(const char* text, const char** rest) {
  static const CodeTable single = [] {
    CodeTable t;
    // 王 and 竜 are second spellings, accepted on reading though PieceName writes 玉 and 龍.
    t.Add(Sj("王"), King);
    t.Add(Sj("竜"), Dragon);
    // Kind 0 is the blank; the first match wins, so 金 is always 5.
    for (int kind = 1; kind < 16; ++kind) t.Add(PieceName(kind), kind);
    return t;
  }();
  // Kept apart from `single` because the same characters without 成 before them name the unpromoted
  // pieces.
  static const CodeTable promoted = [] {
    CodeTable t;
    t.Add(Sj("香"), PromotedLance);
    t.Add(Sj("桂"), PromotedKnight);
    t.Add(Sj("銀"), PromotedSilver);
    return t;
  }();
  static const unsigned promote = CodeOf(Sj("成"));
  if (rest) *rest = text;
  unsigned c = CodeAt(text);
  if (c == 0) return 0;
  if (c == promote) {
    // The character after 成 decides. 成香 is taken whole as four bytes, but 成 before anything else,
    // or at the end of the text, gives 0 and consumes nothing, so the caller can still read it as
    // PromoteWord.
    int kind = promoted.Find(CodeAt(text + 2));
    return kind != 0 ? Take(text, 4, kind, rest) : 0;
  }
  int kind = single.Find(c);
  return kind != 0 ? Take(text, 2, kind, rest) : 0;
}

int ParseRankNumeral(const char* text, const char** rest) {
  static const CodeTable table = [] {
    CodeTable t;
    // Starts at 1 because 0 is the result for no match; 零 is therefore not read as a rank.
    for (int n = 1; n <= 10; ++n) t.Add(RankNumeral(n), n);
    // Look-alikes found in hand-typed records.
    t.Add(Sj("ニ"), 2);
    t.Add(Sj("ー"), 1);
    t.Add(Sj("－"), 1);
    return t;
  }();
  if (rest) *rest = text;
  int n = table.Find(CodeAt(text));
  return n != 0 ? Take(text, 2, n, rest) : 0;
}

int ParseFileDigit(const char* text, const char** rest) {
  static const CodeTable table = [] {
    CodeTable t;
    // Only the full-width digits １ to ９ are entered, so an ASCII digit or ０ gives 0.
    for (int d = 1; d <= 9; ++d) t.Add(FileDigit(d), d);
    return t;
  }();
  if (rest) *rest = text;
  int d = table.Find(CodeAt(text));
  return d != 0 ? Take(text, 2, d, rest) : 0;
}

int ParseEndWord(const char* text, const char** rest) {
  // The first characters of the words below; any other text is no end word.
  static const CodeTable first = [] {
    CodeTable t;
    for (const std::string* word :
         {&Sj("投"), &Sj("中"), &Sj("封"), &Sj("持"), &Sj("詰"), &Sj("千"), &Sj("切"), &Sj("ま")})
      t.Add(*word, 1);
    return t;
  }();
  if (rest) *rest = text;
  if (first.Find(CodeAt(text)) == 0) return -1;
  if (StartsWith(text, Sj("投了"))) return Take(text, 4, Resign, rest);
  if (StartsWith(text, Sj("投　了"))) return Take(text, 6, Resign, rest);
  if (StartsWith(text, Sj("中断"))) return Take(text, 4, Suspend, rest);
  if (StartsWith(text, Sj("封じ手"))) return Take(text, 6, Suspend, rest);
  if (StartsWith(text, Sj("持将棋"))) return Take(text, 6, Impasse, rest);
  if (StartsWith(text, Sj("詰"))) {
    std::size_t bytes = StartsWith(text, Sj("詰み")) ? 4 : 2;
    return Take(text, bytes, Mated, rest);
  }
  if (StartsWith(text, Sj("千日手"))) return Take(text, 6, Repetition, rest);
  if (StartsWith(text, Sj("切れ負け"))) return Take(text, 8, TimeLoss, rest);
  if (StartsWith(text, Sj("まで"))) {
    const char* tail = text + 4;
    std::size_t end = std::strlen(text);
    // The words are searched character by character so a trail byte is never
    // taken for the start of a word.
    auto contains = [tail](const std::string& word) {
      for (const char* p = tail; *p;) {
        if (StartsWith(p, word)) return true;
        p += (IsLeadByte(static_cast<unsigned char>(*p)) && p[1]) ? 2 : 1;
      }
      return false;
    };
    int code = -1;
    if (contains(Sj("勝ち")))
      code = Resign;
    else if (contains(Sj("持将棋")))
      code = Impasse;
    else if (contains(Sj("詰")))
      code = Mated;
    else if (contains(Sj("千日手")))
      code = Repetition;
    else if (contains(Sj("中断")))
      code = Suspend;  // how KI2 records of other programs end a suspended game
    if (code >= 0) return Take(text, end, code, rest);
  }
  return -1;
}

int ParseForeignEndWord(const char* text) {
  if (scan::StartsWith(text, "Time-up")) return TimeLoss;
  for (const std::string* word :
       {&Sj("反則勝ち"), &Sj("反則負け"), &Sj("入玉勝ち"), &Sj("宣言勝ち")})
    if (StartsWith(text, *word)) return NoEndCode;
  return -1;
}

}  // namespace tovu
