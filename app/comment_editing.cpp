#include "app/comment_editing.h"

#include "formats/english.h"
#include "formats/move_text.h"
#include "model/text.h"

namespace tovu {
namespace {

void AfterCommentChange(Game& game) {
  game.ui().UpdateCommentPane();
  game.ui().RefreshRecordWindow();
  game.ui().SetModified(true);
  game.ui().UpdateTitle();
}

}  // namespace

std::string CommentHeading(const Game& game, int n) {
  if (n <= 0) return Sj("開始局面のコメント");
  const Settings& s = game.settings;
  int markSet = MarksWhiteDown(s.moveStyle) ? 2 : 1;
  bool den = (s.moveStyle == DenWhiteUp || s.moveStyle == DenWhiteDown) && s.ruleCheck != 0;
  std::string move = game.view.notation == MoveNotation::English
                         ? MarkedEnglishMoveText(game.record, n, markSet, 0)
                     : den ? To2MoveText(game.record, n, InRecord, markSet, 0)
                           : TovMoveText(game.record, n, markSet, 0);
  return Sj("第") + std::to_string(n) + Sj("手、") + move + Sj("のコメント");
}

std::string CommentEditText(const GameRecord& record, int n) {
  const std::string* comment = record.CommentOf(n);
  if (comment == nullptr) return "";
  std::string text;
  for (char c : *comment) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return CutToBytes(text, kCommentEditTextBytes);
}

void StoreEditedComment(Game& game, int n, const std::string& text) {
  std::string plain;
  for (char c : text)
    if (c != '\r') plain += c;
  // 1,023 two-byte characters and the closing line break would pass the
  // stored limit; the end is cut rather than the whole text lost.
  if (plain.size() >= MaxCommentBytes) plain = CutToBytes(plain, MaxCommentBytes - 1);
  GameRecord& record = game.record;
  record.DeleteComment(n);
  if (!plain.empty() && record.AddComment(n, plain) == CommentSlotsFull) {
    ErrorBox(game.ui(), Sj("コメント数がオーバーしました。"), Sj("エラー"));
  }
  ++record.changeCount;
  AfterCommentChange(game);
}

bool DeleteCurrentComment(Game& game) {
  int n = game.board.plyCount;
  if (game.record.CommentOf(n) == nullptr) return false;
  if (game.ui().MessageBox(Sj("コメントを削除しますか？"), "", MbYesNo | MbIconQuestion) != IdYes)
    return false;
  game.record.DeleteComment(n);
  AfterCommentChange(game);
  return true;
}

bool DeleteAllComments(Game& game) {
  game.ui().WarningSound();
  if (game.ui().MessageBox(Sj("棋譜のコメントを全て削除しますか？"), Sj("コメントの一括削除"),
                           MbYesNo | MbIconQuestion) != IdYes)
    return false;
  game.record.ReleaseCommentsFrom(0);
  AfterCommentChange(game);
  return true;
}

}  // namespace tovu
