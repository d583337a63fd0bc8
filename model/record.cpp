// The game record's own bookkeeping: clearing, truncating, the comment store
// and the time sums. Storing entries reads the board and lives in game.cpp.
#include "model/record.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "model/text.h"

namespace tovu {

GameRecord::GameRecord() : recordName(Sj("(新規棋譜)")) {}

void GameRecord::ReleaseSlot(int slot) {
  if (slot < 1 || slot > MaxComments) return;
  if (!slotUsed_[slot]) return;         // an unused slot holds no memory
  std::string().swap(comments_[slot]);  // give the memory back, not just the length
  slotUsed_[slot] = false;
  --slotsInUse_;
  if (slot < firstFree_) firstFree_ = slot;
}

void GameRecord::ClearRecord() {
  recordLength = 0;
  // Every entry as a new record's, all bytes zero: one memset of the whole
  // array is cheaper than clearing three fields of each entry (the compiler
  // does not join a fill of ten-byte entries), and past the length no entry
  // is read for more than those.
  static_assert(std::is_trivially_copyable_v<MoveEntry>);
  std::memset(static_cast<void*>(entries.data()), 0, sizeof entries);
  // Every slot is released, also one no entry points at, so the store starts empty.
  for (int s = 1; s <= MaxComments && slotsInUse_ > 0; ++s) ReleaseSlot(s);
  commentsEnd_ = 0;
  variations.Clear();
  changeCount = 0;
}

void GameRecord::ClearHeader() {
  event.clear();
  title.clear();
  opening.clear();
  startTime.clear();
  endTime.clear();
  for (std::string& v : userValue) v.clear();
  otherHeaders.clear();
}

void GameRecord::TruncateRecord(int n) {
  if (n < 0) n = 0;
  if (n > MaxEntries) n = MaxEntries;
  const int end = std::min(commentsEnd_, MaxEntries + 1);
  for (int i = n + 1; i < end; ++i) {
    ReleaseSlot(entries[i].comment);
    entries[i].comment = 0;
  }
  if (n + 1 < commentsEnd_) commentsEnd_ = n + 1;
  recordLength = n;
  variations.DropFrom(n + 1);
  changeCount = 0;
}

void GameRecord::ReleaseCommentsFrom(int n) {
  if (n < 0) n = 0;
  // No entry from commentsEnd_ on holds a slot number.
  const int end = std::min(commentsEnd_, MaxEntries + 1);
  if (n < commentsEnd_) commentsEnd_ = n;
  if (slotsInUse_ == 0) {
    // No entry's slot number points at a comment: only the numbers go.
    for (int i = n; i < end; ++i) entries[i].comment = 0;
    return;
  }
  for (int i = n; i < end; ++i) {
    int s = entries[i].comment;
    if (s == 0) continue;
    if (s <= MaxComments && slotUsed_[s]) {
      ReleaseSlot(s);
      ++changeCount;
    }
    entries[i].comment = 0;
  }
}

const std::string* GameRecord::CommentOf(int n) const {
  if (n < 0 || n > MaxEntries) return nullptr;
  int s = entries[n].comment;
  if (s < 1 || s > MaxComments || !slotUsed_[s]) return nullptr;
  return &comments_[s];
}

CommentResult GameRecord::AddComment(int n, std::string_view text) {
  if (n < 0 || n > MaxEntries) return CommentNoMemory;
  bool newline = text.empty() || text.back() != '\n';
  std::size_t added = text.size() + (newline ? 1 : 0);
  int s = entries[n].comment;
  bool has = s >= 1 && s <= MaxComments && slotUsed_[s];
  if (!has) {
    // The lowest free slot, as before; none lies below firstFree_.
    int free = 0;
    for (int c = firstFree_; c <= MaxComments && free == 0; ++c)
      if (!slotUsed_[c]) free = c;
    if (free == 0) return CommentSlotsFull;
    try {
      std::string copy;
      copy.reserve(added);
      copy = text;
      if (newline) copy.push_back('\n');
      comments_[free] = std::move(copy);
    } catch (const std::bad_alloc&) {
      return CommentNoMemory;
    }
    slotUsed_[free] = true;
    ++slotsInUse_;
    firstFree_ = free + 1;
    entries[n].comment = static_cast<std::uint16_t>(free);
    if (n >= commentsEnd_) commentsEnd_ = n + 1;
  } else {
    std::string& old = comments_[s];
    const std::size_t needed = old.size() + added;
    if (needed > MaxCommentBytes) return CommentTooLong;
    if (needed <= old.capacity()) {
      // Appending within the capacity allocates nothing, so it cannot fail
      // half-way: the old text is added to in place.
      old += text;
      if (newline) old.push_back('\n');
      ++changeCount;
      return CommentStored;
    }
    try {
      // Build the whole text first: when memory runs out the old one stays.
      // The room doubles, up to the limit, so that a comment read line by
      // line is not copied whole for each line.
      std::string joined;
      joined.reserve(std::max(needed, std::min(2 * old.capacity(), MaxCommentBytes)));
      joined = old;
      joined += text;
      if (newline) joined.push_back('\n');
      old = std::move(joined);
    } catch (const std::bad_alloc&) {
      return CommentNoMemory;
    }
  }
  ++changeCount;
  return CommentStored;
}

void GameRecord::DeleteComment(int n) {
  if (n < 0 || n > MaxEntries) return;
  int s = entries[n].comment;
  if (s == 0) return;
  ReleaseSlot(s);
  entries[n].comment = 0;
  ++changeCount;
}

bool GameRecord::AnyComment() const {
  for (const MoveEntry& e : entries)
    if (e.comment >= 1 && e.comment <= MaxComments && slotUsed_[e.comment]) return true;
  return false;
}

int GameRecord::TimeUsedUpTo(int n) const {
  while (n > MaxEntries) n -= 2;  // the same player's last entry that can exist
  int total = 0;
  for (int i = n; i >= 1; i -= 2) total += entries[i].seconds;
  return total;
}

int GameRecord::CommentsInUse() const {
  return slotsInUse_;
}

}  // namespace tovu
