#include "gui/commands/editing_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "app/board_editing.h"
#include "app/comment_editing.h"
#include "gui/commands/command_context.h"
#include "gui/dialogs/comment_editor.h"
#include "gui/dialogs/record_info_dialog.h"
#include "gui/graphics/qt_text.h"
#include "gui/widgets/board_view.h"
#include "gui/widgets/gui_ui.h"
#include "gui/widgets/main_window.h"
#include "gui/widgets/record_window.h"
#include "gui/widgets/replay_control.h"
#include "model/text.h"
#include "platform/text_lists.h"

namespace tovu {
namespace {

// Whether the record window was shown when editing began.
struct EditingSession {
  bool recordWindowWasShown = false;
};

bool CloseReplayWindow(MainWindow& window) {
  ReplayControl* replay = window.replayControl();
  QWidget* replayWindow = replay ? replay->ReplayWindow() : nullptr;
  if (!replayWindow) return true;
  replayWindow->close();
  return replay->ReplayWindow() == nullptr || !replayWindow->isVisible();
}

void ToggleEditing(CommandContext& app, EditingSession& session) {
  Game& game = app.game();
  MainWindow& window = app.window();
  RecordWindow* records = window.recordWindow();
  // The mode decides: a game started from editing has left it.
  if (!InEditing(game.view.mode)) {
    if (!app.document().SaveModified()) return;
    if (game.view.mode == ViewMode::Replaying && !CloseReplayWindow(window)) return;
    BeginEditing(game);
    session.recordWindowWasShown = records && records->isVisible();
    if (records) records->hide();
  } else {
    EndEditing(game);
    if (session.recordWindowWasShown) window.ShowRecordWindow(true);
  }
  window.UpdateTitle();
}

void EditListFile(CommandContext& app, TextList list) {
  const std::string& folder = app.settingsLocation().folder;
  const TextListNames names = NamesOf(list);
  const std::string first = TextListPath(folder, names.japanese);
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(FromFileName(first)))) return;
  const std::string second = TextListPath(folder, names.romanised);
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(FromFileName(second)))) return;
  const QString shown = FromFileName(first);
  ErrorBox(app.ui(),
           ToCp932(QCoreApplication::translate("tovu::EditingCommands",
                                               "テキストファイル(%1)の編集に失敗しました。")
                       .arg(shown)),
           kProductName);
}

// The user-field items read as their field's name, and are disabled while
// the name is empty; looked at each time their menu opens.
void RetitleUserFieldItems(CommandContext& app) {
  for (int k = 1; k <= 5; ++k) {
    QAction* action = app.window().Action(UserFieldListCommand(k));
    if (!action) continue;
    const std::string& name = app.game().settings.userFieldNames[k - 1];
    if (name.empty()) {
      action->setEnabled(false);
      continue;
    }
    action->setEnabled(true);
    action->setText(FromCp932(name) + QStringLiteral("(&%1)").arg(k));
  }
}

}  // namespace

void StartBoardEditing(CommandContext& app) {
  if (!InEditing(app.game().view.mode)) app.window().RunCommand(CommandId::BoardEditing);
}

void EditCommentOf(CommandContext& app, int n) {
  Game& game = app.game();
  if (IsLifted(game.view.mode)) return;
  MainWindow& window = app.window();
  EditComment(game, n, window.recordWindow(), &window);
  window.RefreshCommandStates();
}

void InstallEditingCommands(CommandContext& app) {
  MainWindow& window = app.window();
  Game& game = app.game();
  auto session = std::make_shared<EditingSession>();
  window.SetCommandHandler(CommandId::BoardEditing,
                           [&app, session] { ToggleEditing(app, *session); });
  const std::pair<CommandId, void (*)(Game&)> operations[] = {
      {CommandId::EvenSetup, EvenSetup}, {CommandId::TsumeSetup, TsumeSetup},
      {CommandId::AllToBox, AllToBox},   {CommandId::BoxToWhiteHand, BoxToWhiteHand},
      {CommandId::SwapSides, SwapSides}, {CommandId::ToggleSideToMove, ToggleSideToMove},
  };
  for (const auto& [id, operation] : operations)
    window.SetCommandHandler(id, [&game, operation] { operation(game); });

  window.SetCommandHandler(CommandId::EditComment,
                           [&app] { EditCommentOf(app, app.game().board.plyCount); });
  window.SetCommandHandler(CommandId::DeleteComments, [&game] { DeleteAllComments(game); });
  if (RecordWindow* records = window.recordWindow())
    QObject::connect(records, &RecordWindow::CommentRequested, &window,
                     [&app](int n) { EditCommentOf(app, n); });
  // The comment box on the board: a click edits the current move's comment,
  // the right button deletes it.
  if (BoardView* view = window.boardView()) {
    QObject::connect(view, &BoardView::CommentBoxClicked, &window,
                     [&app] { EditCommentOf(app, app.game().board.plyCount); });
    QObject::connect(view, &BoardView::CommentBoxRightClicked, &window,
                     [&game] { DeleteCurrentComment(game); });
  }

  window.SetCommandHandler(CommandId::RecordInfo, [&app] {
    EditRecordInfo(app.game(), app.settingsLocation().folder, &app.window());
  });

  const std::pair<CommandId, TextList> lists[] = {
      {CommandId::ListPlayers, TextList::Players},
      {CommandId::ListEvent, TextList::Event},
      {CommandId::ListOpening, TextList::Opening},
      {CommandId::ListTitle, TextList::Title},
  };
  for (const auto& [id, list] : lists)
    window.SetCommandHandler(id, [&app, list] { EditListFile(app, list); });
  for (int k = 1; k <= 5; ++k)
    window.SetCommandHandler(UserFieldListCommand(k), [&app, k] {
      if (app.game().settings.userFieldNames[k - 1].empty()) return;
      EditListFile(app, UserFieldList(k));
    });
  if (QAction* first = window.Action(CommandId::ListUser1))
    for (QObject* owner : first->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(owner))
        QObject::connect(menu, &QMenu::aboutToShow, &window,
                         [&app] { RetitleUserFieldItems(app); });
}

}  // namespace tovu
