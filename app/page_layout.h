// The printed page as arithmetic: the geometry in hundredths of an inch
// from the print font's metrics and the margins, and the page template of
// the board or the record expanded into positioned texts and lines. The
// printer and the preview only draw the items; nothing here paints.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/game.h"
#include "platform/date_time.h"

namespace tovu {

enum PrintKind : int { PrintBoard = 0, PrintRecord = 1 };

// The print font's metrics in page units (0.01 inch).
struct PageFontMetrics {
  int averageCharWidth = 0;
  int height = 0;
  int externalLeading = 0;
};

struct PageGeometry {
  int W = 0;   // full-width character
  int H = 0;   // character height
  int L = 0;   // line step
  int X = 0;   // left margin
  int Y0 = 0;  // top of the first line
  int X0 = 0;  // left edge of the board diagram
  int cellWidth = 0;
  int cellHeight = 0;
};

// `pageOffset` is 0 on paper and 20 in the preview.
PageGeometry ComputePageGeometry(const PageFontMetrics& font, const Settings& settings,
                                 int pageOffset);

// One thing drawn on the page. Text has its top-left corner at (x, y);
// rotated text is turned by 180 degrees about that corner, so it runs to
// the left and upwards. A line goes from (x, y) to (x2, y2).
struct PageItem {
  enum Kind { Text, Line };
  Kind kind = Text;
  int x = 0;
  int y = 0;
  int x2 = 0;
  int y2 = 0;
  std::string text;  // CP932
  int weight = -1;   // -1 the print font's own; 0 normal; 700 bold
  bool rotated = false;
  bool thick = false;  // the 2-unit pen of the diagram's outer lines
};

// The width in page units of a CP932 text in the print font.
using PageTextWidth = std::function<int(const std::string&)>;

// The page of `kind` for the position on display, walked from its template.
std::vector<PageItem> LayoutPage(const Game& game, PrintKind kind, const PageGeometry& g,
                                 const DateAndTime& dateTime, const PageTextWidth& width);
// The same walked from `tpl` (the window's language may spell the default
// template in its own words).
std::vector<PageItem> LayoutPage(const Game& game, const std::string& tpl, const PageGeometry& g,
                                 const DateAndTime& dateTime, const PageTextWidth& width);
// The settings' template of `kind` (印刷盤面書式 or 印刷棋譜書式).
const std::string& PrintTemplate(const Settings& settings, PrintKind kind);

// The listing of the record (%k) as its lines, header to closing line.
std::vector<std::string> RecordListingLines(const Game& game);
// The closing line: "まで85手で先手の勝ち", or empty.
std::string ClosingLine(const GameRecord& record);
// The text of a move code of the board template (a A l L p P).
std::string PageMoveText(const Game& game, char code);

}  // namespace tovu
