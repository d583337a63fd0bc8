/*
 * Renders a start position as text for the record writers, with White's hand above the board and
 * Black's below it. AppendStartDiagram sets the order of the lines, calling HandLine twice and
 * DiagramRow for each rank, and adds the line ends itself because both helpers return bare text.
 */
#include "formats/start_diagram.h"

#include "formats/vocabulary.h"
#include "model/text.h"

namespace tovu {

std::string HandLine(const Position& pos, Side side, int handicap) {
  const HandCounts count = CountHand(pos, side);
  std::string line = SideWord(side, handicap) + Sj("手の持駒：");
  // The hand is listed in this order whatever the order of the kind codes.
  static constexpr int order[] = {Rook, Bishop, Gold, Silver, Knight, Lance, Pawn};
  bool any = false;
  for (int kind : order) {
    if (count[kind] == 0) continue;
    any = true;
    line += PieceName(kind);
    // A single piece adds no numeral here, so two golds give 金二 but one rook gives just 飛.
    line += HandCountText(count[kind]);
    line += Sj("　");
  }
  if (!any) line += Sj("なし");
  return line;
}

std::string DiagramRow(const Position& pos, int rank) {
  std::string row = "|";
  for (int file = 9; file >= 1; --file) {
    PieceCode p = pos.cells[file * 10 + rank];
    if (p == 0 || p == Offboard) {
      row += Sj(" ・");
    } else {
      // One byte for the side and two for the name make each cell three bytes, as wide as the
      // empty " ・", which keeps the pieces under the file digits of the heading.
      row += SideOf(p) == Black ? ' ' : 'v';
      row += PieceName(KindOf(p));
    }
  }
  row += '|';
  row += RankNumeral(rank);
  return row;
}

void AppendStartDiagram(const StartPosition& start, int handicap, std::string& out,
                        std::string_view eol) {
  static const char border[] = "+---------------------------+";
  out += HandLine(start.pos, White, handicap);
  out += eol;
  out += Sj("  ９ ８ ７ ６ ５ ４ ３ ２ １");
  out += eol;
  out += border;
  out += eol;
  for (int rank = 1; rank <= 9; ++rank) {
    out += DiagramRow(start.pos, rank);
    out += eol;
  }
  out += border;
  out += eol;
  out += HandLine(start.pos, Black, handicap);
  out += eol;
  // Only the unusual first mover is written: Black in a handicap game, White
  // in an even one.
  if (handicap > 0 && start.sideToMove == Black) {
    out += Sj("下手番");
    out += eol;
  }
  if (handicap == 0 && start.sideToMove == White) {
    out += Sj("後手番");
    out += eol;
  }
}

}  // namespace tovu
