// The one-window layout's decisions: where the record lines, the comment and
// the analysis go, the dock's width range, and how the window's width is
// shared between the board and the dock.
#include "app/window_layout.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(WindowLayout, PanesGoWhereTheLayoutSays) {
  struct Case {
    WindowLayout layout;
    bool record, comment, analysis;
    PanePlaces want;
  } cases[] = {
      // Separate: everything where it always was.
      {WindowLayout::Separate, true, true, true, {true, false, false, true, false, true}},
      {WindowLayout::Separate, false, true, false, {false, false, false, true, false, false}},
      {WindowLayout::Separate, true, false, false, {true, false, false, false, false, false}},
      // One window: the dock holds the record, the comment and the analysis.
      {WindowLayout::Single, true, true, true, {false, true, true, false, true, false}},
      {WindowLayout::Single, true, false, false, {false, true, false, false, false, false}},
      // The record window hidden hides the dock: the comment goes back to
      // the board, the analysis to a window of its own.
      {WindowLayout::Single, false, true, true, {false, false, false, true, false, true}},
      {WindowLayout::Single, false, false, false, {false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    const PanePlaces p = PlacePanes({c.layout, c.record, c.comment, c.analysis});
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.layout) << c.record << c.comment << c.analysis);
    EXPECT_EQ(p.separateRecordWindow, c.want.separateRecordWindow);
    EXPECT_EQ(p.dock, c.want.dock);
    EXPECT_EQ(p.commentInDock, c.want.commentInDock);
    EXPECT_EQ(p.commentOnBoard, c.want.commentOnBoard);
    EXPECT_EQ(p.analysisInDock, c.want.analysisInDock);
    EXPECT_EQ(p.separateAnalysis, c.want.separateAnalysis);
    // The comment never shows twice.
    EXPECT_FALSE(p.commentInDock && p.commentOnBoard);
  }
}

TEST(WindowLayout, DockWidthStaysWithinItsLimits) {
  // 20 to 45 characters of 7 pixels; the analysis widens the smallest.
  const DockLimits plain = DockWidthLimits(7, 0);
  EXPECT_EQ(plain.minWidth, 140);
  EXPECT_EQ(plain.maxWidth, 315);
  const DockLimits analysis = DockWidthLimits(7, 400);
  EXPECT_EQ(analysis.minWidth, 400);
  EXPECT_EQ(analysis.maxWidth, 400);
  EXPECT_EQ(DockWidthLimits(7, 200).maxWidth, 315);
  // A font without a width still gives a usable range.
  EXPECT_GT(DockWidthLimits(0, 0).minWidth, 0);

  struct Case {
    int wanted, want;
  } cases[] = {{0, 260}, {-5, 260}, {200, 200}, {10, 140}, {5000, 315}};
  // None chosen: a whole line's width.
  for (const Case& c : cases) EXPECT_EQ(ClampDockWidth(c.wanted, 260, plain), c.want) << c.wanted;
  EXPECT_EQ(ClampDockWidth(0, 260, analysis), 400);
  EXPECT_EQ(ClampDockWidth(0, 900, plain), 315);
}

TEST(WindowLayout, WidthGoesToTheBoardWhenFittedElseToTheDock) {
  const DockLimits limits{140, 315};
  struct Case {
    int total, board, dockWanted;
    bool fit;
    WidthSplit want;
  } cases[] = {
      // Fitted: the dock keeps its width, the board takes the rest.
      {1000, 598, 200, true, {800, 200}},
      {600, 598, 200, true, {400, 200}},
      {1000, 598, 9000, true, {685, 315}},
      // Not fitted: the board keeps its own width, the dock the rest.
      {800, 598, 200, false, {598, 202}},
      {1200, 598, 200, false, {885, 315}},  // the dock no wider than it may be
      {650, 598, 200, false, {510, 140}},   // nor narrower
      // Less than the dock's smallest: all of it to the dock.
      {100, 598, 200, false, {0, 100}},
      {-3, 598, 200, true, {0, 0}},
  };
  for (const Case& c : cases) {
    const WidthSplit s = SplitWidth(c.total, c.board, c.dockWanted, limits, c.fit);
    EXPECT_EQ(s.board, c.want.board) << c.total << " " << c.fit;
    EXPECT_EQ(s.dock, c.want.dock) << c.total << " " << c.fit;
  }
}

TEST(WindowLayout, PaneHeightsLeaveRoomForTheRecordLines) {
  EXPECT_EQ(ClampPaneHeight(0, 100, 40, 600), 100);    // none chosen: the default
  EXPECT_EQ(ClampPaneHeight(150, 100, 40, 600), 150);  // as chosen
  EXPECT_EQ(ClampPaneHeight(500, 100, 40, 600), 300);  // half the column at most
  EXPECT_EQ(ClampPaneHeight(10, 100, 40, 600), 40);    // its smallest at least
  EXPECT_EQ(ClampPaneHeight(100, 100, 80, 100), 80);   // even in a short column
}

TEST(WindowLayout, BackToTheSeparateWindowSize) {
  // Untouched since the switch: exactly the size before it.
  EXPECT_EQ(SeparateWindowSize({900, 500}, {900, 500}, {630, 446}, 270).width, 630);
  EXPECT_EQ(SeparateWindowSize({900, 500}, {900, 500}, {630, 446}, 270).height, 446);
  // Resized by the user: the size now less the dock.
  const Extent e = SeparateWindowSize({1000, 700}, {900, 500}, {630, 446}, 270);
  EXPECT_EQ(e.width, 730);
  EXPECT_EQ(e.height, 700);
  EXPECT_EQ(SeparateWindowSize({100, 70}, {900, 500}, {630, 446}, 270).width, 0);
}

}  // namespace
}  // namespace tovu
