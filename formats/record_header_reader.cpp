// The header, setup, name and hand lines of a text record.
#include <cstring>

#include "formats/line_scan.h"
#include "formats/record_reader.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {

namespace {
using scan::StartsWith;

constexpr std::size_t ValueBytes = 100;
constexpr std::size_t PlayerNameBytes = NameBytes - 1;

// Handicap names other programs write that our table lacks: the cells of
// the even setup each empties (zero-terminated).
const unsigned char* FindNamedSetup(const char* name) {
  static constexpr unsigned char rightLance[] = {91, 0};
  static constexpr unsigned char eightPieces[] = {22, 82, 11, 91, 21, 81, 31, 71, 0};
  static constexpr unsigned char tenPieces[] = {22, 82, 11, 91, 21, 81, 31, 71, 41, 61, 0};
  if (StartsWith(name, Sj("右香落ち"))) return rightLance;
  if (StartsWith(name, Sj("八枚落ち"))) return eightPieces;
  if (StartsWith(name, Sj("十枚落ち"))) return tenPieces;
  return nullptr;
}

void AddToHand(Position& pos, PieceCode piece) {
  if (pos.handEnd >= CellCount) return;  // the list holds every piece of a set
  pos.cells[pos.handEnd] = piece;
  pos.idAt[pos.handEnd] = 0;
  ++pos.handEnd;
}

int CharBytes(const char* p) {
  return IsLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0' ? 2 : 1;
}
}  // namespace

bool RecordReader::ParseHeaderLine(const char* line) {
  // Every fixed key is Japanese or a "#" line: move lines pass at once.
  if ((IsLeadByte(static_cast<unsigned char>(line[0])) || line[0] == '#') &&
      ParseFixedHeaderLine(line))
    return Recognised();
  if (!userFieldStarts_[static_cast<unsigned char>(line[0])]) return false;
  const std::string& colon = Sj("：");
  for (int k = 0; k < UserFieldCount; ++k) {
    const std::string& name = game_.settings.userFieldNames[k];
    if (name.empty() || !StartsWith(line, name) || !StartsWith(line + name.size(), colon)) continue;
    game_.record.userValue[k] =
        notes_.headerCut.Take(line + name.size() + colon.size(), ValueBytes, name);
    return Recognised();
  }
  return false;
}

bool RecordReader::ParseFixedHeaderLine(const char* line) {
  GameRecord& r = game_.record;
  const std::string& start = Sj("開始日時");
  const std::string& end = Sj("終了日時");
  struct Key {
    const std::string& word;
    std::string* field;
    const std::string& label;  // the field's name in the cut warning
  };
  const Key keys[] = {
      {Sj("対局日："), &r.startTime, start},       {Sj("開始日時："), &r.startTime, start},
      {Sj("# 対  局  日："), &r.startTime, start}, {Sj("# 開始時刻  ："), nullptr, start},
      {Sj("終了日時："), &r.endTime, end},         {Sj("棋戦："), &r.event, Sj("棋戦")},
      {Sj("戦型："), &r.opening, Sj("戦型")},      {Sj("表題："), &r.title, Sj("表題")},
  };
  for (const Key& k : keys) {
    if (!StartsWith(line, k.word)) continue;
    const char* rest = line + k.word.size();
    if (k.field != nullptr) {
      *k.field = notes_.headerCut.Take(rest, ValueBytes, k.label);
    } else if (r.startTime.size() < ValueBytes) {
      // The time is appended to the date, and only when the whole still fits.
      r.startTime += ' ';
      std::string value = notes_.headerCut.Take(rest, ValueBytes, k.label);
      if (r.startTime.size() + value.size() < ValueBytes + 1)
        r.startTime += value;
      else
        notes_.headerCut.Note(k.label, ValueBytes);
    } else if (*rest != '\0') {
      notes_.headerCut.Note(k.label, ValueBytes);
    }
    return true;
  }
  return false;
}

