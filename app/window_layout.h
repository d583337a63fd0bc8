// The window's layout: the record window as its own window beside the main
// window, or docked in it beside the board with the comment and the
// analysis below it. What shows where, how wide the dock may be, and how
// the main window's width is shared between the board and the dock.
#pragma once

#include <cstdint>

#include "app/zoom.h"

namespace tovu {

enum class WindowLayout : std::uint8_t {
  Separate = 0,  // the record window is a window of its own (the default)
  Single = 1,    // one window: the record window docked beside the board
};

// The layout and the dock's sizes kept between runs. A size of 0 is not
// chosen yet: the dock's default.
struct LayoutChoice {
  WindowLayout layout = WindowLayout::Separate;
  int dockWidth = 0;
  int commentHeight = 0;
  int analysisHeight = 0;
};

// What decides where the panes go.
struct PaneInputs {
  WindowLayout layout = WindowLayout::Separate;
  bool recordWindowShown = true;  // 棋譜ウィンドウ's shown flag
  bool commentShown = true;       // コメント表示
  bool analysisOpen = false;      // an analysis window exists and shows
};

struct PanePlaces {
  bool separateRecordWindow = false;  // the record window shows as its own window
  bool dock = false;                  // the dock beside the board shows
  bool commentInDock = false;         // the current comment below the record lines
  bool commentOnBoard = false;        // the current comment in the board's box
  bool analysisInDock = false;        // the analysis below the record lines
  bool separateAnalysis = false;      // the analysis as its own window
};

PanePlaces PlacePanes(const PaneInputs& in);

// The dock's width range: at least 20 average characters of the record
// font, at most the record window's own 45; wider when the analysis,
// `analysisWidth` at its smallest, shows in it (0: it does not).
struct DockLimits {
  int minWidth = 0;
  int maxWidth = 0;
};
DockLimits DockWidthLimits(int recordCharWidth, int analysisWidth);

// `wanted` within the limits; 0 (none chosen) gives `lineWidth`, the
// width a whole record line takes.
int ClampDockWidth(int wanted, int lineWidth, const DockLimits& limits);

// The main window's width shared by the board and the dock: `total` is
// what both have (the handle between them taken off). Fitting, the board
// takes what the dock (at its chosen width) leaves; otherwise the board
// keeps its own width `boardWidth` and the dock takes the rest within its
// limits. The dock never goes below its minimum, the board never below 0.
struct WidthSplit {
  int board = 0;
  int dock = 0;
};
WidthSplit SplitWidth(int total, int boardWidth, int dockWanted, const DockLimits& limits,
                      bool fitToWindow);

// A pane's height in the dock's column of `column` pixels: `wanted` (0:
// `fallback`) within `minimum` and half the column, the record lines
// keeping the rest.
int ClampPaneHeight(int wanted, int fallback, int minimum, int column);

// The client size on the way back to the separate record window: the size
// before the switch to one window (`before`) while the window still has the
// size that switch gave it (`atSwitch`); after a resize by the user, `now`
// less the dock.
Extent SeparateWindowSize(Extent now, Extent atSwitch, Extent before, int dockSpace);

}  // namespace tovu
