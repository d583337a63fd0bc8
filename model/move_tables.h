// The move tables of the pieces and the attack masks derived from them,
// shared by the rule primitives and the legal-move generator.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "model/types.h"

namespace tovu::moves {

// Per kind (code & 0x0F): the directions in the order the designators rely
// on. Offsets are cell differences for White's pieces; Black's are negated.
struct KindMoves {
  int count;
  int offset[8];
  bool slides[8];
};

inline constexpr KindMoves Gold{6, {-10, -9, -1, 1, 10, 11}, {}};
inline constexpr KindMoves Table[16] = {
    {0, {}, {}},                                      // empty
    {1, {1}, {}},                                     // pawn
    {1, {1}, {true}},                                 // lance
    {2, {-8, 12}, {}},                                // knight
    {5, {-11, -9, 1, 9, 11}, {}},                     // silver
    Gold,                                             // gold
    {4, {-11, -9, 9, 11}, {true, true, true, true}},  // bishop
    {4, {-10, -1, 1, 10}, {true, true, true, true}},  // rook
    {8, {-11, -10, -9, -1, 1, 9, 10, 11}, {}},        // king
    Gold,                                             // promoted pawn
    Gold,                                             // promoted lance
    Gold,                                             // promoted knight
    Gold,                                             // promoted silver
    Gold,                                             // never occurs
    {8,
     {-11, -10, -9, -1, 1, 9, 10, 11},
     {true, false, true, false, false, true, false, true}},  // horse
    {8,
     {-11, -10, -9, -1, 1, 9, 10, 11},
     {false, true, false, true, true, false, true, false}},  // dragon
};

// The eight neighbour offsets, as absolute cell differences.
inline constexpr int Ray[8] = {-11, -10, -9, -1, 1, 9, 10, 11};

// For a piece code standing at target + Ray[i]: bit i of Step says it attacks
// target by one step, bit i of Slide that it attacks along that line from
// any distance. Knights are left out (they jump).
struct AttackMasks {
  std::array<std::uint8_t, 256> step{};
  std::array<std::uint8_t, 256> slide{};
};

constexpr AttackMasks MakeAttackMasks() {
  AttackMasks m{};
  for (int code = 1; code < 256; ++code) {
    if (code == Offboard) continue;
    int kind = code & 0x0F;
    if (kind == Knight) continue;
    int sign = (code & BlackBit) ? -1 : 1;
    const KindMoves& k = Table[kind];
    for (int d = 0; d < k.count; ++d) {
      int off = sign * k.offset[d];  // the piece moves by off towards target
      for (int i = 0; i < 8; ++i) {
        if (Ray[i] != -off) continue;
        m.step[code] = static_cast<std::uint8_t>(m.step[code] | (1 << i));
        if (k.slides[d]) m.slide[code] = static_cast<std::uint8_t>(m.slide[code] | (1 << i));
      }
    }
  }
  return m;
}
inline constexpr AttackMasks Masks = MakeAttackMasks();

// Whether the first piece along Ray[i] from `target` is one of `by`'s that
// attacks `target`: by one step from next to it, else by sliding. (The
// masks hold nothing for the border, so it attacks nothing.)
template <int i>
inline bool RayAttacks(const PieceCode* cells, int target, Side by) {
  constexpr int d = Ray[i];
  int c = target + d;
  const std::uint8_t* mask = Masks.step.data();
  if (cells[c] == 0) {
    mask = Masks.slide.data();
    do c += d;
    while (cells[c] == 0);
  }
  const PieceCode p = cells[c];
  return ((mask[p] >> i & 1) != 0) & (SideOf(p) == by);
}

// Whether any of the lines i... from `target` brings an attack of `by`.
template <int... i>
inline bool LinesAttack(const PieceCode* cells, int target, Side by,
                        std::integer_sequence<int, i...>) {
  return (RayAttacks<i>(cells, target, by) || ...);
}

// Whether `by` attacks the square `target` (on the board), read from the cells.
// The eight lines are written out, each with its own offset and mask bit.
inline bool AttackedBy(const PieceCode* cells, int target, Side by) {
  if (LinesAttack(cells, target, by, std::make_integer_sequence<int, 8>{})) return true;
  int r = RankOf(target);
  if (by == Black) {
    constexpr PieceCode knight = BlackBit | Knight;
    if (r <= 7 && (cells[target - 8] == knight || cells[target + 12] == knight)) return true;
  } else {
    if (r >= 3 && (cells[target + 8] == Knight || cells[target - 12] == Knight)) return true;
  }
  return false;
}

// Sliding kinds (for pins): lance, bishop, rook, horse, dragon.
constexpr bool IsSlidingKind(int kind) {
  return kind == Lance || kind == Bishop || kind == Rook || kind == Horse || kind == Dragon;
}

}  // namespace tovu::moves
