#include "formats/move_text.h"

#include "formats/vocabulary.h"
#include "model/designator.h"
#include "model/types.h"

namespace tovu {
namespace {

// Destination of the entry before n, without the promote bit; 0 for entry 1.
int PreviousDestination(const GameRecord& record, int n) {
  if (n <= 1) return 0;
  return record.entries[n - 1].to & 0x7F;
}

bool IsDrop(const MoveEntry& e) {
  return e.from >= 100;
}

void Pad(std::string& text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.append(static_cast<std::size_t>(width) - text.size(), ' ');
}

}  // namespace

std::string TovMoveText(const GameRecord& record, int n, int markSet, int width, bool noSame) {
  const MoveEntry& e = record.entries[n];
  std::string text = SideMark(markSet, SideOf(e.piece));
  if (IsEndMarker(e.to)) {
    text += EndWord(e.to);
    Pad(text, width);
    return text;
  }
  int d = e.to & 0x7F;
  int previous = PreviousDestination(record, n);
  if (!noSame && previous != 0 && previous == d)
    text += SameSpaceWord();
  else
    text += SquareText(d);
  text += MovePieceName(KindOf(e.piece));
  if (IsDrop(e)) {
    text += DropWordText();
  } else {
    if (e.to & PromoteFlag) text += PromoteWord();
    text += '(' + std::to_string(e.from) + ')';
  }
  Pad(text, width);
  return text;
}

std::string To2MoveText(const GameRecord& record, int n, int sameMode, int markSet, int width) {
  const MoveEntry& e = record.entries[n];
  std::string text = SideMark(markSet, SideOf(e.piece));
  if (IsEndMarker(e.to)) {
    text += EndWord(e.to);
    Pad(text, width);
    return text;
  }
  const std::size_t markBytes = text.size();
  int d = e.to & 0x7F;
  bool same = PreviousDestination(record, n) == d && n > 1;
  if (same && sameMode == InRecord)
    text += SameSpaceWord();
  else if (same && sameMode == Caption)
    text += SquareText(d) + SameWord();
  else
    text += SquareText(d);
  text += MovePieceName(KindOf(e.piece));
  if (IsDrop(e)) {
    if (sameMode == Caption || e.designator == 0) text += DropWordText();
  } else {
    text += DesignatorWord(e.designator & 0x3F);
    if (e.to & PromoteFlag)
      text += PromoteWord();
    else if (e.designator & NoPromotionFlag)
      text += NoPromoteWord();
  }
  // 同　歩 keeps its space, but 同銀右, 同歩成 and 同成銀 close up.
  const std::string& sameSpace = SameSpaceWord();
  if (text.compare(markBytes, sameSpace.size(), sameSpace) == 0 &&
      text.size() - markBytes > sameSpace.size() + 2)
    text.erase(markBytes + SameWord().size(), sameSpace.size() - SameWord().size());
  Pad(text, width);
  return text;
}

}  // namespace tovu
