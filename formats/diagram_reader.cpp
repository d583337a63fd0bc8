// The rows of a board diagram: the start position of a text record.
#include "formats/record_reader.h"
#include "formats/vocabulary.h"

namespace tovu {

int RecordReader::ParseBoardRow(const char* line) {
  // Only the first diagram of a text is read, and none once the start
  // position is fixed: the board then carries the game.
  if (rows_ >= 9 || startFixed_) return 0;
  const char* p = line;
  if (*p == ':') ++p;
  if (*p != '|') return 0;
  ++p;
  Position& pos = game_.board.slot[0];
  int rank = rows_ + 1;
  for (int file = 9; file >= 1; --file) {
    Side side;
    switch (*p) {
      case ' ':
      case '+':
      case '^':
        side = Black;
        break;
      case '-':
      case 'V':
      case 'v':
        side = White;
        break;
      case '|':
        ++p;  // a file passed over
        continue;
      default:
        return -1;
    }
    ++p;
    if (p[0] == '\0' || p[1] == '\0') return -1;  // the row ends inside a cell
    int kind = ParsePieceName(p);
    int cell = file * 10 + rank;
    pos.cells[cell] = kind == Empty ? PieceCode{0} : static_cast<PieceCode>(kind | side);
    pos.idAt[cell] = 0;
    p += 2;
  }
  ++rows_;
  Recognised();
  return 1;
}

}  // namespace tovu
