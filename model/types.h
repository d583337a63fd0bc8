// The bytes a shogi position is made of: squares, piece codes, sides, piece
// identities. Fixed tables only; no state.
#pragma once

#include <array>
#include <cstdint>

namespace tovu {

using Square = std::uint8_t;     // file*10 + rank on the board; 111..148 hand entries
using PieceCode = std::uint8_t;  // kind in bits 0-3, Black in bit 7, 0 empty
using Side = std::uint8_t;       // Black 0x80, White 0x00
using PieceId = std::uint8_t;    // 1..40, 0 none

inline constexpr Side Black = 0x80;
inline constexpr Side White = 0x00;
constexpr Side OtherSide(Side s) {
  return static_cast<Side>(0x80 - s);
}

inline constexpr PieceCode Offboard = 0xFF;
inline constexpr int HandBase = 111;   // first hand-list entry
inline constexpr int CellCount = 149;  // cells 0..148
inline constexpr int IdCount = 40;

// Base kinds and flags of a PieceCode.
enum Kind : std::uint8_t {
  Empty = 0,
  Pawn = 1,
  Lance = 2,
  Knight = 3,
  Silver = 4,
  Gold = 5,
  Bishop = 6,
  Rook = 7,
  King = 8,
  PromotedPawn = 9,
  PromotedLance = 10,
  PromotedKnight = 11,
  PromotedSilver = 12,
  Horse = 14,
  Dragon = 15,
};
inline constexpr PieceCode PromotedBit = 0x08;
inline constexpr PieceCode BlackBit = 0x80;
inline constexpr std::uint8_t PromoteFlag = 0x80;  // on a move's `to` byte

constexpr int KindOf(PieceCode p) {
  return p & 0x0F;
}
constexpr int BaseKindOf(PieceCode p) {
  return (p & 0x0F) == King ? King : (p & 0x07);
}
constexpr Side SideOf(PieceCode p) {
  return static_cast<Side>(p & BlackBit);
}
constexpr bool IsPromoted(PieceCode p) {
  return (p & 0x0F) > King;
}

namespace detail {
constexpr std::array<std::uint8_t, 100> MakeFileTable() {
  std::array<std::uint8_t, 100> t{};
  for (int c = 0; c < 100; ++c) t[c] = static_cast<std::uint8_t>((c % 10 == 0) ? 0 : c / 10);
  return t;
}
constexpr std::array<std::uint8_t, 100> MakeRankTable() {
  std::array<std::uint8_t, 100> t{};
  for (int c = 0; c < 100; ++c) t[c] = static_cast<std::uint8_t>((c / 10 == 0) ? 0 : c % 10);
  return t;
}
inline constexpr auto FileTable = MakeFileTable();
inline constexpr auto RankTable = MakeRankTable();
}  // namespace detail

// File and rank digits of a cell 0..99; 0 when the cell is not a board square.
constexpr int FileOf(int cell) {
  return cell >= 0 && cell < 100 ? detail::FileTable[cell] : 0;
}
constexpr int RankOf(int cell) {
  return cell >= 0 && cell < 100 ? detail::RankTable[cell] : 0;
}
constexpr bool IsSquare(int cell) {
  return cell >= 11 && cell <= 99 && cell % 10 != 0;
}
constexpr bool IsHandIndex(int cell) {
  return cell >= HandBase && cell < CellCount;
}

// First and last PieceId of each base kind (index 1..8; 8 = both kings).
struct IdSpan {
  PieceId first, last;
};
inline constexpr IdSpan IdRange[9] = {{0, 0},   {1, 18},  {19, 22}, {23, 26}, {27, 30},
                                      {31, 34}, {35, 36}, {37, 38}, {39, 40}};
inline constexpr PieceId BlackKingId = 39;
inline constexpr PieceId WhiteKingId = 40;

// Handicap numbers of a record.
enum Handicap : int {
  Even = 0,
  LanceHandicap = 1,
  BishopHandicap = 2,
  RookHandicap = 3,
  RookLanceHandicap = 4,
  TwoPieceHandicap = 5,
  FourPieceHandicap = 6,
  SixPieceHandicap = 7,
  OtherHandicap = 8,
};

}  // namespace tovu
