#include "formats/csa_setup.h"

#include "formats/csa_reader.h"

namespace tovu {
namespace {

int HandIndex(Side side) {
  return side == Black ? 0 : 1;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// How many pieces of each base kind one set holds (kings apart).
constexpr int kSetCount[8] = {0, 18, 4, 4, 4, 4, 2, 2};

// The four-byte items of a piece list ("<file><rank><piece>", blanks at the
// end dropped), each given to `take(cell, piece)`. False when the list is not
// whole items, a square is not two digits, or `take` refuses an item.
template <typename Take>
bool ForEachPieceItem(std::string_view items, Take take) {
  while (!items.empty() && items.back() == ' ') items.remove_suffix(1);
  if (items.size() % 4 != 0) return false;
  for (std::size_t i = 0; i < items.size(); i += 4) {
    std::string_view item = items.substr(i, 4);
    if (!IsDigit(item[0]) || !IsDigit(item[1])) return false;
    if (!take((item[0] - '0') * 10 + (item[1] - '0'), item.substr(2, 2))) return false;
  }
  return true;
}

}  // namespace

void CsaSetup::Begin(bool even) {
  // The first position line decides what the others add to: "PI" starts from
  // the even setup, rows and piece lines from an empty board.
  if (given_) return;
  given_ = true;
  for (int c = 0; c < 100; ++c) board_[c] = even && IsSquare(c) ? InitialCells[c] : 0;
}

bool CsaSetup::ReadLine(std::string_view line) {
  if (line.size() < 2) return false;
  char second = line[1];
  if (second == 'I') {
    bool first = !given_;
    Begin(true);
    // "PI" after other position lines restarts from the even setup.
    if (!first)
      for (int c = 11; c <= 99; ++c) board_[c] = IsSquare(c) ? InitialCells[c] : 0;
    return ReadRemovals(line.substr(2));
  }
  if (second >= '1' && second <= '9') {
    Begin(false);
    return ReadRow(second - '0', line.substr(2));
  }
  if (second == '+' || second == '-') {
    Begin(false);
    return ReadPieces(second == '+' ? Black : White, line.substr(2));
  }
  return false;
}

bool CsaSetup::ReadRemovals(std::string_view items) {
  return ForEachPieceItem(items, [this](int cell, std::string_view piece) {
    int kind = CsaPieceKind(piece);
    if (!IsSquare(cell) || kind == 0) return false;
    if (board_[cell] != 0 && KindOf(board_[cell]) == kind) board_[cell] = 0;
    return true;
  });
}

bool CsaSetup::ReadRow(int rank, std::string_view cells) {
  // Cells are "+FU", "-FU" or "*" for an empty square; writers pad them to
  // three columns or not at all, so blanks between cells are passed over.
  // What follows the ninth cell is ignored, and a row cut short is empty
  // for the rest.
  std::size_t i = 0;
  for (int file = 9; file >= 1; --file) {
    while (i < cells.size() && cells[i] == ' ') ++i;
    int cell = file * 10 + rank;
    if (i >= cells.size()) {
      board_[cell] = 0;
    } else if (cells[i] == '*') {
      board_[cell] = 0;
      ++i;
    } else if ((cells[i] == '+' || cells[i] == '-') && i + 3 <= cells.size()) {
      int kind = CsaPieceKind(cells.substr(i + 1, 2));
      if (kind == 0) return false;
      board_[cell] = static_cast<PieceCode>(kind | (cells[i] == '+' ? BlackBit : 0));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

bool CsaSetup::ReadPieces(Side side, std::string_view items) {
  return ForEachPieceItem(items, [this, side](int cell, std::string_view piece) {
    if (cell == 0 && piece == "AL") {
      GiveRestTo(side);
      return true;
    }
    int kind = CsaPieceKind(piece);
    if (kind == 0) return false;
    if (cell == 0) {
      if (kind > Rook) return false;  // only unpromoted pieces, no king, in hand
      ++hand_[HandIndex(side)][kind];
    } else if (IsSquare(cell)) {
      board_[cell] = static_cast<PieceCode>(kind | (side == Black ? BlackBit : 0));
    } else {
      return false;
    }
    return true;
  });
}

void CsaSetup::GiveRestTo(Side side) {
  int used[8] = {};
  for (int c = 11; c <= 99; ++c)
    if (IsSquare(c) && board_[c] != 0 && BaseKindOf(board_[c]) <= Rook)
      ++used[BaseKindOf(board_[c])];
  for (int k = Pawn; k <= Rook; ++k) {
    int rest = kSetCount[k] - used[k] - hand_[0][k] - hand_[1][k];
    if (rest > 0) hand_[HandIndex(side)][k] += rest;
  }
}

Position CsaSetup::Layout() const {
  Position pos = EmptyPosition();
  for (int c = 11; c <= 99; ++c)
    if (IsSquare(c)) pos.cells[c] = board_[c];
  int next = HandBase;
  for (Side side : {Black, White})
    for (int k = Rook; k >= Pawn; --k)
      for (int n = 0; n < hand_[HandIndex(side)][k] && next < CellCount; ++n)
        pos.cells[next++] = static_cast<PieceCode>(k | (side == Black ? BlackBit : 0));
  pos.handEnd = static_cast<std::uint8_t>(next);
  return pos;
}

}  // namespace tovu
