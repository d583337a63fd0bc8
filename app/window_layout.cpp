#include "app/window_layout.h"

#include <algorithm>

namespace tovu {
namespace {

constexpr int kMinDockChars = 20;
constexpr int kMaxDockChars = 45;  // the record window's own widest

}  // namespace

PanePlaces PlacePanes(const PaneInputs& in) {
  PanePlaces p;
  if (in.layout == WindowLayout::Separate) {
    p.separateRecordWindow = in.recordWindowShown;
    p.commentOnBoard = in.commentShown;
    p.separateAnalysis = in.analysisOpen;
    return p;
  }
  // Hiding the record window hides the dock and all in it; the comment
  // then goes back to the board, the analysis to a window of its own.
  p.dock = in.recordWindowShown;
  p.commentInDock = p.dock && in.commentShown;
  p.commentOnBoard = !p.dock && in.commentShown;
  p.analysisInDock = p.dock && in.analysisOpen;
  p.separateAnalysis = !p.dock && in.analysisOpen;
  return p;
}

DockLimits DockWidthLimits(int recordCharWidth, int analysisWidth) {
  const int c = std::max(recordCharWidth, 1);
  DockLimits l{kMinDockChars * c, kMaxDockChars * c};
  l.minWidth = std::max(l.minWidth, analysisWidth);
  l.maxWidth = std::max(l.maxWidth, l.minWidth);
  return l;
}

int ClampDockWidth(int wanted, int lineWidth, const DockLimits& limits) {
  if (wanted <= 0) wanted = lineWidth;
  return std::clamp(wanted, limits.minWidth, limits.maxWidth);
}

WidthSplit SplitWidth(int total, int boardWidth, int dockWanted, const DockLimits& limits,
                      bool fitToWindow) {
  total = std::max(total, 0);
  int dock = fitToWindow ? std::clamp(dockWanted, limits.minWidth, limits.maxWidth)
                         : std::clamp(total - boardWidth, limits.minWidth, limits.maxWidth);
  dock = std::min(dock, total);
  return {total - dock, dock};
}

int ClampPaneHeight(int wanted, int fallback, int minimum, int column) {
  const int h = wanted > 0 ? wanted : fallback;
  const int most = std::max(column / 2, minimum);
  return std::clamp(h, minimum, most);
}

Extent SeparateWindowSize(Extent now, Extent atSwitch, Extent before, int dockSpace) {
  if (now.width == atSwitch.width && now.height == atSwitch.height) return before;
  return {std::max(now.width - dockSpace, 0), now.height};
}

}  // namespace tovu
