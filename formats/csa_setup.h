// The start position of a CSA record as its position lines give it: "PI"
// with removed pieces, the rows "P1".."P9", and "P+"/"P-" pieces with "00AL"
// for all the rest. Collected line by line, then laid out on a slot.
#pragma once

#include <string_view>

#include "model/position.h"

namespace tovu {

class CsaSetup {
 public:
  // Takes one line beginning with "P"; false when it is malformed.
  bool ReadLine(std::string_view line);
  // True once any position line was taken.
  bool Given() const { return given_; }
  // Board and hands as a slot (identities are left to the caller's rebuild).
  Position Layout() const;

 private:
  bool ReadRemovals(std::string_view items);
  bool ReadRow(int rank, std::string_view cells);
  bool ReadPieces(Side side, std::string_view items);
  void GiveRestTo(Side side);
  void Begin(bool even);

  bool given_ = false;
  PieceCode board_[100] = {};
  int hand_[2][8] = {};  // [0] Black, [1] White; counts by base kind 1..7
};

}  // namespace tovu
