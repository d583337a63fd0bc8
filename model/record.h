// The game record: header texts, names, up to 2,000 entries (moves and end
// markers), the comment store and the change count.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/move_entry.h"
#include "model/variation_tree.h"

namespace tovu {

// What AddComment reports.
enum CommentResult : int {
  CommentStored = 0,      // the text was stored or added
  CommentNoMemory = -1,   // no memory for the text (or no such entry); nothing changed
  CommentSlotsFull = -2,  // all 300 comment slots are in use
  CommentTooLong = -3,    // the comment would exceed 2,046 bytes
};
inline constexpr int MaxEntries = 2000;
inline constexpr int MaxComments = 300;
inline constexpr std::size_t MaxCommentBytes = 2046;
// Byte limits of the header texts, the terminating zero included.
inline constexpr std::size_t NameBytes = 80;
inline constexpr std::size_t RecordNameBytes = 1024;
inline constexpr std::size_t HeaderBytes = 102;
inline constexpr int UserFieldCount = 5;
// Header lines of other programs' records kept beside the fields, and the
// bytes of one line's value.
inline constexpr std::size_t MaxOtherHeaders = 64;
inline constexpr std::size_t OtherHeaderBytes = 1024;

// A header line of another program's record that the record has no field
// for ("場所：…", "持ち時間：…"), kept as read so that it is written again.
struct OtherHeader {
  std::string key;
  std::string value;
};

class GameRecord {
 public:
  GameRecord();

  int handicap = 0;
  std::string blackName;   // 先手 (下手)
  std::string whiteName;   // 後手 (上手)
  std::string recordName;  // "(新規棋譜)" until named
  std::string event;       // 棋戦
  std::string title;       // 表題
  std::string opening;     // 戦型
  std::string startTime;   // 開始日時
  std::string endTime;     // 終了日時
  std::array<std::string, UserFieldCount> userValue;
  std::vector<OtherHeader> otherHeaders;
  std::array<MoveEntry, MaxEntries + 1> entries{};
  int recordLength = 0;
  int changeCount = 0;
  // The other lines tried beside the current one (the entries above).
  VariationTree variations;

  void ClearRecord();
  void ClearHeader();
  void TruncateRecord(int n);
  void ReleaseCommentsFrom(int n);
  // Text of entry n's comment, or nullptr.
  const std::string* CommentOf(int n) const;
  // Adds `text` (ended by a line break) to entry n's comment.
  CommentResult AddComment(int n, std::string_view text);
  void DeleteComment(int n);
  bool AnyComment() const;
  int TimeUsedUpTo(int n) const;
  bool IsModified() const { return changeCount != 0; }
  int CommentsInUse() const;

 private:
  std::array<std::string, MaxComments + 1> comments_;  // slot 0 unused
  std::array<bool, MaxComments + 1> slotUsed_{};
  int slotsInUse_ = 0;
  int firstFree_ = 1;  // no slot below it is free
  // One past the last entry AddComment gave a slot: entries are copied
  // only downwards or whole, so none from here on holds a slot number.
  int commentsEnd_ = 0;
  void ReleaseSlot(int n);
};

}  // namespace tovu
