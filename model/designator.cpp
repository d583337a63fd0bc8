#include "model/designator.h"

#include <cstring>
#include <utility>

#include "model/legality.h"
#include "model/move_tables.h"
#include "model/text.h"

namespace tovu {

namespace {
// Directions of each designator index, Black's view, 0-terminated. Row 0
// (every direction) serves reading only; row 1 has none.
constexpr int DesignatorRows[15][11] = {
    {-12, -11, -10, -9, -1, 1, 8, 9, 10, 11},
    {},
    {-11, -1, 9},                // 行
    {-1},                        // 直
    {11, 1, -9},                 // 引
    {-11, -1, 9},                // 上
    {-10, 10},                   // 寄
    {8, 9, 10, 11, -1, 1},       // 右 (the last two for large pieces only)
    {-9, -10, -11, -12, -1, 1},  // 左 (likewise)
    {11},                        // 右引
    {10},                        // 右寄
    {9},                         // 右上
    {-9},                        // 左引
    {-10},                       // 左寄
    {-11},                       // 左上
};

// How each kind moves in each direction: 0 not at all, 1 one step, 2 sliding.
constexpr int OriginDirections[10] = {-10, -11, -1, 9, 10, 11, 1, -9, -12, 8};
constexpr std::uint8_t OriginMoves[16][10] = {
    {},                              // 0
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // pawn
    {0, 0, 2, 0, 0, 0, 0, 0, 0, 0},  // lance
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1},  // knight
    {0, 1, 1, 1, 0, 1, 0, 1, 0, 0},  // silver
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0},  // gold
    {0, 2, 0, 2, 0, 2, 0, 2, 0, 0},  // bishop
    {2, 0, 2, 0, 2, 0, 2, 0, 0, 0},  // rook
    {1, 1, 1, 1, 1, 1, 1, 1, 0, 0},  // king
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0},  // promoted pawn
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0},  // promoted lance
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0},  // promoted knight
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0},  // promoted silver
    {},                              // 13 never occurs
    {1, 2, 1, 2, 1, 2, 1, 2, 0, 0},  // horse
    {2, 1, 2, 1, 2, 1, 2, 1, 0, 0},  // dragon
};

bool IsLarge(PieceCode p) {
  return (p & 0x07) == Bishop || (p & 0x07) == Rook;
}

// Whether `direction` (as the mover sees it) belongs to row `index` for a
// piece of the given size.
bool InRow(int index, int direction, bool large) {
  if ((index == Forward && !large) || (index == Straight && large)) return false;
  const int* row = DesignatorRows[index];
  // Sideways steps count as 右/左 only for pieces that slide along the rank.
  int limit = (!large && (index == Right || index == Left)) ? 4 : 11;
  for (int k = 0; k < limit && row[k] != 0; ++k)
    if (row[k] == direction) return true;
  return false;
}
}  // namespace

const char* DesignatorWord(int index) {
  switch (index) {
    case Forward:
      return Sj("行").c_str();
    case Straight:
      return Sj("直").c_str();
    case Backward:
      return Sj("引").c_str();
    case Up:
      return Sj("上").c_str();
    case Sideways:
      return Sj("寄").c_str();
    case Right:
      return Sj("右").c_str();
    case Left:
      return Sj("左").c_str();
    case RightBack:
      return Sj("右引").c_str();
    case RightSide:
      return Sj("右寄").c_str();
    case RightUp:
      return Sj("右上").c_str();
    case LeftBack:
      return Sj("左引").c_str();
    case LeftSide:
      return Sj("左寄").c_str();
    case LeftUp:
      return Sj("左上").c_str();
    default:
      return "";
  }
}

namespace {
// The rival along one of the piece's moves, `offset` as White's piece makes
// it: walking back from the target (over empty cells for a sliding move),
// the cell reached when it holds the same piece and is not the mover's own.
template <int offset, bool slides, bool knight>
void AddRivalAlong(const Position& pos, int from, int target, PieceCode piece, int dirSign,
                   int (&rivals)[10], int& count) {
  const int off = dirSign * offset;
  int cell = target - off;
  if constexpr (slides)
    while (cell >= 0 && cell <= 110 && pos.cells[cell] == 0) cell -= off;
  // Cells 0..110 are the board and its border; the hand list lies beyond.
  if (cell < 0 || cell > 110 || cell == from || pos.cells[cell] != piece) return;
  // A knight's cell difference also fits a jump across the board's edge.
  if constexpr (knight)
    if (FileOf(cell) - FileOf(target) != 1 && FileOf(target) - FileOf(cell) != 1) return;
  rivals[count++] = cell;
}

// The rivals along the moves d... of a piece of one kind.
template <int kind, int... d>
int RivalsAlong(const Position& pos, int from, int target, PieceCode piece, int dirSign,
                int (&rivals)[10], std::integer_sequence<int, d...>) {
  constexpr const moves::KindMoves& k = moves::Table[kind];
  int count = 0;
  (AddRivalAlong<k.offset[d], k.slides[d], kind == Knight>(pos, from, target, piece, dirSign,
                                                           rivals, count),
   ...);
  return count;
}

// FindRivals for a piece of one kind, its moves written out.
template <int kind>
int FindRivalsOf(const Position& pos, int from, int target, PieceCode piece, int dirSign,
                 int (&rivals)[10]) {
  return RivalsAlong<kind>(pos, from, target, piece, dirSign, rivals,
                           std::make_integer_sequence<int, moves::Table[kind].count>{});
}
}  // namespace

