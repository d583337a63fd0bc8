// The view's command table: labels and keys, the menu bar, and the enabling
// of every command by mode, busy state and record.
#include "app/view_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "app/zoom.h"
#include "model/text.h"
#include "support/command_id_print.h"

namespace tovu {

namespace {

constexpr ViewMode kModes[] = {
    ViewMode::Playing, ViewMode::PlayingLifted, ViewMode::Editing, ViewMode::EditingLifted,
    ViewMode::Viewing, ViewMode::Replaying,     ViewMode::Preview};

// A state where only the mode decides: a record with moves ahead and behind,
// comments, clipboard text and recent files.
CommandState Open(ViewMode mode) {
  CommandState s;
  s.mode = mode;
  s.plyCount = 2;
  s.recordLength = 5;
  s.lastEntryIsMove = true;
  s.anyComment = true;
  s.clipboardHasText = true;
  s.recentCount = 3;
  return s;
}

// Enabled per mode, in the order of kModes: P PL E EL V R Pv.
struct ModeRow {
  CommandId id;
  const char* enabled;
};
const ModeRow kModeRows[] = {
    {CommandId::NewGame, "..XXXX."},
    {CommandId::ContinueGame, "..XXXX."},
    {CommandId::ResumeGame, "....XX."},
    {CommandId::ChangePlayers, "XXXXXX."},
    {CommandId::OpenReplayWindow, "....X.."},
    {CommandId::AnalyseRecord, "....X.."},
    {CommandId::EvaluationGraph, "XXXXXXX"},
    {CommandId::Resign, "XX....."},
    {CommandId::Suspend, "XX....."},
    {CommandId::Impasse, "XX....."},
    {CommandId::Mated, "XX....."},
    {CommandId::SuspendAndMail, "XX....."},
    {CommandId::TakeBackTwo, "X......"},
    {CommandId::TakeBackOne, "X......"},
    {CommandId::StepForwardInGame, "X......"},
    {CommandId::BoardEditing, "..XXXX."},
    {CommandId::EvenSetup, "..XX..."},
    {CommandId::SwapSides, "..XX..."},
    {CommandId::BoxToWhiteHand, "..XX..."},
    {CommandId::RecordInfo, "XXXXXXX"},
    {CommandId::EditComment, "XXXXXXX"},
    {CommandId::DeleteComments, "XXXXXXX"},
    {CommandId::CommentPane, "XXXXXX."},
    {CommandId::TurnEmphasis, "XXXXXX."},
    {CommandId::LastMarkNone, "XXXXXXX"},
    {CommandId::RotateBoard, "XXXXXXX"},
    {CommandId::RecordWindow, "XXXXXXX"},
    // Not while editing or the preview hides the record window, nor under a
    // lifted piece.
    {CommandId::SingleWindow, "X...XX."},
    {CommandId::Open, "..XXXX."},
    {CommandId::Save, "XXXXXX."},
    {CommandId::CopyTov, "XXXXXXX"},
    {CommandId::CopyBoard, "XXXXXXX"},
    {CommandId::Paste, "..XXXX."},
    {CommandId::PrintBoard, "XXXXXXX"},
    {CommandId::PreviewBoard, "X.X.XX."},
    {CommandId::PreviewRecord, "X.X.XX."},
    {CommandId::Settings, "XXXXXXX"},
    {CommandId::StandColour, "X.X.XX."},
    {CommandId::BoardColour, "XXXXXXX"},
    {CommandId::RecordFont, "X.X.XX."},
    {CommandId::CoordinateFont, "X.X.XX."},
    {CommandId::InfoFont, "XXXXXXX"},
    {CommandId::PieceSettings, "XXXXXX."},
    {CommandId::MainToolbar, "XXXXXX."},
    {CommandId::ReplayToolbar, "XXXXXX."},
    {CommandId::StatusBar, "XXXXXXX"},
    {CommandId::Exit, "XXXXXXX"},
    {CommandId::RecentFirst, "..XXXX."},
    {RecentFileCommand(4), "..XXXX."},
    {CommandId::JumpToStart, "XXXXXXX"},
    {CommandId::ReplayForward, "XXXXXXX"},
    {CommandId::StopReplay, "......."},
    {CommandId::About, "XXXXXXX"},
    {CommandId::WebPage, "XXXXXXX"},
};

TEST(ViewCommands, EnablingOfEveryCommandByMode) {
  for (const ModeRow& row : kModeRows) {
    for (int m = 0; m < 7; ++m) {
      const bool expected = row.enabled[m] == 'X';
      EXPECT_EQ(CommandRule(row.id, Open(kModes[m])).enabled, expected)
          << "command " << row.id << " mode " << static_cast<int>(kModes[m]);
    }
  }
}

TEST(ViewCommands, ReplayRunningDisablesWhatChangesTheRecordAndEnablesStop) {
  struct Row {
    CommandId id;
    bool whileBusy;
  };
  const Row rows[] = {{CommandId::NewGame, false},       {CommandId::ContinueGame, false},
                      {CommandId::ResumeGame, false},    {CommandId::Open, false},
                      {CommandId::Save, false},          {CommandId::Paste, false},
                      {CommandId::CopyBoard, false},     {CommandId::PrintBoard, false},
                      {CommandId::Settings, false},      {CommandId::Exit, false},
                      {CommandId::RecentFirst, false},   {CommandId::JumpToStart, false},
                      {CommandId::RunBack, false},       {CommandId::ReplayBack, false},
                      {CommandId::ReplayForward, false}, {CommandId::RunForward, false},
                      {CommandId::JumpToEnd, false},     {CommandId::StopReplay, true},
                      {CommandId::RotateBoard, true},    {CommandId::RecordWindow, true},
                      {CommandId::RecordInfo, true},     {CommandId::CopyTov, true},
                      {CommandId::AnalyseRecord, false}, {CommandId::EvaluationGraph, true}};
  CommandState s = Open(ViewMode::Viewing);
  s.replayRunning = true;
  for (const Row& r : rows) EXPECT_EQ(CommandRule(r.id, s).enabled, r.whileBusy) << r.id;
}

TEST(ViewCommands, StepCommandsFollowTheRecord) {
  struct Row {
    int ply, length;
    bool lastIsMove;
    bool back, forward;
  };
  const Row rows[] = {
      {0, 0, false, false, false},  // empty record
      {0, 3, true, false, true},    // at the start
      {2, 3, true, true, true},     // one stored move left
      {3, 3, true, true, false},    // at the end
      {2, 3, false, true, false},   // only an end marker left
      {1, 3, false, true, true},    // a move, then the end marker
  };
  for (const Row& r : rows) {
    CommandState s;
    s.plyCount = r.ply;
    s.recordLength = r.length;
    s.lastEntryIsMove = r.lastIsMove;
    for (CommandId id : {CommandId::JumpToStart, CommandId::RunBack, CommandId::ReplayBack})
      EXPECT_EQ(CommandRule(id, s).enabled, r.back) << id;
    for (CommandId id : {CommandId::ReplayForward, CommandId::RunForward, CommandId::JumpToEnd})
      EXPECT_EQ(CommandRule(id, s).enabled, r.forward) << id;
    s.mode = ViewMode::Playing;
    EXPECT_EQ(CommandRule(CommandId::StepForwardInGame, s).enabled, r.forward)
        << r.ply << "/" << r.length;
    EXPECT_EQ(CommandRule(CommandId::TakeBackOne, s).enabled, r.ply > 0);
    EXPECT_EQ(CommandRule(CommandId::TakeBackTwo, s).enabled, r.ply >= 2);
  }
}

TEST(ViewCommands, EnablingThatReadsMoreThanTheMode) {
  CommandState s = Open(ViewMode::Viewing);
  s.clipboardHasText = false;
  EXPECT_FALSE(CommandRule(CommandId::Paste, s).enabled);
  s.anyComment = false;
  EXPECT_FALSE(CommandRule(CommandId::DeleteComments, s).enabled);
  s.recentCount = 0;
  EXPECT_FALSE(CommandRule(CommandId::RecentFirst, s).enabled);
  EXPECT_TRUE(CommandRule(RecentFileCommand(1), s).enabled);  // never shown without an entry
}

// The menu bar's six menus: the toolbar's replay loop closes the first
// four, the replay window's loop none, the preview 対局 and 盤面編集.
TEST(ViewCommands, TopMenusByModeAndLoop) {
  struct Row {
    ViewMode mode;
    bool running, toolbarLoop;
    const char* open;  // ﾌｧｲﾙ 編集 対局 盤面編集 表示 ﾍﾙﾌﾟ
  };
  const Row rows[] = {
      {ViewMode::Viewing, false, false, "XXXXXX"}, {ViewMode::Viewing, true, true, "....XX"},
      {ViewMode::Playing, true, true, "....XX"},   {ViewMode::Replaying, true, false, "XXXXXX"},
      {ViewMode::Preview, false, false, "XX..XX"}, {ViewMode::Editing, false, false, "XXXXXX"},
  };
  for (const Row& r : rows) {
    CommandState s = Open(r.mode);
    s.replayRunning = r.running;
    s.toolbarReplayRunning = r.toolbarLoop;
    std::string open;
    for (int i = 0; i < 6; ++i) open += TopMenuEnabled(i, s) ? 'X' : '.';
    EXPECT_EQ(open, r.open) << static_cast<int>(r.mode) << " running " << r.running;
  }
}

TEST(ViewCommands, CheckMarksShowTheState) {
  CommandState s;
  s.rotated = true;
  s.commentPaneShown = false;
  s.turnEmphasis = true;
  s.lastMoveMark = 1;
  s.recordWindowShown = false;
  s.mainToolbarShown = true;
  s.replayToolbarShown = false;
  s.statusBarShown = true;
  s.evaluationGraphShown = true;
  const std::map<CommandId, bool> expected = {
      {CommandId::EvaluationGraph, true}, {CommandId::RotateBoard, true},
      {CommandId::CommentPane, false},    {CommandId::TurnEmphasis, true},
      {CommandId::LastMarkNone, false},   {CommandId::LastMarkOverlay, true},
      {CommandId::LastMarkColour, false}, {CommandId::RecordWindow, false},
      {CommandId::MainToolbar, true},     {CommandId::ReplayToolbar, false},
      {CommandId::StatusBar, true},       {CommandId::Open, false}};
  for (auto [id, checked] : expected) EXPECT_EQ(CommandRule(id, s).checked, checked) << id;
}

// One of the three language items is checked: the choice kept, or the
// desktop's when none is.
TEST(ViewCommands, TheLanguageItemsShowTheChoice) {
  const std::optional<DisplayLanguage> choices[] = {std::nullopt, DisplayLanguage::Japanese,
                                                    DisplayLanguage::English};
  for (const auto& choice : choices) {
    CommandState s;
    s.languageChoice = choice;
    EXPECT_EQ(CommandRule(CommandId::LanguageOfDesktop, s).checked, !choice);
    EXPECT_EQ(CommandRule(CommandId::LanguageJapanese, s).checked,
              choice == DisplayLanguage::Japanese);
    EXPECT_EQ(CommandRule(CommandId::LanguageEnglish, s).checked,
              choice == DisplayLanguage::English);
    for (CommandId id :
         {CommandId::LanguageOfDesktop, CommandId::LanguageJapanese, CommandId::LanguageEnglish})
      EXPECT_TRUE(CommandRule(id, s).enabled);
  }
}

TEST(ViewCommands, AcceleratorsAreTheProgramsKeys) {
  const std::map<std::string, CommandId> keys = {
      {"Ctrl+A", CommandId::ResumeGame},
      {"Ctrl+B", CommandId::TakeBackOne},
      {"Ctrl+D", CommandId::EditComment},
      {"Ctrl+E", CommandId::BoardEditing},
      {"Ctrl+F", CommandId::StepForwardInGame},
      {"Ctrl+G", CommandId::Resign},
      {"Ctrl+I", CommandId::RecordInfo},
      {"Ctrl+K", CommandId::OpenReplayWindow},
      {"Ctrl+L", CommandId::RecordWindow},
      {"Ctrl+N", CommandId::NewGame},
      {"Ctrl+O", CommandId::Open},
      {"Ctrl+P", CommandId::PrintBoard},
      {"Ctrl+Q", CommandId::Suspend},
      {"Ctrl+R", CommandId::TakeBackTwo},
      {"Ctrl+S", CommandId::Save},
      {"Ctrl+Shift+A", CommandId::Analysis},
      {"Ctrl+T", CommandId::RotateBoard},
      {"Ctrl+V", CommandId::Paste},
      {"Ctrl+W", CommandId::SuspendAndMail},
      {"Ctrl+Y", CommandId::ContinueGame},
      {"F1", CommandId::Help},
      {"F2", CommandId::Settings},
      {"Ctrl++", CommandId::ZoomIn},
      {"Ctrl+-", CommandId::ZoomOut},
      {"Ctrl+0", CommandId::ZoomNormal},
      // The second key of a command, not shown in the menu.
      {"Ctrl+=", CommandId::ZoomIn}};
  std::map<std::string, CommandId> found;
  for (const ViewCommand& c : ViewCommands())
    for (const std::string& key : {c.key, c.altKey})
      if (!key.empty()) {
        EXPECT_TRUE(found.emplace(key, c.id).second) << "key twice: " << key;
      }
  EXPECT_EQ(found, keys);
}

TEST(ViewCommands, MenuTextsAreByteForByte) {
  EXPECT_EQ(MenuText(CommandId::Open, ViewMode::Viewing), Sj("開く(&O)...\tCtrl+O"));
  EXPECT_EQ(MenuText(CommandId::RotateBoard, ViewMode::Viewing), Sj("盤面の回転(&T)\tCrtl+T"));
  EXPECT_EQ(MenuText(CommandId::SuspendAndMail, ViewMode::Playing),
            Sj("中断し、ﾒｰﾙを出力(&W)\tCtrl+W"));
  EXPECT_EQ(MenuText(CommandId::BoardEditing, ViewMode::Viewing), Sj("盤面編集の開始(&E)\tCtrl+E"));
  EXPECT_EQ(MenuText(CommandId::BoardEditing, ViewMode::EditingLifted),
            Sj("盤面編集の終了(&E)\tCtrl+E"));
  EXPECT_EQ(MenuText(CommandId::DeleteComments, ViewMode::Viewing), Sj("コメントの一括削除(&C)"));
  EXPECT_EQ(MenuText(CommandId::Settings, ViewMode::Viewing), Sj("各種設定(&S)...\tF2"));
  const ViewCommand* c = FindViewCommand(CommandId::TakeBackTwo);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->prompt, Sj("待ったをする（２手戻す）"));
  EXPECT_EQ(c->tip, Sj("待った"));
  EXPECT_EQ(FindViewCommand(CommandId::StopReplay)->prompt, Sj("再現停止"));
}

TEST(ViewCommands, TitleByMode) {
  const std::string name = "a";
  const std::string product = "Tovu for Windows95";
  struct Row {
    ViewMode mode;
    std::string name, title;
  };
  const Row rows[] = {
      {ViewMode::Viewing, name, "a - " + product},
      {ViewMode::Viewing, "", product},
      {ViewMode::Playing, name, "a - " + product + Sj("（対局中）")},
      {ViewMode::PlayingLifted, name, "a - " + product + Sj("（対局中）")},
      {ViewMode::Editing, name, product + Sj("（盤面編集中）")},
      {ViewMode::EditingLifted, name, product + Sj("（盤面編集中）")},
      {ViewMode::Replaying, name, "a - " + product + Sj("（再現中）")},
      {ViewMode::Preview, name, "a - " + product + Sj("（プレビュー）")},
      {ViewMode::Preview, "", product + Sj("（プレビュー）")},
  };
  for (const Row& r : rows) EXPECT_EQ(WindowTitle(r.mode, r.name), r.title);
}

void Collect(const std::vector<MenuEntry>& items, std::vector<CommandId>& ids) {
  for (const MenuEntry& e : items) {
    if (e.kind == MenuEntry::Command) ids.push_back(e.id);
    if (e.kind == MenuEntry::Submenu) Collect(e.items, ids);
  }
}

TEST(ViewCommands, MenuBarHoldsEveryMenuCommandOnce) {
  const auto& bar = MenuBar();
  ASSERT_EQ(bar.size(), 6u);
  EXPECT_EQ(bar[0].label, Sj("ﾌｧｲﾙ(&F)"));
  EXPECT_EQ(bar[2].label, Sj("対局(&P)"));
  EXPECT_EQ(bar[5].label, Sj("ﾍﾙﾌﾟ(&H)"));
  // 対局: the replay item and its separator at positions 5 and 4.
  EXPECT_EQ(bar[2].items[4].kind, MenuEntry::Separator);
  EXPECT_EQ(bar[2].items[5].id, CommandId::OpenReplayWindow);
  // ファイル: the recent files at position 10.
  EXPECT_EQ(bar[0].items[10].id, CommandId::RecentFirst);
  std::vector<CommandId> ids;
  Collect(bar, ids);
  std::set<CommandId> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size());
  for (CommandId id : ids) EXPECT_NE(FindViewCommand(id), nullptr) << id;
  for (const ViewCommand& c : ViewCommands()) {
    const bool recentBeyondFirst = IsRecentFileCommand(c.id) && c.id != CommandId::RecentFirst;
    const bool replayBar =
        std::count(ReplayToolbarCommands().begin(), ReplayToolbarCommands().end(), c.id) != 0;
    if (!recentBeyondFirst && !replayBar) {
      EXPECT_TRUE(unique.count(c.id)) << c.id;
    }
  }
  for (CommandId id : MainToolbarCommands())
    if (id != CommandId::None) {
      EXPECT_NE(FindViewCommand(id), nullptr) << id;
    }
  EXPECT_EQ(MainToolbarCommands().size(), 17u);
}