bool RecordReader::ParseSetupLine(const char* line) {
  if (!IsLeadByte(static_cast<unsigned char>(line[0]))) return false;  // every key is Japanese
  const std::string& key = Sj("手合割：");
  if (StartsWith(line, key)) {
    const char* name = line + key.size();
    handicap_ = OtherHandicap;
    namedSetup_ = nullptr;
    for (int h = Even; h <= SixPieceHandicap; ++h) {
      if (std::strlen(name) >= 4 && std::strncmp(name, HandicapName(h).c_str(), 4) == 0) {
        handicap_ = h;
        break;
      }
    }
    if (handicap_ == OtherHandicap) namedSetup_ = FindNamedSetup(name);
    if (handicap_ > Even) side_ = White;
    return Recognised();
  }
  // These set their flag and still go on through the later steps.
  if (StartsWith(line, Sj("後手番")) || StartsWith(line, Sj("上手番"))) {
    side_ = White;
    sideLineSeen_ = true;
    Recognised();
  } else if (StartsWith(line, Sj("先手番")) || StartsWith(line, Sj("下手番"))) {
    side_ = Black;
    sideLineSeen_ = true;
    Recognised();
  } else if (StartsWith(line, Sj("盤面回転"))) {
    rotated_ = true;
    Recognised();
  }
  return false;
}

bool RecordReader::ParseNameOrHandLine(const char* line) {
  if (!IsLeadByte(static_cast<unsigned char>(line[0]))) return false;  // every key is Japanese
  GameRecord& r = game_.record;
  struct Key {
    const std::string& word;
    int what;  // 0 Black's name, 1 White's name, 2 Black's hand, 3 White's hand
  };
  const Key keys[] = {
      {Sj("先手："), 0},       {Sj("下手："), 0},       {Sj("後手："), 1},
      {Sj("上手："), 1},       {Sj("先手の持駒："), 2}, {Sj("下手の持駒："), 2},
      {Sj("先手持駒："), 2},   {Sj("下手持駒："), 2},   {Sj("持駒："), 2},
      {Sj("後手の持駒："), 3}, {Sj("上手の持駒："), 3}, {Sj("後手持駒："), 3},
      {Sj("上手持駒："), 3},
  };
  for (const Key& k : keys) {
    if (!StartsWith(line, k.word)) continue;
    const char* rest = line + k.word.size();
    switch (k.what) {
      case 0:
      case 1:
        // Named in the warning as the line names the player (先手, 下手, ...).
        (k.what == 0 ? r.blackName : r.whiteName) = notes_.namesCut.Take(
            rest, PlayerNameBytes, std::string(k.word, 0, k.word.size() - Sj("：").size()));
        break;
      case 2:
        ParseHandList(rest, Black);
        break;
      default:
        ParseHandList(rest, White);
        whiteHand_ = true;
        break;
    }
    return Recognised();
  }
  const std::string& moves = Sj("手数＝");
  if (StartsWith(line, moves)) {
    std::string value = CutToBytes(line + moves.size(), 199);
    int n = 0;
    // A side-to-move line says it outright; the parity only guesses.
    if (!sideLineSeen_ && scan::ScanInt(value.c_str(), 0, n) != nullptr) {
      bool even = n % 2 == 0;
      if (handicap_ > Even) even = !even;
      side_ = even ? Black : White;
    }
    return Recognised();
  }
  return false;
}

void RecordReader::ParseHandList(const char* text, Side side) {
  // Once the start position is fixed a hand line would change the game's board.
  if (startFixed_ || StartsWith(text, Sj("なし"))) return;
  Position& pos = game_.board.slot[0];
  const std::string& fullSpace = Sj("　");
  const std::string& ten = Sj("十");
  const char* p = text;
  while (*p != '\0' && *p != '\n' && *p != '\r') {
    if (*p == ' ' || *p == ',') {
      ++p;
      continue;
    }
    if (StartsWith(p, fullSpace)) {
      p += fullSpace.size();
      continue;
    }
    const char* rest = p;
    int kind = ParsePieceName(p, &rest);
    if (kind >= King) break;
    if (kind == Empty) {
      p += CharBytes(p);
      continue;
    }
    p = rest;
    int count = ParseRankNumeral(p, &rest);
    if (count == 0) {
      count = 1;
    } else if (StartsWith(p, ten)) {
      // 十 and the character after it, numeral or not.
      p += ten.size();
      count = 10 + ParseRankNumeral(p);
      if (*p != '\0') p += CharBytes(p);
    } else {
      p = rest;
    }
    for (int i = 0; i < count; ++i) AddToHand(pos, static_cast<PieceCode>(kind | side));
  }
}

}  // namespace tovu
