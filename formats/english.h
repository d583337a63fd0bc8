// English notation for readers of Western shogi literature: move texts with
// piece letters and squares such as 7f, the English record (.gam) and the
// English board (.txt) built from its template. Written only, never read.
#pragma once

#include <string>

#include "model/game.h"
#include "platform/date_time.h"
#include "platform/file_writer.h"

namespace tovu {

// Piece letters of a kind 0..15 as moves write them ("+P") and as the board
// writes them ("P+"); empty for kinds with no piece.
const char* EnglishMoveLetters(int kind);
const char* EnglishBoardLetters(int kind);

// The square d (11..99) as a file digit and a rank letter: 76 -> "7f".
std::string EnglishSquare(int d);

// The English text of entry n, padded with spaces to `width` (never cut).
std::string EnglishMoveText(const Game& game, int n, int width);
std::string EnglishMoveText(const GameRecord& record, int n, int width);

// The text as the window shows a move in English: the side mark of
// `markSet` (0..4; 0 none) in front, the whole padded to `width` bytes.
std::string MarkedEnglishMoveText(const GameRecord& record, int n, int markSet, int width);

// The English record; the clipboard text appends to `out`.
void BuildEnglishRecordText(const Game& game, std::string& out);
// 0 written, 1 cannot create, 2 a write failed (the old file is then kept).
WriteResult WriteEnglishRecordFile(const Game& game, const std::string& path);

// The diagram shared by the record and the board: `withNames` adds the name
// lines of the board diagram, `vForm` writes the sides as " " and "v"
// instead of "b" and "w".
void WriteEnglishDiagram(const Game& game, const Position& pos, bool withNames, bool vForm,
                         std::string& out);

// The English board: the template 英語盤面書式 applied to the displayed
// position. The clipboard variant reports codes it does not know through
// game.ui() and ends with a line end; the file variant passes them over.
// `dateTime` holds the date and time texts last taken (%y, %t).
void BuildEnglishBoardText(Game& game, const DateAndTime& dateTime, std::string& out);
WriteResult WriteEnglishBoardFile(const Game& game, const DateAndTime& dateTime,
                                  const std::string& path);

}  // namespace tovu