int FindRivals(const Position& pos, int from, int target, PieceCode piece, Side side,
               int (&rivals)[10]) {
  // Walk back from the target along each of the piece code's moves. No
  // square is reached from more than eight cells, so the list never fills.
  const int s = side == Black ? -1 : 1;
  switch (KindOf(piece)) {
    case Pawn:
      return FindRivalsOf<Pawn>(pos, from, target, piece, s, rivals);
    case Lance:
      return FindRivalsOf<Lance>(pos, from, target, piece, s, rivals);
    case Knight:
      return FindRivalsOf<Knight>(pos, from, target, piece, s, rivals);
    case Silver:
      return FindRivalsOf<Silver>(pos, from, target, piece, s, rivals);
    case Bishop:
      return FindRivalsOf<Bishop>(pos, from, target, piece, s, rivals);
    case Rook:
      return FindRivalsOf<Rook>(pos, from, target, piece, s, rivals);
    case King:
      return FindRivalsOf<King>(pos, from, target, piece, s, rivals);
    case Horse:
      return FindRivalsOf<Horse>(pos, from, target, piece, s, rivals);
    case Dragon:
      return FindRivalsOf<Dragon>(pos, from, target, piece, s, rivals);
    case Empty:
      return 0;
    default:  // gold and the promoted short-range pieces move alike
      return FindRivalsOf<Gold>(pos, from, target, piece, s, rivals);
  }
}

int DirectionCode(int a, int b) {
  b &= 0x7F;  // a promoting move's destination
  int d = b - a;
  if (d == 12 || d == -12) return d;
  if (FileOf(a) == FileOf(b)) return d > 0 ? 1 : -1;
  if (d == 8 || d == -8) return d;
  if (RankOf(a) == RankOf(b)) return d > 0 ? 10 : -10;
  if (FileOf(a) + RankOf(a) == FileOf(b) + RankOf(b)) return d > 0 ? 9 : -9;
  if (FileOf(a) - RankOf(a) == FileOf(b) - RankOf(b)) return d > 0 ? 11 : -11;
  return 100;
}

std::uint8_t ComputeDesignator(const Position& pos, int from, int to) {
  const PieceCode piece = pos.cells[from];
  const Side side = SideOf(piece);
  const int target = to & 0x7F;
  const std::uint8_t flag =
      (PromotionOption(pos, from, target) != NoPromotion && (to & PromoteFlag) == 0)
          ? NoPromotionFlag
          : 0;

  int rivals[10];
  const int rivalCount = FindRivals(pos, from, target, piece, side, rivals);
  if (rivalCount == 0) return flag | Unambiguous;
  if (IsHandIndex(from)) return flag | DropWord;

  const bool large = IsLarge(piece);
  const int sign = side == Black ? 1 : -1;
  const int mine = sign * DirectionCode(from, target);
  for (int index = Forward; index <= LeftUp; ++index) {
    if (!InRow(index, mine, large)) continue;
    bool shared = false;
    for (int r = 0; r < rivalCount && !shared; ++r)
      shared = InRow(index, sign * DirectionCode(rivals[r], target), large);
    if (!shared) return static_cast<std::uint8_t>(flag | index);
  }
  return flag | DropWord;
}

int ResolveOrigin(const Position& pos, int to, PieceCode piece, const char* text,
                  const char** rest) {
  if (text == nullptr) text = "";
  // The words with their lengths, taken once.
  static const struct Words {
    const char* word[LeftUp + 1];
    std::size_t size[LeftUp + 1];
    Words() {
      for (int k = 0; k <= LeftUp; ++k) {
        word[k] = DesignatorWord(k);
        size[k] = std::strlen(word[k]);
      }
    }
  } words;
  int index = 0;
  // Compound words first, so that 右上 is not read as 右.
  for (int k = LeftUp; k >= Forward; --k) {
    const char* word = words.word[k];
    std::size_t n = words.size[k];
    if (text[0] == word[0] && std::strncmp(text, word, n) == 0) {
      index = k;
      text += n;
      break;
    }
  }
  if (rest) *rest = text;

  const int target = to & 0x7F;
  const int kind = KindOf(piece);
  const int sign = SideOf(piece) == Black ? 1 : -1;
  for (int v : DesignatorRows[index]) {
    if (v == 0) break;
    int m = 0;
    for (int k = 0; k < 10; ++k)
      if (OriginDirections[k] == v) m = OriginMoves[kind][k];
    if (m == 0) continue;
    const int step = sign * v;
    for (int cell = target - step; IsSquare(cell); cell -= step) {
      if (pos.cells[cell] == piece) return cell;
      if (m == 1 || pos.cells[cell] != 0) break;
    }
  }
  return 0;
}

}  // namespace tovu
