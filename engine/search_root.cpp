#include "engine/search_root.h"

#include <memory>

#include "engine/usi_move.h"
#include "formats/english.h"
#include "formats/ki2_words.h"
#include "formats/ki2_writer.h"
#include "formats/usi_text.h"
#include "model/sfen.h"

namespace tovu {
namespace {

// Plays `move` (USI) on the game's board as its next entry; false when the
// position refuses it.
bool PlayUsiMove(Game& game, std::string_view move) {
  Position& pos = game.board.slot[0];
  Move m{};
  if (!IsLegalUsiMove(pos, game.board.sideToMove, move, &m)) return false;
  const int n = game.board.plyCount + 1;
  return n <= MaxEntries &&
         game.AppendRecordedMove(n, m.from, m.to, KindOf(pos.cells[m.from]), 0, nullptr) >= 0;
}

}  // namespace

std::unique_ptr<Game> PlayLine(const SearchRoot& root, const std::vector<std::string>& line,
                               std::size_t maxMoves, int& first) {
  auto game = std::make_unique<Game>();
  first = 1;
  const bool withLast = !root.lastMove.empty() && FromSfen(*game, root.previousSfen, nullptr) &&
                        PlayUsiMove(*game, root.lastMove);
  if (withLast) {
    first = 2;
  } else if (!FromSfen(*game, root.sfen, nullptr)) {
    return game;
  }
  for (std::size_t i = 0; i < line.size() && i < maxMoves; ++i)
    if (!PlayUsiMove(*game, line[i])) break;
  return game;
}

SearchRoot RootAt(const Game& game, int n) {
  SearchRoot root;
  root.positionLine = UsiPositionLine(game, n);
  RootFromSfen(SfenAt(game, n), root, nullptr);
  // The last move the position line holds is the one that led here.
  const std::size_t moves = root.positionLine.find(" moves ");
  if (moves != std::string::npos) {
    const std::size_t last = root.positionLine.rfind(' ');
    root.lastMove = root.positionLine.substr(last + 1);
    for (std::size_t i = moves + 6; i < root.positionLine.size(); ++i)
      if (root.positionLine[i] == ' ') ++root.moves;
    root.previousSfen = SfenAt(game, root.moves - 1);
  }
  return root;
}

bool RootFromSfen(std::string_view sfen, SearchRoot& root, std::string* error) {
  Game game;
  if (!FromSfen(game, sfen, error)) return false;
  root.pos = game.board.slot[0];
  root.side = game.board.sideToMove;
  root.sfen = ToSfen(game.board);
  if (root.positionLine.empty()) root.positionLine = "position sfen " + root.sfen;
  return true;
}

int LegalPrefix(const SearchRoot& root, const std::vector<std::string>& line) {
  Position pos = root.pos;
  Side side = root.side;
  int count = 0;
  for (const std::string& text : line) {
    Move m{};
    if (!IsLegalUsiMove(pos, side, text, &m)) break;
    ApplyMoveQuiet(pos, m.from, m.to);
    side = OtherSide(side);
    ++count;
  }
  return count;
}

std::string LineText(const SearchRoot& root, const std::vector<std::string>& line,
                     std::size_t maxMoves, MoveNotation notation) {
  int first = 1;
  auto game = PlayLine(root, line, maxMoves, first);
  const GameRecord& record = game->record;
  if (notation == MoveNotation::English) {
    std::string text;
    for (int n = first; n <= record.recordLength; ++n) {
      if (!text.empty()) text += ' ';
      text += MarkedEnglishMoveText(record, n, 1, 0);
    }
    return text;
  }
  const Ki2Codes codes = Ki2CodesOf(record, game->board.start.pos, 1, record.recordLength);
  std::string text;
  for (int n = first; n <= record.recordLength; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    const bool known = i < codes.code.size();
    text += Ki2MoveText(record, n, known ? codes.code[i] : record.entries[n].designator,
                        !known || codes.readable[i]);
  }
  return text;
}

std::string MoveText(const SearchRoot& root, std::string_view move) {
  return LineText(root, {std::string(move)}, 1);
}

}  // namespace tovu
