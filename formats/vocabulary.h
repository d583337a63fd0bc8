// The shared words of every move text: piece names, file digits, rank
// numerals, hand counts, side marks, end words and handicap names (all CP932),
// and the recognisers the record readers use on the same words.
#pragma once

#include <string>

#include "model/record.h"
#include "model/types.h"

namespace tovu {

// One-character piece name of a kind 0..15 (kind 0 is a full-width space).
// Board diagrams and hand lists use these.
const std::string& PieceName(int kind);
// The piece as move texts write it: "成香", "成桂", "成銀" for kinds 10..12,
// otherwise the one-character name.
const std::string& MovePieceName(int kind);

// Full-width digit "０".."９" of 0..9.
const std::string& FileDigit(int digit);
// Rank numeral 零 一 .. 九 十 of 0..10.
const std::string& RankNumeral(int n);
// The square d (11..99) as file digit and rank numeral: 76 -> ７六.
std::string SquareText(int d);
// A count of pieces in hand as hand lists write it: "" for 1 (and 0),
// 二..九, 十, 十一..十八.
std::string HandCountText(int count);

// Side marks of a MarkSet 0..4 (0 writes no mark).
const std::string& SideMark(int markSet, Side side);

// End word of an EndCode (投了, 中断, 持将棋, 詰み, 千日手, 切れ負け, 入玉勝ち);
// empty for a code with no word.
const std::string& EndWord(EndCode code);

// Japanese handicap name (8 bytes, padded with full-width spaces) and the
// English one (written as it stands) of a Handicap 0..8.
const std::string& HandicapName(int handicap);
const char* HandicapEnglishName(int handicap);

// Side word of the hand lines and closing lines: 先/後, or 下/上 with a
// handicap above 0.
const std::string& SideWord(Side side, int handicap);

// The words of move texts.
const std::string& SameWord();       // 同
const std::string& SameSpaceWord();  // 同 and a full-width space
const std::string& DropWordText();   // 打
const std::string& PromoteWord();    // 成
const std::string& NoPromoteWord();  // 不成

// The user-defined side marks (Shift-JIS codes F0A7, F0A5, F0A6).
inline constexpr char kUserBlackMark[] = "\xF0\xA7";
inline constexpr char kUserWhiteUpMark[] = "\xF0\xA5";
inline constexpr char kUserWhiteDownMark[] = "\xF0\xA6";

// Length in bytes of a side mark (▲ △ ▽ or a user-defined one) at the start
// of `text`: 2, or 0 when none.
int SideMarkLength(const char* text);

// Recognisers. Each takes zero-terminated CP932 text and, on a match, puts
// the position behind the recognised word into `rest` (when given); without
// a match `rest` receives `text` unchanged.

// Kind 1..15 of the piece name at `text` ("王" = 玉, "竜" = 龍, 成香 ..); 0 none.
int ParsePieceName(const char* text, const char** rest = nullptr);
// 1..9 for 一..九 (also ニ for 2, ー and － for 1), 10 for 十; 0 none.
int ParseRankNumeral(const char* text, const char** rest = nullptr);
// 1..9 for the full-width digits; 0 for ０ and anything else.
int ParseFileDigit(const char* text, const char** rest = nullptr);
// EndCode of the end word or closing line ("まで...") at `text`, or -1.
// For a closing line `rest` receives the end of the text.
int ParseEndWord(const char* text, const char** rest = nullptr);

// End words that other programs write in place of a move and that have no
// word of our own: Time-up is a loss on time (切れ負け); a foul (反則勝ち,
// 反則負け) or a declared win (入玉勝ち, 宣言勝ち) ends the game without an
// end code of ours (NoEndCode). -1 when the text is none of them.
inline constexpr int NoEndCode = -2;
int ParseForeignEndWord(const char* text);

}  // namespace tovu
