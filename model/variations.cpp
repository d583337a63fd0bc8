// The variation tree's own bookkeeping and the swaps between the record's
// entries and its stored lines.
#include "model/variations.h"

#include <algorithm>
#include <utility>

#include "model/types.h"

namespace tovu {

namespace {

// The same move: a drop is known by its piece, as hand indices shift.
bool SameMove(const MoveEntry& a, const MoveEntry& b) {
  if (a.to != b.to) return false;
  if (IsSquare(a.from) || IsSquare(b.from)) return a.from == b.from;
  return a.piece == b.piece;
}

// Index into `others` of choice k, for k other than the fork's rank.
std::size_t OtherIndex(const Fork& fork, int k) {
  return static_cast<std::size_t>(k < fork.rank ? k : k - 1);
}

int CountVariations(const std::map<int, Fork>& forks) {
  int count = 0;
  for (const auto& [ply, fork] : forks) {
    count += static_cast<int>(fork.others.size());
    for (const Variation& v : fork.others) count += CountVariations(v.forks);
  }
  return count;
}

// Comment slots the entries from ply n on hold, which a swap gives back.
int CommentsFrom(const GameRecord& record, int n) {
  int used = 0;
  for (int i = n; i <= record.recordLength && i <= MaxEntries; ++i)
    if (record.CommentOf(i) != nullptr) ++used;
  return used;
}

// Writes `line` into the entries from ply n on, its comments into the store.
void PutLine(GameRecord& record, int n, const Variation& line) {
  int ply = n;
  for (const LineMove& m : line.moves) {
    if (ply > MaxEntries) break;
    record.entries[ply] = m.entry;
    record.entries[ply].comment = 0;
    if (!m.comment.empty()) record.AddComment(ply, m.comment);
    ++ply;
  }
  record.recordLength = ply - 1;
}

}  // namespace

void VariationTree::DropFrom(int n) {
  // Every stored move calls this, and nearly always there is nothing to drop.
  const auto from = forks_.lower_bound(n);
  if (from != forks_.end()) forks_.erase(from, forks_.end());
}

const Fork* VariationTree::ForkAt(int n) const {
  auto it = forks_.find(n);
  return it == forks_.end() ? nullptr : &it->second;
}

int VariationTree::ChoiceCount(int n) const {
  const Fork* fork = ForkAt(n);
  return fork ? fork->ChoiceCount() : 1;
}

int VariationTree::CurrentChoice(int n) const {
  const Fork* fork = ForkAt(n);
  return fork ? fork->rank : 0;
}

const LineMove* VariationTree::ChoiceMove(int n, int k) const {
  const Fork* fork = ForkAt(n);
  if (!fork || k < 0 || k >= fork->ChoiceCount() || k == fork->rank) return nullptr;
  const Variation& v = fork->others[OtherIndex(*fork, k)];
  return v.moves.empty() ? nullptr : &v.moves.front();
}

std::vector<int> VariationTree::ForkPlies() const {
  std::vector<int> plies;
  plies.reserve(forks_.size());
  for (const auto& [ply, fork] : forks_) plies.push_back(ply);
  return plies;
}

int VariationTree::VariationCount() const {
  return CountVariations(forks_);
}

bool VariationTree::OnMainLine() const {
  return std::all_of(forks_.begin(), forks_.end(),
                     [](const auto& entry) { return entry.second.rank == 0; });
}

int VariationTree::BranchPointAtOrBefore(int n) const {
  auto it = forks_.upper_bound(n);
  while (it != forks_.begin()) {
    --it;
    if (it->second.rank != 0) return it->first;
  }
  return 0;
}

void VariationTree::AddChoice(int n, Variation line) {
  if (line.moves.empty()) return;
  forks_[n].others.push_back(std::move(line));
}

Variation TakeTail(GameRecord& record, int n) {
  Variation tail;
  const int last = std::min(record.recordLength, MaxEntries);
  if (n < 1 || n > last) return tail;
  tail.moves.reserve(static_cast<std::size_t>(last - n + 1));
  for (int i = n; i <= last; ++i) {
    LineMove m;
    m.entry = record.entries[i];
    m.entry.comment = 0;
    if (const std::string* c = record.CommentOf(i)) m.comment = *c;
    tail.moves.push_back(std::move(m));
  }
  // The forks past n go with the tail (moved, not copied: they may hold
  // long lines); the fork at n stays with the choices.
  auto& forks = record.variations.Forks();
  for (auto it = forks.upper_bound(n); it != forks.end();) tail.forks.insert(forks.extract(it++));
  return tail;
}

bool SwitchToChoice(GameRecord& record, int n, int k) {
  auto& forks = record.variations.Forks();
  auto at = forks.find(n);
  if (at == forks.end()) return false;
  Fork& fork = at->second;
  if (k < 0 || k >= fork.ChoiceCount()) return false;
  if (k == fork.rank) return true;
  Variation& chosen = fork.others[OtherIndex(fork, k)];
  if (chosen.moves.empty()) return false;

  // The chosen line's comments must all find a slot, or nothing moves.
  int needed = 0;
  for (const LineMove& m : chosen.moves)
    if (!m.comment.empty()) ++needed;
  if (needed > MaxComments - record.CommentsInUse() + CommentsFrom(record, n)) return false;

  const int changes = record.changeCount;
  Variation old = TakeTail(record, n);
  Variation next = std::move(chosen);
  fork.others.erase(fork.others.begin() + static_cast<std::ptrdiff_t>(OtherIndex(fork, k)));

  // Take the old line out of the entries and put the chosen one in.
  record.ReleaseCommentsFrom(n);
  for (int i = n; i <= MaxEntries; ++i) record.entries[i] = MoveEntry{};
  PutLine(record, n, next);

  // The old line goes back among the choices in its own place.
  const int oldRank = fork.rank;
  fork.others.insert(fork.others.begin() + (oldRank < k ? oldRank : oldRank - 1), std::move(old));
  fork.rank = k;
  // The current line's forks past n are now the chosen line's.
  Fork kept = std::move(fork);
  forks.erase(forks.upper_bound(n - 1), forks.end());
  forks.emplace(n, std::move(kept));
  forks.merge(next.forks);

  record.changeCount = changes;
  return true;
}

void KeepContinuation(GameRecord& record, int n) {
  if (n < 1 || n > record.recordLength) return;
  Variation tail = TakeTail(record, n);
  auto& forks = record.variations.Forks();
  forks.erase(forks.upper_bound(n), forks.end());
  Fork& fork = forks[n];
  // The kept line takes the place of the current choice; the move about to
  // be stored comes last.
  fork.others.insert(fork.others.begin() + fork.rank, std::move(tail));
  fork.rank = fork.ChoiceCount() - 1;
}

int FindChoice(const GameRecord& record, int n, const MoveEntry& entry) {
  auto same = [&entry](const MoveEntry& e) { return SameMove(e, entry); };
  const Fork* fork = record.variations.ForkAt(n);
  const int count = fork ? fork->ChoiceCount() : 1;
  for (int k = 0; k < count; ++k) {
    if (fork == nullptr || k == fork->rank) {
      if (n <= record.recordLength && same(record.entries[n])) return k;
    } else if (const LineMove* m = record.variations.ChoiceMove(n, k); m && same(m->entry)) {
      return k;
    }
  }
  return -1;
}

bool PromoteToMainLine(GameRecord& record) {
  bool changed = false;
  for (auto& [ply, fork] : record.variations.Forks()) {
    if (ply > record.recordLength || fork.rank == 0) continue;
    fork.rank = 0;
    changed = true;
  }
  return changed;
}

int DeleteVariationAt(GameRecord& record, int n) {
  const int ply = record.variations.BranchPointAtOrBefore(n);
  if (ply == 0) return 0;
  const int oldRank = record.variations.CurrentChoice(ply);
  if (!SwitchToChoice(record, ply, 0)) return 0;
  // The line that was current now waits among the others, before which
  // only the main choice (now current) stood.
  auto& forks = record.variations.Forks();
  Fork& fork = forks.at(ply);
  fork.others.erase(fork.others.begin() + (oldRank - 1));
  if (fork.others.empty()) forks.erase(ply);
  ++record.changeCount;
  return ply;
}

bool ReturnToMainLine(GameRecord& record) {
  auto& forks = record.variations.Forks();
  for (;;) {
    auto it =
        std::find_if(forks.begin(), forks.end(), [&](const auto& f) { return f.second.rank != 0; });
    if (it == forks.end()) return true;
    if (!SwitchToChoice(record, it->first, 0)) return false;
  }
}

void DiscardCurrentFrom(GameRecord& record, int n) {
  auto& forks = record.variations.Forks();
  auto at = forks.find(n);
  if (at == forks.end() || at->second.others.empty()) {
    if (at != forks.end()) forks.erase(at);
    const int changes = record.changeCount;
    record.TruncateRecord(std::max(0, std::min(n - 1, record.recordLength)));
    record.changeCount = changes;
    return;
  }
  const int rank = at->second.rank;
  const int k = rank > 0 ? rank - 1 : rank + 1;
  // Cut first, so that the switch stores an empty line in the old place.
  const int changes = record.changeCount;
  record.ReleaseCommentsFrom(n);
  record.recordLength = std::min(record.recordLength, n - 1);
  forks.erase(forks.upper_bound(n), forks.end());
  if (SwitchToChoice(record, n, k)) {
    Fork& fork = forks.at(n);
    // The empty line sits where the current one was, counted without k.
    fork.others.erase(fork.others.begin() + (rank < k ? rank : rank - 1));
    if (fork.others.empty()) forks.erase(n);
  }
  record.changeCount = changes;
}

bool MergeRepeatedChoice(GameRecord& record, int n) {
  const Fork* fork = record.variations.ForkAt(n);
  if (!fork || n > record.recordLength) return false;
  const int mine = fork->rank;
  int twin = -1;
  for (int k = 0; k < fork->ChoiceCount() && twin < 0; ++k) {
    if (k == mine) continue;
    const LineMove* m = record.variations.ChoiceMove(n, k);
    if (m && m->entry.from == record.entries[n].from && m->entry.to == record.entries[n].to)
      twin = k;
  }
  if (twin < 0) return false;

  // Take the new line out, go to its twin, and walk the new line's moves
  // along the lines the twin holds.
  Variation line = TakeTail(record, n);
  const int changes = record.changeCount;
  DiscardCurrentFrom(record, n);
  // Without the new line the choices after it moved up by one.
  SwitchToChoice(record, n, twin > mine ? twin - 1 : twin);
  std::size_t i = 0;
  int ply = n;
  while (i < line.moves.size()) {
    const MoveEntry& next = line.moves[i].entry;
    if (ply <= record.recordLength && !SameMove(record.entries[ply], next)) {
      const int k = FindChoice(record, ply, next);
      if (k < 0) break;
      SwitchToChoice(record, ply, k);
    }
    if (ply > record.recordLength) break;
    if (record.CommentOf(ply) == nullptr && !line.moves[i].comment.empty())
      record.AddComment(ply, line.moves[i].comment);
    ++i;
    ++ply;
  }
  if (i < line.moves.size()) {
    // Where the new line goes its own way it is a choice of its own (or,
    // past the twin's end, the twin's continuation).
    Variation rest;
    rest.moves.assign(std::make_move_iterator(line.moves.begin() + static_cast<std::ptrdiff_t>(i)),
                      std::make_move_iterator(line.moves.end()));
    if (ply <= record.recordLength) {
      KeepContinuation(record, ply);
      record.ReleaseCommentsFrom(ply);
    }
    PutLine(record, ply, rest);
  }
  record.changeCount = changes;
  return true;
}

namespace {

// The line of `v` from moves[offset] (at `ply`) on, choice 0 first at every
// fork it passes. A line that is itself a choice of a fork at `ply` leaves
// that fork to the line listing its choices.
LineView BuildView(const Variation& v, std::size_t offset, int ply, bool choiceAtPly) {
  LineView view;
  view.start = ply;
  const Variation* line = &v;
  std::size_t i = offset;
  while (i < line->moves.size()) {
    const int at = ply + static_cast<int>(view.moves.size());
    auto f = line->forks.find(at);
    const bool ownFork = choiceAtPly && at == ply;
    if (f != line->forks.end() && !f->second.others.empty() && !ownFork) {
      const Fork& fork = f->second;
      std::vector<LineView> others;
      const Variation* main = line;
      std::size_t mainOffset = i;
      for (int k = 0; k < fork.ChoiceCount(); ++k) {
        const Variation* choice = line;
        std::size_t from = i;
        if (k != fork.rank) {
          choice = &fork.others[OtherIndex(fork, k)];
          from = 0;
        }
        if (k == 0) {
          main = choice;
          mainOffset = from;
        } else {
          others.push_back(BuildView(*choice, from, at, true));
        }
      }
      view.alternatives.resize(view.moves.size() + 1);
      view.alternatives.back() = std::move(others);
      line = main;
      i = mainOffset;
    }
    view.moves.push_back(line->moves[i]);
    ++i;
  }
  return view;
}

}  // namespace

LineView MainLineView(const GameRecord& record) {
  Variation root;
  const int last = std::min(record.recordLength, MaxEntries);
  root.moves.reserve(static_cast<std::size_t>(std::max(0, last)));
  for (int i = 1; i <= last; ++i) {
    LineMove m;
    m.entry = record.entries[i];
    m.entry.comment = 0;
    if (const std::string* c = record.CommentOf(i)) m.comment = *c;
    root.moves.push_back(std::move(m));
  }
  root.forks = record.variations.Forks();
  LineView view = BuildView(root, 0, 1, false);
  view.alternatives.resize(view.moves.size());
  return view;
}

int ChoiceReach(const GameRecord& record, int n, int k) {
  const Fork* fork = record.variations.ForkAt(n);
  if (!fork || k < 0 || k >= fork->ChoiceCount() || k == fork->rank) return 0;
  const Variation& v = fork->others[OtherIndex(*fork, k)];
  return n - 1 + static_cast<int>(v.moves.size());
}

}  // namespace tovu
