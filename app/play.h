// Play mode: a game between two people on one board, from a new game, the
// current position or a suspended record, with its clock, its end by
// resignation, suspension, impasse, mate, repetition or the move limit, and
// take-backs. The parts that need the document (the save question, the open
// dialog, the date texts) are in formats/play_game.h.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/engine_list.h"
#include "model/game.h"

namespace tovu {

// What the new-game sheet hands over: the handicap (0..7), the players,
// the record information and the time control (none: the clock counts up).
struct NewGameChoice {
  int handicap = Even;
  std::string blackName, whiteName;
  std::string title, event, opening;
  std::array<std::string, UserFieldCount> userValue;
  TimeControl timeControl;
  // The engine that plays each side (by SideIndex); none: a person.
  std::array<std::optional<EngineEntry>, 2> engines;
};

// A player's name as the record keeps it: at most 79 bytes, never ending in
// the first byte of a double-byte character.
std::string CutName(const std::string& name);

// The new game's record: header, handicap and names from `choice`, the
// setup of the handicap as the start position, no moves; a time control
// goes into the header as "持ち時間" and onto the game clock. False (nothing
// changed) for a handicap outside 0..7 or a control that cannot be played.
bool SetUpNewGame(Game& game, const NewGameChoice& choice);
// Continuing from the position shown: a resignation at the current move is
// taken back, the comments of the stored continuation go. No time control.
void PrepareContinue(Game& game);
// Resuming: the stored moves are played quietly up to the suspension (or the
// resignation is taken back); the end marker and what follows it go. No
// time control.
void GoToSuspendedPosition(Game& game);

// Enters Playing and starts the clock; `startTime` (the "%s %s" date and
// time text) becomes 開始日時 when the game starts at move 0.
void StartPlay(Game& game, const std::string& startTime);
// After each move that did not end the game: the 2,000-move limit, then the
// play clock. False when the limit ended the game.
bool AfterMove(Game& game);
// Leaves Playing: the clock stops, the document offers its save.
void EndGame(Game& game);
// The end of the game in play is stored and the game is on its way out of
// Playing (its messages and the save question are open): nothing may end it
// again or play on.
bool GameEndStored(const Game& game);
// The end commands: 投了 (Resign), 中断 (Suspend), 持将棋 (Impasse) and
// 詰み (Mated) stored as the next entry, timed like a move; then EndGame.
void EndByMarker(Game& game, int code);
// The take-backs and the step forward of a game (TakeBackTwo, TakeBackOne,
// StepForward); the clock restarts.
void StepInGame(Game& game, int step);
// The names of the players; the game, the clock and the moves stay. New
// names mark the record as modified.
void ChangePlayers(Game& game, const std::string& black, const std::string& white);

// After a move entered on the board in a game (MakeMove's outcome): the game
// ends on an end marker or a fourfold repetition, the 2,000-move limit is
// checked, and the move clock restarts.
void AfterMoveInGame(Game& game, MoveOutcome outcome);

}  // namespace tovu
