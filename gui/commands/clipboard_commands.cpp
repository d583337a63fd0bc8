#include "gui/commands/clipboard_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

#include "app/document.h"
#include "app/view_commands.h"
#include "formats/clipboard_text.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "model/text.h"

namespace tovu {
namespace {

// The copy commands of the menu and the texts they copy.
struct CopyCommandId {
  CommandId id;
  CopyCommand command;
};
constexpr CopyCommandId kCopyCommands[] = {
    {CommandId::CopyTov, CopyTov},       {CommandId::CopyTo2, CopyTo2},
    {CommandId::CopyZendok, CopyZendok}, {CommandId::CopyEnglishRecord, CopyEnglishRecord},
    {CommandId::CopyBoard, CopyBoard},   {CommandId::CopyEnglishBoard, CopyEnglishBoard},
    {CommandId::CopyMail1, CopyMail1},   {CommandId::CopyMail2, CopyMail2},
    {CommandId::CopySfen, CopySfen},     {CommandId::CopyUsi, CopyUsi},
};

}  // namespace

std::string ClipboardText() {
  QClipboard* clip = QGuiApplication::clipboard();
  if (!clip) return "";
  return ToCp932(clip->text());
}

void CopyToClipboard(Game& game, int command, DateAndTime& dateTime) {
  QClipboard* clip = QGuiApplication::clipboard();
  if (!clip) {
    ErrorBox(game.ui(), ClipboardUnavailableText(), ClipboardErrorCaption(command));
    return;
  }
  std::string text;
  BuildCopyText(game, command, dateTime, text);
  clip->setText(FromCp932(text));
  game.ui().ShowStatusText(CopyStatusText(command));
}

QImage BoardPicture(BoardView& view, const Game& game) {
  const QImage whole = view.RenderImage(1.0);
  const int offset = game.view.mode == ViewMode::Preview ? 20 : 0;
  return whole.copy(0, offset, whole.width() - 1, whole.height() - offset - 1);
}

void CopyBitmap(BoardView& view, Game& game) {
  QClipboard* clip = QGuiApplication::clipboard();
  if (!clip) {
    ErrorBox(game.ui(), ClipboardUnavailableText(), kProductName);
    return;
  }
  const QImage picture = BoardPicture(view, game);
  if (picture.isNull()) return;
  clip->setImage(picture);
  game.ui().ShowStatusText(ToCp932(QCoreApplication::translate(
      "tovu::ClipboardCommands", "クリップボードへビットマップを出力しました。")));
}

int PasteClipboard(Game& game, Document& document) {
  if (!document.SaveModified()) return -1;
  QClipboard* clip = QGuiApplication::clipboard();
  const QMimeData* data = clip ? clip->mimeData() : nullptr;
  if (!data || !data->hasText()) {
    ErrorBox(game.ui(), ClipboardUnavailableText(),
             ToCp932(QCoreApplication::translate("tovu::ClipboardCommands", "エラー")));
    return -1;
  }
  // Text from other programs comes as Unicode; CP932 is made here.
  const std::string text = ToCp932(data->text());
  if (text.empty()) return -1;
  // Read into a copy: a text that breaks off leaves the record as it was.
  Game pasted = game;
  const int result = PasteText(pasted, text);
  if (result == 0) {
    game.board = pasted.board;
    game.record = pasted.record;
    game.view = pasted.view;
  }
  game.ui().DrawBoard();
  game.ui().RefreshRecordWindow();
  game.ui().UpdateTitle();
  return result;
}

void PasteFromClipboard(MainWindow& window, Game& game, Document& document) {
  if (PasteClipboard(game, document) < 0) return;
  window.UpdateTitle();
  if (window.recordWindow()) window.recordWindow()->RefreshRecordWindow();
  window.boardView()->update();
}

void InstallClipboardCommands(MainWindow& window, Game& game, Document& document) {
  auto dateTime = std::make_shared<DateAndTime>(TakeDateAndTime(game.clock()));
  for (const CopyCommandId& c : kCopyCommands) {
    const CopyCommand command = c.command;
    window.SetCommandHandler(
        c.id, [&game, dateTime, command] { CopyToClipboard(game, command, *dateTime); });
  }
  window.SetCommandHandler(CommandId::CopyBitmap,
                           [&window, &game] { CopyBitmap(*window.boardView(), game); });
  window.SetCommandHandler(CommandId::Paste, [&window, &game, &document] {
    PasteFromClipboard(window, game, document);
  });
}

}  // namespace tovu
