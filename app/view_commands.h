// The view's commands as data: every command id with its label, accelerator,
// status prompt and tool tip, the menu bar they stand in, the two toolbars,
// and whether each command is enabled (and checked) as a pure function of
// the view's state. The window builds its actions from this and only shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/display_language.h"
#include "model/record.h"
#include "model/settings.h"
#include "model/view_state.h"

namespace tovu {

// Every command of the program, with its command number. The numbers are
// the program's own: the command table, the menus, the toolbars, the
// features' handlers and the replay all name commands by these.
enum class CommandId : int {
  None = 0,  // no command: a separator in the toolbar lists
  // ファイル
  Open = 32785,
  Save = 32786,
  SaveMail1 = 32820,
  SaveMail2 = 32821,
  SaveMailAs = 32822,
  PrintBoard = 32811,
  PrintRecord = 32818,
  PreviewBoard = 32810,
  PreviewRecord = 32817,
  RecentFirst = 41001,  // 41001..41010: the recent files, most recent first
  RecentLast = 41010,
  Exit = 57665,
  // 編集
  CopyTov = 32805,
  CopyTo2 = 32808,
  CopyZendok = 32823,
  CopyEnglishRecord = 40001,
  CopyBoard = 32806,
  CopyEnglishBoard = 40000,
  CopyMail1 = 32824,
  CopyMail2 = 32825,
  CopyBitmap = 32859,
  Paste = 32807,
  Settings = 32803,
  RecordInfo = 32797,
  EditComment = 32798,
  DeleteComments = 32819,
  ListPlayers = 32861,
  ListEvent = 32862,
  ListOpening = 32863,
  ListTitle = 32864,
  ListUser1 = 32865,  // the five user fields' lists, in order
  ListUser2 = 32866,
  ListUser3 = 32867,
  ListUser4 = 32868,
  ListUser5 = 32869,
  // 変化 and the position as SFEN or USI
  PromoteVariation = 32871,
  DeleteVariation = 32872,
  GoToBranchPoint = 32873,
  CopySfen = 32874,
  CopyUsi = 32875,
  // 検討
  Analysis = 32876,         // an engine follows the position shown
  EngineSettings = 32877,   // the engine list and each engine's options
  MateSearch = 32878,       // an engine searches the position shown for a mate
  AnalyseRecord = 32890,    // the engine searches every position of the line shown
  EvaluationGraph = 32891,  // the evaluations of the moves' comments as a graph
  // 対局
  NewGame = 32771,
  ContinueGame = 32773,
  ResumeGame = 32774,
  ChangePlayers = 32775,
  OpenReplayWindow = 32776,
  Resign = 32777,
  Suspend = 32778,
  Impasse = 32779,
  Mated = 32780,
  TakeBackTwo = 32781,
  TakeBackOne = 32782,
  StepForwardInGame = 32783,
  SuspendAndMail = 32826,
  // 盤面編集
  BoardEditing = 32772,
  EvenSetup = 32788,
  TsumeSetup = 32789,
  AllToBox = 32790,
  BoxToWhiteHand = 32830,
  SwapSides = 32791,
  ToggleSideToMove = 32792,
  // 表示
  RotateBoard = 32784,
  CommentPane = 32793,
  TurnEmphasis = 32794,
  LastMarkNone = 32856,
  LastMarkOverlay = 32857,
  LastMarkColour = 32858,
  MainToolbar = 59392,
  ReplayToolbar = 32870,
  StatusBar = 59393,
  BoardColour = 32787,
  StandColour = 32816,
  LastPieceColour = 32802,
  LastMoveColour = 32809,
  BackgroundColour = 32801,
  InfoFont = 32799,
  StatusFont = 32813,
  RecordFont = 32814,
  CoordinateFont = 32815,
  PieceSettings = 32828,
  RecordWindow = 32796,
  // The board's zoom (表示倍率): one step larger, one smaller, 100 %, the
  // zoom fitted to the window, and one command per zoom step.
  ZoomIn = 33001,
  ZoomOut = 33002,
  ZoomNormal = 33003,
  FitToWindow = 33004,
  ZoomStepFirst = 33010,  // 33010..33018: kZoomSteps in order
  ZoomStepLast = 33018,
  // 表示言語: the language the window shows, kept in the profile; the
  // desktop's language where none is chosen.
  LanguageJapanese = 33020,
  LanguageEnglish = 33021,
  LanguageOfDesktop = 33022,
  // One window: the record window docked beside the board.
  SingleWindow = 33030,
  // ヘルプ
  Help = 57666,
  WebPage = 32860,
  About = 57664,
  // The replay toolbar.
  JumpToStart = 42863,
  RunBack = 42860,
  ReplayBack = 42857,
  StopReplay = 42861,
  ReplayForward = 42856,
  RunForward = 42858,
  JumpToEnd = 42862,
};

// The recent-file command of entry `k` (0 the most recent, up to 9).
constexpr CommandId RecentFileCommand(int k) {
  return static_cast<CommandId>(static_cast<int>(CommandId::RecentFirst) + k);
}
constexpr bool IsRecentFileCommand(CommandId id) {
  return id >= CommandId::RecentFirst && id <= CommandId::RecentLast;
}
// The entry of a recent-file command (0 the most recent).
constexpr int RecentFileIndex(CommandId id) {
  return static_cast<int>(id) - static_cast<int>(CommandId::RecentFirst);
}
// The command of zoom step `k` (0 the first of kZoomSteps).
constexpr CommandId ZoomStepCommand(int k) {
  return static_cast<CommandId>(static_cast<int>(CommandId::ZoomStepFirst) + k);
}
constexpr bool IsZoomStepCommand(CommandId id) {
  return id >= CommandId::ZoomStepFirst && id <= CommandId::ZoomStepLast;
}
// The zoom step of a zoom-step command (0 the first).
constexpr int ZoomStepIndex(CommandId id) {
  return static_cast<int>(id) - static_cast<int>(CommandId::ZoomStepFirst);
}
// The list command of user field `k` (1..5).
constexpr CommandId UserFieldListCommand(int k) {
  return static_cast<CommandId>(static_cast<int>(CommandId::ListUser1) + k - 1);
}

// One command. Texts are CP932.
struct ViewCommand {
  CommandId id = CommandId::None;
  std::string label;         // menu label with its "&" mnemonic
  std::string shortcutText;  // shown after the tab in the menu ("" none)
  std::string key;           // the accelerator as "Ctrl+X" or "F1" ("" none)
  std::string altKey;        // a second accelerator, not shown ("" none)
  std::string prompt;        // status-bar prompt
  std::string tip;           // tool tip ("" none)
  bool checkable = false;
};

// One item of the menu bar: a command, a separator or a submenu.
struct MenuEntry {
  enum Kind { Command, Separator, Submenu };
  Kind kind = Separator;
  CommandId id = CommandId::None;  // Command
  std::string label;               // Submenu (CP932)
  std::vector<MenuEntry> items;    // Submenu
};

// Every command, in menu order (the replay toolbar's at the end).
const std::vector<ViewCommand>& ViewCommands();
// The command of `id`, or nullptr.
const ViewCommand* FindViewCommand(CommandId id);
// The menu bar: one Submenu entry per top-level menu, in order.
const std::vector<MenuEntry>& MenuBar();
// The toolbars, left to right; CommandId::None stands for a separator.
const std::vector<CommandId>& MainToolbarCommands();
const std::vector<CommandId>& ReplayToolbarCommands();

// The text the menu shows for `id` in `mode` ("label\tshortcut"); board
// editing's item reads as its end form while editing.
std::string MenuText(CommandId id, ViewMode mode);

// The product name of titles and message captions.
inline constexpr char kProductName[] = "Tovu for Windows95";
// The main window's title for the mode and the record name (CP932).
std::string WindowTitle(ViewMode mode, const std::string& recordName);

// What the enabling reads.
struct CommandState {
  ViewMode mode = ViewMode::Viewing;
  bool replayRunning = false;  // a replay loop is stepping (busy)
  // The loop of the replay toolbar and the keys runs; the replay window's
  // own loop leaves the menus alone.
  bool toolbarReplayRunning = false;
  int plyCount = 0;
  int recordLength = 0;
  bool lastEntryIsMove = false;  // entry recordLength is a move, not an end marker
  bool anyComment = false;
  // The record's lines as seen from move plyCount: the line shown leaves
  // the main line somewhere, a variation is shown back to its fork, and a
  // fork lies behind the move shown.
  bool lineCanBePromoted = false;
  bool variationShown = false;
  bool branchPointBehind = false;
  bool clipboardHasText = false;
  int recentCount = 0;
  // What the check marks show.
  bool rotated = false;
  bool commentPaneShown = true;
  bool turnEmphasis = true;
  int lastMoveMark = LastMovePainted;
  bool recordWindowShown = true;
  bool evaluationGraphShown = false;
  bool mainToolbarShown = true;
  bool replayToolbarShown = true;
  bool statusBarShown = true;
  int zoom = 100;  // the board's zoom in percent
  bool fitToWindow = false;
  // The engine list holds an engine, and the side not to move has its king
  // on the board (a mate to search for).
  bool engineListed = false;
  bool mateTargetShown = false;
  std::optional<DisplayLanguage> languageChoice;  // none: the desktop's
  bool singleWindow = false;                      // the record window is docked in the main window
};

// A stored continuation exists: a move can be stepped forward onto.
bool HasStoredContinuation(const CommandState& state);
// The state's record fields taken from the record at move `plyCount`.
void TakeRecordState(const GameRecord& record, int plyCount, CommandState& state);

struct CommandStatus {
  bool enabled = false;
  bool checked = false;
};

// The enabling rule of `id`: whether it is enabled (and checked) in the
// state. The window disables a command no handler carries out as well.
CommandStatus CommandRule(CommandId id, const CommandState& state);
// Whether the menu at `position` of the menu bar (0 ﾌｧｲﾙ … 5 ﾍﾙﾌﾟ) opens:
// the toolbar's replay loop closes the first four, the print preview 対局
// and 盤面編集.
bool TopMenuEnabled(int position, const CommandState& state);

}  // namespace tovu