TEST(ViewCommands, SingleWindowIsCheckedByTheLayout) {
  CommandState s = Open(ViewMode::Viewing);
  EXPECT_FALSE(CommandRule(CommandId::SingleWindow, s).checked);
  s.singleWindow = true;
  EXPECT_TRUE(CommandRule(CommandId::SingleWindow, s).checked);
  // Right after the record window's own item, near the end of the 表示 menu.
  const std::vector<MenuEntry>& view = MenuBar()[4].items;
  ASSERT_GE(view.size(), 3u);
  EXPECT_EQ(view[view.size() - 3].id, CommandId::RecordWindow);
  EXPECT_EQ(view[view.size() - 2].id, CommandId::SingleWindow);
  EXPECT_EQ(MenuText(CommandId::SingleWindow, ViewMode::Viewing), Sj("1ウィンドウ表示(&1)"));
  EXPECT_TRUE(FindViewCommand(CommandId::SingleWindow)->checkable);
}

TEST(ViewCommands, ZoomCommands) {
  CommandState s;
  s.zoom = 100;
  for (CommandId id : {CommandId::ZoomIn, CommandId::ZoomOut, CommandId::ZoomNormal,
                       CommandId::FitToWindow, CommandId::ZoomStepFirst, CommandId::ZoomStepLast})
    EXPECT_TRUE(CommandRule(id, s).enabled) << id;
  // The step shown is checked, and only while the zoom is not fitted.
  EXPECT_TRUE(CommandRule(ZoomStepCommand(2), s).checked);
  EXPECT_FALSE(CommandRule(ZoomStepCommand(3), s).checked);
  EXPECT_FALSE(CommandRule(CommandId::FitToWindow, s).checked);
  s.fitToWindow = true;
  EXPECT_FALSE(CommandRule(ZoomStepCommand(2), s).checked);
  EXPECT_TRUE(CommandRule(CommandId::FitToWindow, s).checked);
  // No way beyond the ends.
  s.zoom = kMaxZoom;
  EXPECT_FALSE(CommandRule(CommandId::ZoomIn, s).enabled);
  EXPECT_TRUE(CommandRule(CommandId::ZoomOut, s).enabled);
  s.zoom = kMinZoom;
  EXPECT_FALSE(CommandRule(CommandId::ZoomOut, s).enabled);
  // Not with a piece lifted, nor in the preview (whose keys zoom the page).
  s.zoom = 100;
  for (ViewMode m : {ViewMode::PlayingLifted, ViewMode::EditingLifted, ViewMode::Preview}) {
    s.mode = m;
    for (CommandId id : {CommandId::ZoomIn, CommandId::ZoomNormal, CommandId::FitToWindow,
                         CommandId::ZoomStepFirst})
      EXPECT_FALSE(CommandRule(id, s).enabled) << id;
  }
  // The labels and keys as the menu shows them.
  EXPECT_EQ(MenuText(CommandId::ZoomIn, ViewMode::Viewing), Sj("拡大(&I)\tCtrl++"));
  EXPECT_EQ(MenuText(CommandId::ZoomOut, ViewMode::Viewing), Sj("縮小(&O)\tCtrl+-"));
  EXPECT_EQ(MenuText(CommandId::ZoomNormal, ViewMode::Viewing), Sj("標準の大きさ(&N)\tCtrl+0"));
  EXPECT_EQ(MenuText(CommandId::FitToWindow, ViewMode::Viewing), Sj("ウィンドウに合わせる(&W)"));
  EXPECT_EQ(MenuText(ZoomStepCommand(5), ViewMode::Viewing), "200%");
}

}  // namespace
}  // namespace tovu
