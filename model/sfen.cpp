#include "model/sfen.h"

#include <cstring>

namespace tovu {

namespace {
constexpr char KindLetter[9] = {0, 'P', 'L', 'N', 'S', 'G', 'B', 'R', 'K'};
// Hands are written from the most valuable kind down.
constexpr int HandOrder[7] = {Rook, Bishop, Gold, Silver, Knight, Lance, Pawn};
// How many pieces of each base kind the set holds (kings: one per side).
constexpr int SetCount[9] = {0, 18, 4, 4, 4, 4, 2, 2, 1};

char Letter(PieceCode p) {
  char c = KindLetter[BaseKindOf(p)];
  return SideOf(p) == Black ? c : static_cast<char>(c - 'A' + 'a');
}

int KindOfLetter(char c) {
  char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  for (int k = Pawn; k <= King; ++k)
    if (KindLetter[k] == upper) return k;
  return 0;
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Splits off the next field separated by spaces.
std::string_view NextField(std::string_view& s) {
  std::size_t begin = s.find_first_not_of(' ');
  if (begin == std::string_view::npos) {
    s = {};
    return {};
  }
  s.remove_prefix(begin);
  std::size_t end = s.find(' ');
  std::string_view field = s.substr(0, end);
  s.remove_prefix(end == std::string_view::npos ? s.size() : end);
  return field;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool ParseBoard(std::string_view field, Position& pos, std::string* error) {
  int rank = 1;
  int file = 9;  // the next file to fill
  for (std::size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c == '/') {
      if (file != 0)
        return Fail(error, "SFEN board: rank " + std::to_string(rank) + " has " +
                               std::to_string(9 - file) + " files instead of 9");
      if (++rank > 9) return Fail(error, "SFEN board: more than 9 ranks");
      file = 9;
      continue;
    }
    if (c >= '1' && c <= '9') {
      file -= c - '0';
      if (file < 0)
        return Fail(error, "SFEN board: rank " + std::to_string(rank) + " has more than 9 files");
      continue;
    }
    bool promoted = false;
    if (c == '+') {
      if (i + 1 >= field.size()) return Fail(error, "SFEN board: '+' at the end of the board");
      promoted = true;
      c = field[++i];
    }
    int kind = KindOfLetter(c);
    if (kind == 0) return Fail(error, std::string("SFEN board: unknown piece letter '") + c + "'");
    if (promoted && (kind == Gold || kind == King))
      return Fail(error, std::string("SFEN board: '") + c + "' cannot be promoted");
    if (file < 1)
      return Fail(error, "SFEN board: rank " + std::to_string(rank) + " has more than 9 files");
    PieceCode p = static_cast<PieceCode>(kind | (promoted ? PromotedBit : 0) |
                                         (c >= 'A' && c <= 'Z' ? BlackBit : 0));
    pos.cells[file * 10 + rank] = p;
    --file;
  }
  if (rank != 9) return Fail(error, "SFEN board: " + std::to_string(rank) + " ranks instead of 9");
  if (file != 0)
    return Fail(error,
                "SFEN board: rank 9 has " + std::to_string(9 - file) + " files instead of 9");
  return true;
}

bool ParseHand(std::string_view field, Position& pos, std::string* error) {
  if (field.empty()) return Fail(error, "SFEN: the hand field is missing");
  if (field == "-") return true;
  for (std::size_t i = 0; i < field.size();) {
    int count = 1;
    if (IsDigit(field[i])) {
      count = 0;
      for (; i < field.size() && IsDigit(field[i]); ++i)
        if (count < 1000) count = count * 10 + (field[i] - '0');
      if (count < 1 || count > 18) return Fail(error, "SFEN hand: bad count before a piece letter");
      if (i >= field.size()) return Fail(error, "SFEN hand: a count without a piece letter");
    }
    char c = field[i++];
    int kind = KindOfLetter(c);
    if (kind == 0) return Fail(error, std::string("SFEN hand: unknown piece letter '") + c + "'");
    if (kind == King) return Fail(error, "SFEN hand: a king cannot be in hand");
    if (pos.handEnd + count > CellCount)
      return Fail(error, "SFEN hand: more pieces than the set holds");
    PieceCode p = static_cast<PieceCode>(kind | (c >= 'A' && c <= 'Z' ? BlackBit : 0));
    for (int n = 0; n < count; ++n) pos.cells[pos.handEnd++] = p;
  }
  return true;
}

// Refuses positions the set of 40 pieces cannot make.
bool CheckPieceCounts(const Position& pos, std::string* error) {
  static const char* const KindName[9] = {"",      "pawns",   "lances", "knights", "silvers",
                                          "golds", "bishops", "rooks",  "kings"};
  int count[9] = {};
  int kings[2] = {};
  for (int c = 11; c < pos.handEnd; ++c) {
    PieceCode p = pos.cells[c];
    if (p == 0 || p == Offboard) continue;
    if (BaseKindOf(p) == King)
      ++kings[SideOf(p) == Black ? 0 : 1];
    else
      ++count[BaseKindOf(p)];
  }
  for (int k = Pawn; k <= Rook; ++k)
    if (count[k] > SetCount[k])
      return Fail(error, "SFEN: " + std::to_string(count[k]) + " " + KindName[k] +
                             ", the set has only " + std::to_string(SetCount[k]));
  if (kings[0] > 1 || kings[1] > 1) return Fail(error, "SFEN: more than one king of a side");
  return true;
}
}  // namespace

std::string ToSfen(const Position& pos, Side sideToMove, int moveNumber) {
  std::string out;
  for (int rank = 1; rank <= 9; ++rank) {
    if (rank > 1) out += '/';
    int empty = 0;
    for (int file = 9; file >= 1; --file) {
      PieceCode p = pos.cells[file * 10 + rank];
      if (p == 0 || p == Offboard) {
        ++empty;
        continue;
      }
      if (empty) out += static_cast<char>('0' + empty);
      empty = 0;
      if (IsPromoted(p)) out += '+';
      out += Letter(p);
    }
    if (empty) out += static_cast<char>('0' + empty);
  }
  out += sideToMove == Black ? " b " : " w ";

  const HandCounts hand[2] = {CountHand(pos, Black), CountHand(pos, White)};
  std::size_t before = out.size();
  for (int side = 0; side < 2; ++side)
    for (int k : HandOrder) {
      int n = hand[side][k];
      if (n == 0) continue;
      if (n > 1) out += std::to_string(n);
      out += Letter(static_cast<PieceCode>(k | (side == 0 ? BlackBit : 0)));
    }
  if (out.size() == before) out += '-';
  out += ' ';
  out += std::to_string(moveNumber);
  return out;
}

std::string ToSfen(const Board& board, int s) {
  int moveNumber = s == 0 ? board.plyCount + 1 : 1;
  return ToSfen(board.slot[s], board.sideToMove, moveNumber);
}

bool ParseSfen(std::string_view sfen, Position& pos, Side& side, std::string* error) {
  Position parsed = EmptyPosition();
  std::string_view rest = sfen;
  std::string_view board = NextField(rest);
  std::string_view turn = NextField(rest);
  std::string_view hand = NextField(rest);
  std::string_view number = NextField(rest);
  if (board.empty()) return Fail(error, "SFEN: the string is empty");
  if (!ParseBoard(board, parsed, error)) return false;
  if (turn != "b" && turn != "w")
    return Fail(error,
                "SFEN: the side to move must be 'b' or 'w', not '" + std::string(turn) + "'");
  if (!ParseHand(hand, parsed, error)) return false;
  if (!number.empty()) {
    bool digits = number.size() <= 9;
    for (char c : number) digits = digits && IsDigit(c);
    if (!digits || number[0] == '0')
      return Fail(error, "SFEN: bad move number '" + std::string(number) + "'");
  }
  if (!NextField(rest).empty()) return Fail(error, "SFEN: unexpected text after the move number");
  if (!CheckPieceCounts(parsed, error)) return false;
  pos = parsed;
  side = turn == "b" ? Black : White;
  return true;
}

bool FromSfen(Game& game, std::string_view sfen, std::string* error) {
  Position pos;
  Side side = Black;
  if (!ParseSfen(sfen, pos, side, error)) return false;
  game.record.ClearRecord();
  game.board.slot[0] = pos;
  game.board.sideToMove = side;
  game.board.plyCount = 0;
  game.CommitStartPosition(game.board.sideToMove);
  return true;
}

}  // namespace tovu
