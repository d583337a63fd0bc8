#include "app/page_layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "formats/english.h"
#include "formats/export_template.h"
#include "formats/move_text.h"
#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {
namespace {

bool IsEnd(const MoveEntry& e) {
  return e.to <= 10;
}

// Page positions are summed in 64 bits (a page of a thousand listings of a
// long record is still summed right) and given to the items within int.
using Units = std::int64_t;

int PageInt(Units v) {
  return static_cast<int>(std::clamp<Units>(v, INT_MIN, INT_MAX));
}

// Millimetres in page units, truncated as the printed page always had them.
Units Millimetres(int mm) {
  return static_cast<Units>(static_cast<double>(mm) * 100 / 25.4);
}

// The mark set of %A, %L and %P.
int MarkedSet(const Game& game) {
  const bool user =
      game.settings.privateCharPrint != 0 || game.view.mode == ViewMode::PlayingLifted;
  const bool down = MarksWhiteDown(game.settings.moveStyle);
  return user ? (down ? 4 : 3) : (down ? 2 : 1);
}

// Splits a comment into its lines; `closed` says whether the last one ended
// with a line break.
std::vector<std::pair<std::string, bool>> CommentLines(const std::string& text) {
  std::vector<std::pair<std::string, bool>> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') continue;
    if (text[i] == '\n') {
      lines.emplace_back(line, true);
      line.clear();
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.emplace_back(line, false);
  return lines;
}

std::string HandText(int kind, int count) {
  std::string t = PieceName(kind);
  if (count >= 2 && count <= 10) t += RankNumeral(count);
  if (count > 10) t += RankNumeral(10) + RankNumeral(count - 10);
  return t;
}

std::string StandLabel(const Game& game, Side side) {
  const bool user = game.settings.privateCharPrint != 0;
  const std::string& name = side == Black ? game.record.blackName : game.record.whiteName;
  if (user) return std::string(side == Black ? kUserBlackMark : kUserWhiteUpMark) + name;
  return (side == Black ? Sj("▲") : Sj("△")) + name;
}

bool English(const Game& game) {
  return game.view.notation == MoveNotation::English;
}

// The rank beside the diagram: 一..九, or a..i in English notation.
std::string RankLabel(const Game& game, int rank) {
  if (English(game)) return std::string(1, static_cast<char>('a' + rank - 1));
  return RankNumeral(rank);
}

class PageBuilder {
 public:
  PageBuilder(const Game& game, const PageGeometry& g, const DateAndTime& dt,
              const PageTextWidth& width)
      : game_(game), g_(g), dt_(dt), width_(width), x_(g.X), y_(g.Y0) {}

  std::vector<PageItem> Build(const std::string& tpl) {
    std::string pending;
    for (std::size_t i = 0; i < tpl.size(); ++i) {
      if (tpl[i] != '%') {
        pending += tpl[i];
        continue;
      }
      Draw(pending);
      pending.clear();
      if (++i >= tpl.size()) break;
      if (tpl[i] == '"') {
        // A file named in quotes means nothing on paper: the name is passed over.
        const std::size_t close = tpl.find('"', i + 1);
        i = close == std::string::npos ? tpl.size() : close;
        continue;
      }
      if (!Code(tpl[i])) i = PassOverCode(tpl, i);
    }
    Draw(pending);
    return std::move(items_);
  }

 private:
  void Text(Units x, Units y, const std::string& text, int weight = -1, bool rotated = false) {
    if (text.empty()) return;
    PageItem item;
    item.x = PageInt(x);
    item.y = PageInt(y);
    item.text = text;
    item.weight = weight;
    item.rotated = rotated;
    items_.push_back(std::move(item));
  }
  void LineItem(Units x, Units y, Units x2, Units y2, bool thick) {
    PageItem item;
    item.kind = PageItem::Line;
    item.x = PageInt(x);
    item.y = PageInt(y);
    item.x2 = PageInt(x2);
    item.y2 = PageInt(y2);
    item.thick = thick;
    items_.push_back(std::move(item));
  }
  // Text at the current point, which it advances.
  void Draw(const std::string& text) {
    if (text.empty()) return;
    Text(x_, y_, text);
    x_ += width_(text);
  }
  void NewLine() {
    y_ += g_.L;
    x_ = g_.X;
  }

  // False for a code that stands for nothing.
  bool Code(char code) {
    const GameRecord& r = game_.record;
    const int m = game_.board.plyCount;
    switch (code) {
      case 'c':
      case 'C':
        NewLine();
        break;
      case 'd':
      case 'D':
        Diagram(y_ + g_.H + 7);
        y_ += 10 * Units{g_.H} + 55;
        x_ = g_.X;
        break;
      case 'k':
      case 'K':
        for (const std::string& line : RecordListingLines(game_)) {
          Draw(line);
          NewLine();
        }
        break;
      case 'n':
      case 'N':
        Draw(std::to_string(m));
        break;
      case 'a':
      case 'A':
      case 'l':
      case 'L':
      case 'p':
      case 'P':
        Draw(PageMoveText(game_, code));
        break;
      case 'b':
      case 'B':
        Draw(r.blackName);
        break;
      case 'w':
      case 'W':
        Draw(r.whiteName);
        break;
      case 'f':
        Draw(r.recordName);
        break;
      case 'F':
        Draw(game_.settings.recordFolder + r.recordName);
        break;
      case 'e':
      case 'E':
        Draw(English(game_) ? WithEnglishWeekday(r.endTime) : r.endTime);
        break;
      case 'g':
      case 'G':
        Draw(English(game_) ? WithEnglishWeekday(r.startTime) : r.startTime);
        break;
      case 'i':
      case 'I':
        Draw(r.event);
        break;
      case 'm':
      case 'M':
      case 'u':
      case 'U':
        Draw(r.title);
        break;
      case 's':
      case 'S':
        Draw(r.opening);
        break;
      case 't':
      case 'T':
        Draw(dt_.time);
        break;
      case 'y':
      case 'Y':
        // The weekday is a word: an English page names it in English.
        Draw(English(game_) ? WithEnglishWeekday(dt_.date) : dt_.date);
        break;
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
        Draw(r.userValue[code - '1']);
        break;
      case '*':
        if (const std::string* c = r.CommentOf(m)) {
          for (const auto& [line, closed] : CommentLines(*c)) {
            Draw(line);
            if (closed) NewLine();
          }
        }
        break;
      case '%':
        Draw("%");
        break;
      default:
        return false;
    }
    return true;
  }

  void Diagram(Units T) {
    const Units cw = g_.cellWidth;
    const Units ch = g_.cellHeight;
    const Units W = g_.W;
    const Units H = g_.H;
    const Units X0 = g_.X0;
    const bool rotated = game_.view.rotated;
    const Side bottom = rotated ? White : Black;
    for (int k = 0; k < 9; ++k)
      Text(X0 + 2 + k * cw + W / 4, T - H - 2, std::to_string(rotated ? k + 1 : 9 - k));
    const Position& pos = game_.board.slot[0];
    const int m = game_.board.plyCount;
    int destination = -1;
    if (m > 0 && game_.settings.lastMoveMark != LastMoveUnmarked && !IsEnd(game_.record.entries[m]))
      destination = game_.record.entries[m].to & 0x7F;
    for (int f = 1; f <= 9; ++f) {
      for (int rank = 1; rank <= 9; ++rank) {
        const PieceCode p = pos.cells[f * 10 + rank];
        if (p == 0) continue;
        const int weight = f * 10 + rank == destination ? 700 : 0;
        const int df = rotated ? 10 - f : f;
        const int dr = rotated ? 10 - rank : rank;
        const std::string& name = PieceName(p & 0x0F);
        if (SideOf(p) == bottom)
          Text(X0 + 2 + (9 - df) * cw, T + 3 + (dr - 1) * ch, name, weight);
        else
          Text(X0 - 2 + (10 - df) * cw, T - 2 + dr * ch, name, weight, true);
      }
    }
    for (int i = 0; i <= 9; ++i) {
      const bool outer = i == 0 || i == 9;
      LineItem(X0, T + i * ch, X0 + 9 * cw, T + i * ch, outer);
      LineItem(X0 + i * cw, T, X0 + i * cw, T + 9 * ch, outer);
    }
    for (int row = 1; row <= 9; ++row)
      Text(X0 + 9 * cw + 3, T + 1 + (row - 1) * ch, RankLabel(game_, rotated ? 10 - row : row));
    // The near stand, upright.
    const Units sx = X0 + 10 * W + 53;
    Text(sx, T + H + 8, StandLabel(game_, bottom));
    const HandCounts near = CountHand(pos, bottom);
    int row = 3;
    for (int kind = 7; kind >= 1; --kind) {
      if (near[kind] == 0) continue;
      Text(sx, T + 3 + (row - 1) * ch, HandText(kind, near[kind]));
      ++row;
    }
    if (row == 3 && English(game_)) {
      Text(sx, T + 3 + 2 * ch, "None");
    } else if (row == 3) {
      Text(sx, T + 3 + 2 * ch, Sj("な"));
      Text(sx, T + 3 + 3 * ch, Sj("し"));
    }
    // The far stand, turned to face the other player.
    const Side top = OtherSide(bottom);
    const Units fx = X0 - 5;
    Text(fx, T + 8 * H + 36, StandLabel(game_, top), -1, true);
    const HandCounts far = CountHand(pos, top);
    row = 7;
    for (int kind = 7; kind >= 1; --kind) {
      if (far[kind] == 0) continue;
      Text(fx, T - 2 + row * ch, HandText(kind, far[kind]), -1, true);
      --row;
    }
    if (row == 7 && English(game_)) {
      Text(fx, T - 2 + 7 * ch, "None", -1, true);
    } else if (row == 7) {
      Text(fx, T - 2 + 7 * ch, Sj("な"), -1, true);
      Text(fx, T - 2 + 6 * ch, Sj("し"), -1, true);
    }
  }

  const Game& game_;
  const PageGeometry& g_;
  const DateAndTime& dt_;
  const PageTextWidth& width_;
  Units x_;
  Units y_;
  std::vector<PageItem> items_;
};

}  // namespace

PageGeometry ComputePageGeometry(const PageFontMetrics& font, const Settings& s, int pageOffset) {
  // In 64 bits: a product of settings that hold any int still fits.
  const Units W = 2 * Units{font.averageCharWidth};
  const Units H = font.height;
  const Units X = Millimetres(s.printLeftMargin);
  PageGeometry g;
  g.W = PageInt(W);
  g.H = PageInt(H);
  g.L = PageInt(H + font.externalLeading + Units{s.printLineSpacing} * 100 / 254);
  g.X = PageInt(X);
  g.Y0 = PageInt(pageOffset + Millimetres(s.printTopMargin));
  g.X0 = PageInt(X + 3 * (W + 5));
  g.cellWidth = PageInt(W + 5);
  g.cellHeight = PageInt(H + 5);
  return g;
}

std::string PageMoveText(const Game& game, char code) {
  const GameRecord& r = game.record;
  const int m = game.board.plyCount;
  const int style = game.settings.moveStyle;
  if (code == 'p' || code == 'P') {
    if (m < 2) return "";
    const int marks = code == 'P' ? MarkedSet(game) : 0;
    if (English(game)) return MarkedEnglishMoveText(r, m - 1, marks, 0);
    if (style > MoriWhiteDown) return To2MoveText(r, m - 1, StandAlone, marks, 0);
    return TovMoveText(r, m - 1, marks, 0, true);
  }
  if (m == 0) return "";
  const int marks = code == 'A' || code == 'L' ? MarkedSet(game) : 0;
  if (English(game)) return MarkedEnglishMoveText(r, m, marks, 0);
  if (style <= 1) return TovMoveText(r, m, marks, 0);
  return To2MoveText(r, m, code == 'L' ? StandAlone : Caption, marks, 0);
}

std::string ClosingLine(const GameRecord& r) {
  const int n = r.recordLength;
  if (n == 0 || !IsEnd(r.entries[n])) return "";
  const int code = r.entries[n].to;
  if (code == Suspend) return "";
  std::string text = Sj("まで") + std::to_string(n - 1) + Sj("手で");
  if (code == Resign) {
    if (n < 2) return text;
    const bool black = (r.entries[n - 1].piece & BlackBit) != 0;
    const bool handicap = r.handicap != 0;
    if (black)
      text += handicap ? Sj("下") : Sj("先");
    else
      text += handicap ? Sj("上") : Sj("後");
    text += Sj("手の勝ち");
  } else if (code == Mated || code == Repetition || code == Impasse) {
    text += EndWord(static_cast<EndCode>(code));
  }
  return text;
}

std::vector<std::string> RecordListingLines(const Game& game) {
  const GameRecord& r = game.record;
  const Settings& s = game.settings;
  std::vector<std::string> lines;
  auto header = [&](const std::string& label, const std::string& value) {
    if (!value.empty()) lines.push_back(label + value);
  };
  // The weekday of a date is a word: English names it in English.
  const bool english = game.view.notation == MoveNotation::English;
  header(Sj("開始日時："), english ? WithEnglishWeekday(r.startTime) : r.startTime);
  header(Sj("終了日時："), english ? WithEnglishWeekday(r.endTime) : r.endTime);
  header(Sj("表題："), r.title);
  header(Sj("棋戦："), r.event);
  header(Sj("戦型："), r.opening);
  for (int k = 0; k < UserFieldCount; ++k)
    if (!s.userFieldNames[k].empty() && !r.userValue[k].empty())
      lines.push_back(s.userFieldNames[k] + Sj("：") + r.userValue[k]);
  const bool handicap = r.handicap != 0;
  if (handicap) lines.push_back(Sj("手合割：") + HandicapName(r.handicap));
  header(handicap ? Sj("下手：") : Sj("先手："), r.blackName);
  header(handicap ? Sj("上手：") : Sj("後手："), r.whiteName);
  lines.emplace_back();
  auto comment = [&](int n) {
    if (s.printComments == 0) return false;
    const std::string* c = r.CommentOf(n);
    if (!c) return false;
    for (const auto& piece : CommentLines(*c)) lines.push_back(piece.first);
    return true;
  };
  comment(0);
  const bool den = s.to2Style < 4 && s.ruleCheck != 0;
  int marks = s.to2Style == 2 || s.to2Style == 4 ? 1 : 2;
  if (s.privateCharPrint != 0) marks += 2;
  const int columns = s.printColumns > 0 ? s.printColumns : 1;
  std::string line;
  int inLine = 0;
  for (int n = 1; n <= r.recordLength; ++n) {
    if (IsEnd(r.entries[n])) break;
    const std::size_t start = static_cast<std::size_t>(inLine) * 12;
    while (line.size() < start) line += Sj("　");
    if (English(game))
      line += MarkedEnglishMoveText(r, n, marks, 0);
    else
      line += den ? To2MoveText(r, n, InRecord, marks, 0) : TovMoveText(r, n, marks, 0);
    ++inLine;
    if (inLine >= columns || n == r.recordLength) {
      lines.push_back(line);
      line.clear();
      inLine = 0;
    }
    if (s.printComments != 0 && r.CommentOf(n)) {
      if (inLine > 0) lines.push_back(line);
      line.clear();
      inLine = 0;
      comment(n);
    }
  }
  if (inLine > 0) lines.push_back(line);
  lines.emplace_back();
  lines.push_back(ClosingLine(r));
  return lines;
}

const std::string& PrintTemplate(const Settings& settings, PrintKind kind) {
  return kind == PrintRecord ? settings.printRecordTemplate : settings.printBoardTemplate;
}

std::vector<PageItem> LayoutPage(const Game& game, const std::string& tpl, const PageGeometry& g,
                                 const DateAndTime& dateTime, const PageTextWidth& width) {
  return PageBuilder(game, g, dateTime, width).Build(tpl);
}

std::vector<PageItem> LayoutPage(const Game& game, PrintKind kind, const PageGeometry& g,
                                 const DateAndTime& dateTime, const PageTextWidth& width) {
  return LayoutPage(game, PrintTemplate(game.settings, kind), g, dateTime, width);
}

}  // namespace tovu
