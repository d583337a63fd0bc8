// One entry of a record, a move or an end marker, with the codes its
// destination byte carries.
#pragma once

#include <cstdint>

namespace tovu {

// Destination byte of an end marker.
enum EndCode : std::uint8_t {
  Resign = 0,         // 投了
  Suspend = 1,        // 中断 (readers also accept 封じ手)
  IllegalLoss = 4,    // 反則負け of the side to move (vocabulary only)
  Impasse = 5,        // 持将棋
  Mated = 6,          // 詰み
  Repetition = 7,     // 千日手
  TimeLoss = 9,       // 切れ負け
  EnteringKing = 10,  // 入玉勝ち (vocabulary only)
};
// Step commands travel in the same byte as end codes (MakeMove only).
enum StepCommand : std::uint8_t {
  TakeBackTwo = 2,  // 待った: both players' last moves
  TakeBackOne = 3,  // the last move
  StepForward = 8,  // the next stored move
};
constexpr bool IsEndMarker(std::uint8_t to) {
  return to <= 10;
}

struct MoveEntry {
  std::uint8_t from = 0;
  std::uint8_t to = 0;  // +0x80 promotes; 0..10 end marker
  std::uint8_t piece = 0;
  std::uint8_t captured = 0;
  std::uint8_t designator = 0;
  std::uint16_t comment = 0;  // comment slot 1..300, 0 none (300 needs more than a byte)
  std::uint16_t seconds = 0;
};
static_assert(sizeof(MoveEntry) == 10);

// The most seconds an entry holds (1092:15).
inline constexpr int MaxEntrySeconds = 0xFFFF;

// A move's seconds as an entry keeps them: a clock set back gives 0, and
// whole seconds beyond 16 bits stay at the largest value rather than wrap
// round to a small one.
constexpr std::uint16_t ClampSeconds(std::int64_t seconds) {
  return static_cast<std::uint16_t>(seconds < 0                 ? 0
                                    : seconds > MaxEntrySeconds ? MaxEntrySeconds
                                                                : seconds);
}

}  // namespace tovu
