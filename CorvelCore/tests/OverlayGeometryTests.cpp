/*
 * Checks the geometry that turns a screen, its visible frame and a cell count into the rectangles
 * of a strip, and then places the bubble, the toast and a dragged strip around them. Coordinates
 * have y growing upwards until localPoint and localRect flip them for a panel. A layout runs in
 * steps: the gaps around the visible frame give the Dock's edge, layoutEdge combines it with the
 * wanted direction, and strip plans the lines and places the cells. The results are compared as
 * exact doubles, so a change in where the geometry rounds shows up here.
 */
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeometryPrinters.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/StripSize.h"

namespace {

namespace OG = OverlayGeometry;

// With the visible frame below ending at y 70 + 805 = 875, 25 points stay free at the top of this
// screen.
const Rect screen(0, 0, 1440, 900);
// A shown bottom Dock: 70 points under the visible frame, the menu bar above it.
const Rect visible(0, 70, 1440, 805);
constexpr double side = 64;
constexpr double label = 20;
// Distance between neighbouring lines of a horizontal strip and between neighbouring cells of a
// vertical one: 64 + 20 = 84 points.
constexpr double pitch = side + label;

// The edge is a parameter because passing none must lay the cells out exactly as the bottom edge
// does.
std::vector<Rect> threeFriends(std::optional<DockEdge> edge) {
  return OG::strip(3, screen, visible, side, label, 62, StripRows::one, edge);
}

// Parsing is exact: a capital letter or a trailing space gives no value instead of the nearest
// case. The order of allCases is part of the expectation too.
TEST(StripSettings, StoredStringsAndCases) {
  EXPECT_EQ(toString(StripDirection(StripDirection::vertical)), "vertical");
  EXPECT_EQ(fromString<StripDirection>("horizontal"), StripDirection::horizontal);
  EXPECT_EQ(fromString<StripDirection>("Horizontal"), std::nullopt);
  EXPECT_EQ(allCases<StripRows>(),
            (std::array<StripRows, 3>{StripRows::one, StripRows::two, StripRows::many}));
  EXPECT_EQ(fromString<StripRows>("many"), StripRows::many);
  EXPECT_EQ(fromString<StripRows>("three"), std::nullopt);
  EXPECT_EQ(allCases<StripSize>(),
            (std::array<StripSize, 3>{StripSize::small, StripSize::medium, StripSize::large}));
  EXPECT_EQ(fromString<StripSize>("medium "), std::nullopt);
  EXPECT_EQ(toString(StripSize(StripSize::large)), "large");
}

// The scale is the cell side relative to the medium 64: 48 / 64 = 0.75 and 80 / 64 = 1.25. These
// fractions are exact in binary, so plain equality works.
TEST(StripSettings, CellAndScale) {
  EXPECT_EQ(StripSize(StripSize::small).cell(), 48);
  EXPECT_EQ(StripSize(StripSize::medium).cell(), 64);
  EXPECT_EQ(StripSize(StripSize::large).cell(), 80);
  EXPECT_EQ(StripSize(StripSize::small).scale(), 0.75);
  EXPECT_EQ(StripSize(StripSize::medium).scale(), 1.0);
  EXPECT_EQ(StripSize(StripSize::large).scale(), 1.25);
}

// One row asks for as many cells as there are, two rows for half of them rounded up, and many for
// a fixed 7. The first two give at least 1, even for zero or negative counts. Halving the largest
// int must yield 1073741824, so the rounding up must not overflow.
TEST(StripRowsPerLine, ByCount) {
  struct Case {
    StripRows rows;
    int count;
    int want;
  };
  const std::vector<Case> cases = {
      {StripRows::one, 0, 1},  {StripRows::one, 9, 9},
      {StripRows::one, -3, 1}, {StripRows::two, 0, 1},
      {StripRows::two, 1, 1},  {StripRows::two, 5, 3},
      {StripRows::two, 6, 3},  {StripRows::two, std::numeric_limits<int>::max(), 1073741824},
      {StripRows::many, 1, 7}, {StripRows::many, 100, 7},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.rows.perLine(c.count), c.want) << toString(c.rows) << " " << c.count;
}

// A usable tile size is held to 16 to 128 and 14 is added: 10 gives 16 + 14 = 30, 64 gives 78, 200
// gives 128 + 14 = 142. An absent, zero, negative or NaN size gives 62. Exactly "left" or "right"
// overrides the size with 8, while "Left" is not recognised and is treated like a bottom Dock.
TEST(HiddenDockInset, TileSizeAndOrientation) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::optional<double> tile;
    std::optional<std::string> orientation;
    double want;
  };
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, 62},
      {0, std::nullopt, 62},
      {-4, std::nullopt, 62},
      {nan, std::nullopt, 62},
      {10, std::nullopt, 30},
      {16, std::nullopt, 30},
      {64, std::nullopt, 78},
      {128, std::nullopt, 142},
      {200, std::nullopt, 142},
      {64, "bottom", 78},
      {64, "left", 8},
      {std::nullopt, "right", 8},
      {200, "Left", 142},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OG::hiddenDockInset(c.tile, c.orientation), c.want)
        << c.tile.value_or(-1) << " " << c.orientation.value_or("-");
  EXPECT_EQ(OG::sideDockInset, 8);
}

// A gap counts as a Dock when it is wider than 8 points, and the widest gap decides the edge. On a
// tie bottom comes before left and left before right, so 30 on both sides gives left. With no Dock
// found the edge still has a value, bottom, which is why hasDock is asked separately.
TEST(DockEdgeRule, ByGaps) {
  struct Case {
    Rect visible;
    DockEdge edge;
    bool hasDock;
  };
  // Gaps on the screen (0, 0, 1000, 800): left, right, bottom.
  const auto gaps = [](double left, double right, double bottom) {
    // Subtracting the bottom gap from the height keeps the top at y 775, so the 25 points above it
    // are the same in each case and must not be taken for a Dock.
    return Rect(left, bottom, 1000 - left - right, 775 - bottom);
  };
  const std::vector<Case> cases = {
      {gaps(0, 0, 0), DockEdge::bottom, false},  {gaps(8, 8, 8), DockEdge::bottom, false},
      {gaps(0, 0, 9), DockEdge::bottom, true},   {gaps(30, 30, 0), DockEdge::left, true},
      {gaps(30, 0, 30), DockEdge::bottom, true}, {gaps(0, 30, 30), DockEdge::bottom, true},
      {gaps(0, 40, 30), DockEdge::right, true},  {gaps(40, 39, 0), DockEdge::left, true},
      {gaps(39, 40, 0), DockEdge::right, true},
  };
  const Rect frame(0, 0, 1000, 800);
  for (const auto& c : cases) {
    EXPECT_EQ(OG::dockEdge(frame, c.visible), c.edge) << testing::PrintToString(c.visible);
    EXPECT_EQ(OG::hasDock(frame, c.visible), c.hasDock) << testing::PrintToString(c.visible);
  }
}

// A horizontal strip lies along the bottom wherever the Dock is. A vertical one joins a side Dock
// on its side and goes to the right when the Dock is at the bottom.
TEST(LayoutEdge, DirectionAgainstDock) {
  for (const DockEdge dock : {DockEdge::bottom, DockEdge::left, DockEdge::right})
    EXPECT_EQ(OG::layoutEdge(dock, StripDirection::horizontal), DockEdge::bottom);
  EXPECT_EQ(OG::layoutEdge(DockEdge::bottom, StripDirection::vertical), DockEdge::right);
  EXPECT_EQ(OG::layoutEdge(DockEdge::left, StripDirection::vertical), DockEdge::left);
  EXPECT_EQ(OG::layoutEdge(DockEdge::right, StripDirection::vertical), DockEdge::right);
}

TEST(StripLayout, ThreeFriendsOnABottomDock) {
  EXPECT_EQ(threeFriends(std::nullopt),
            (std::vector{Rect(624, 70, 64, 84), Rect(688, 70, 64, 84), Rect(752, 70, 64, 84)}));
  EXPECT_EQ(threeFriends(DockEdge::bottom), threeFriends(std::nullopt));
}

// The margin is 14 points: 1440 - 64 - 14 = 1362. Cells are listed from the top down, and the last
// one stands on the visible bottom at 70.
TEST(StripLayout, VerticalOnTheRightStandsOnTheBaseWithTheMargin) {
  const DockEdge edge = OG::layoutEdge(OG::dockEdge(screen, visible), StripDirection::vertical);
  EXPECT_EQ(threeFriends(edge), (std::vector{Rect(1362, 238, 64, 84), Rect(1362, 154, 64, 84),
                                             Rect(1362, 70, 64, 84)}));
}

// Three cells are 252 high, so centring in 875 leaves 311.5 below them, rounded down to 311. They
// touch the Dock's side of the visible frame at 1360 - 64 = 1296, without the 14 points used on a
// free right edge.
TEST(StripLayout, VerticalBesideASideDockIsCentredWithoutMargin) {
  const Rect rightDock(0, 0, 1360, 875);
  EXPECT_EQ(
      OG::strip(3, screen, rightDock, side, label, 8, StripRows::one, DockEdge::right),
      (std::vector{Rect(1296, 479, 64, 84), Rect(1296, 395, 64, 84), Rect(1296, 311, 64, 84)}));
  const Rect leftDock(80, 0, 1360, 875);
  EXPECT_EQ(OG::strip(1, screen, leftDock, side, label, 8, StripRows::one, DockEdge::left),
            (std::vector{Rect(80, 395, 64, 84)}));
  // Along the left with the Dock at the bottom: no margin, standing on the visible bottom.
  EXPECT_EQ(OG::strip(1, screen, visible, side, label, 62, StripRows::one, DockEdge::left),
            (std::vector{Rect(0, 70, 64, 84)}));
}

// With no gap at the bottom or the sides, the lowest cell stands on the inset of 62 and the next
// at 62 + 84 = 146. The right margin of 14 applies here as well.
TEST(StripLayout, VerticalOverAHiddenDockStandsOnTheInset) {
  const Rect menuBarOnly(0, 0, 1440, 875);
  EXPECT_EQ(OG::strip(2, screen, menuBarOnly, side, label, 62, StripRows::one, DockEdge::right),
            (std::vector{Rect(1362, 146, 64, 84), Rect(1362, 62, 64, 84)}));
}

// The inset is not added to a gap that already exists: with a visible bottom at 70 the strip
// stands at 70, not at 70 + 62 = 132.
TEST(StripLayout, BaseInsets) {
  const auto firstY = [](const Rect& frame, double inset) {
    return OG::strip(1, screen, frame, side, label, inset, StripRows::one, DockEdge::bottom)
        .front()
        .minY();
  };
  EXPECT_EQ(firstY(visible, 62), 70) << "a shown bottom Dock is already outside the frame";
  EXPECT_EQ(firstY(Rect(0, 0, 1440, 875), 62), 62) << "hidden Dock";
  EXPECT_EQ(firstY(Rect(80, 0, 1360, 875), 8), 8) << "side Dock, laid out along the bottom";
}

// Cells per line, keyed by the line's distance from the bottom edge.
std::vector<int> lineSizes(const std::vector<Rect>& cells) {
  // The map sorts its keys, so the sizes come out from the line nearest the bottom upwards.
  // Grouping by an exact double relies on the cells of one line sharing the very same minY.
  std::map<double, int> byLine;
  for (const Rect& each : cells) ++byLine[each.minY()];
  std::vector<int> sizes;
  for (const auto& [y, n] : byLine) sizes.push_back(n);
  return sizes;
}

// The row setting gives a wish per line, the width caps it, and the cells are then spread evenly
// over the lines needed. Seven cells in two rows want 4 per line, but 3 fit, so three lines hold
// 3, 2 and 2. Cells beyond the last line that fits are dropped: 8 cells with room for one line of
// 5 give just 5.
TEST(StripLayout, LinePlans) {
  struct Case {
    StripRows rows;
    int count;
    int fit;    // cells that fit along the bottom
    int lines;  // lines that fit above the Dock
    std::vector<int> want;
  };
  const std::vector<Case> cases = {
      {StripRows::one, 30, 20, 3, {15, 15}}, {StripRows::many, 10, 22, 9, {5, 5}},
      {StripRows::two, 5, 22, 9, {3, 2}},    {StripRows::one, 8, 5, 1, {5}},
      {StripRows::many, 20, 22, 2, {7, 7}},  {StripRows::two, 7, 3, 9, {3, 2, 2}},
      {StripRows::one, 3, 0, 9, {}},         {StripRows::one, 3, 22, 0, {}},
  };
  for (const auto& c : cases) {
    // The spare 10 points here and 30 in the height are less than a cell and a line, so capacities
    // must round down: 20 * 64 + 10 = 1290 still holds 20 cells.
    const double width = c.fit * side + 10;
    const Rect frame(0, 70, width, c.lines * pitch + 30);
    const Rect whole(0, 0, width, frame.maxY() + 25);
    const auto cells = OG::strip(c.count, whole, frame, side, label, 62, c.rows, DockEdge::bottom);
    EXPECT_EQ(lineSizes(cells), c.want) << toString(c.rows) << " " << c.count;
  }
}

TEST(StripLayout, LinesAreListedFromTheEdgeAndCentred) {
  const Rect frame(0, 70, 20 * side, 3 * pitch);
  const Rect whole(0, 0, 20 * side, 400);
  const auto cells = OG::strip(5, whole, frame, side, label, 62, StripRows::two, DockEdge::bottom);
  // Stops the test here if the count is wrong, because the checks below index into the vector.
  ASSERT_EQ(cells.size(), 5u);
  // Line 0 holds 3 cells centred on x 640 (rounded down), line 1 holds 2.
  EXPECT_EQ(cells[0], Rect(544, 70, 64, 84));
  EXPECT_EQ(cells[2], Rect(672, 70, 64, 84));
  EXPECT_EQ(cells[3], Rect(576, 154, 64, 84));
  EXPECT_EQ(cells[4], Rect(640, 154, 64, 84));
}

// An unusable count, side or frame gives an empty vector rather than a partial cell. NaN needs
// care because comparisons such as nan <= 0 are false.
TEST(StripLayout, NothingFits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(OG::strip(0, screen, visible, side, label, 62, StripRows::one, {}).empty());
  EXPECT_TRUE(OG::strip(-1, screen, visible, side, label, 62, StripRows::one, {}).empty());
  EXPECT_TRUE(OG::strip(3, screen, visible, 0, label, 62, StripRows::one, {}).empty());
  EXPECT_TRUE(OG::strip(3, screen, visible, nan, label, 62, StripRows::one, {}).empty());
  // One point lower than a single line, which rules out the vertical layout as well as the
  // horizontal one.
  const Rect low(0, 70, 1440, pitch - 1);
  EXPECT_TRUE(OG::strip(3, screen, low, side, label, 62, StripRows::one, {}).empty());
  EXPECT_TRUE(OG::strip(3, screen, low, side, label, 62, StripRows::one, DockEdge::right).empty());
  const Rect unknown(0, 70, nan, nan);
  EXPECT_TRUE(OG::strip(3, screen, unknown, side, label, 62, StripRows::one, {}).empty());
}

// Dividing a huge or infinite extent by the cell size gives a number no int can hold, and
// converting such a double is undefined behaviour, so the capacity must be limited before the
// conversion.
TEST(StripLayout, CapacitiesAreBounded) {
  const double infinity = std::numeric_limits<double>::infinity();
  const Rect endless(0, 70, 1e300, 1e300);
  EXPECT_EQ(OG::strip(4, screen, endless, side, label, 62, StripRows::two, {}).size(), 4u);
  EXPECT_EQ(
      OG::strip(4, screen, Rect(0, 70, infinity, 805), side, label, 62, StripRows::one, {}).size(),
      4u);
  // Seven per line times the 9 lines that fit, since 805 / 84 is 9.58, gives 63 whatever the
  // count.
  EXPECT_EQ(OG::strip(std::numeric_limits<int>::max(), screen, visible, side, label, 62,
                      StripRows::many, {})
                .size(),
            63u);
}

// The negative height is taken as 0, so the cell is 64 high instead of 59.
TEST(StripLayout, NegativeLabelCountsAsNone) {
  const auto cells = OG::strip(1, screen, visible, side, -5, 62, StripRows::one, {});
  EXPECT_EQ(cells, (std::vector{Rect(688, 70, 64, 64)}));
}

// The label takes the lower 20 points of the cell: y rises from 70 to 90 and the height shrinks
// from 84 to 64.
TEST(OverlayGeometry, CharacterRect) {
  EXPECT_EQ(OG::characterRect(Rect(624, 70, 64, 84), 20), Rect(624, 90, 64, 64));
}

// Cells farthest from the edge come first. Within a line, a bottom strip runs left to right and a
// side strip runs top to bottom, independent of the input order: for the left edge d comes before
// b.
TEST(OuterFirst, ThreeOrderings) {
  const Rect a(0, 0, 10, 10), b(10, 0, 10, 10), c(0, 10, 10, 10), d(10, 10, 10, 10);
  EXPECT_EQ(OG::outerFirst({a, b, c, d}, DockEdge::bottom), (std::vector{c, d, a, b}));
  EXPECT_EQ(OG::outerFirst({a, b, c, d}, DockEdge::left), (std::vector{d, b, c, a}));
  EXPECT_EQ(OG::outerFirst({a, b, c, d}, DockEdge::right), (std::vector{c, a, d, b}));
}

// The anchor is centred on the given cell but clears the whole strip. For the left edge it is the
// strip's far side plus the gap, 228 + 4 = 232, at the middle height of the first cell, 42.
TEST(BubbleAnchor, OnTheOpenSide) {
  const auto cells = threeFriends(std::nullopt);
  EXPECT_EQ(OG::bubbleAnchor(cells[1], cells, DockEdge::bottom, 4), (Point{720, 158}));
  const std::vector<Rect> column = {Rect(100, 0, 64, 84), Rect(164, 84, 64, 84)};
  EXPECT_EQ(OG::bubbleAnchor(column[0], column, DockEdge::left, 4), (Point{232, 42}));
  EXPECT_EQ(OG::bubbleAnchor(column[1], column, DockEdge::right, 4), (Point{96, 126}));
  // With no strip to clear, the cell's own side is used: 164 - 4 = 160.
  EXPECT_EQ(OG::bubbleAnchor(column[1], {}, DockEdge::right, 4), (Point{160, 126}));
  EXPECT_EQ(OG::bubbleAnchor(column[1], {}, DockEdge::bottom, 0), (Point{196, 168}));
}

// Above a bottom strip the toast keeps 44 + 8 points: 154 + 52 = 206. Beside a vertical strip it
// keeps 220 + 8: 1362 - 228 - 240 = 894. It is centred on the strip along the other axis, then
// held inside the screen.
TEST(ToastOrigin, BesideTheStripAndOnTheScreen) {
  const auto cells = threeFriends(std::nullopt);
  // The null rectangle adds nothing to a union. A zero rectangle at the origin would stretch the
  // strip to x 0 and shift the centre.
  Rect strip = Rect::null();
  for (const Rect& each : cells) strip = strip.united(each);
  EXPECT_EQ(OG::toastOrigin({240, 56}, strip, DockEdge::bottom, screen, 44, 220, 8),
            (Point{600, 206}));
  const Rect column(1362, 70, 64, 252);
  EXPECT_EQ(OG::toastOrigin({240, 56}, column, DockEdge::right, screen, 44, 220, 8),
            (Point{894, 168}));
  EXPECT_EQ(OG::toastOrigin({240, 56}, Rect(0, 300, 64, 100), DockEdge::left, screen, 44, 220, 8),
            (Point{292, 322}));
  // At the right edge the toast is pulled left; on the left it is pushed right.
  EXPECT_EQ(
      OG::toastOrigin({240, 56}, Rect(1380, 70, 60, 84), DockEdge::bottom, screen, 44, 220, 8),
      (Point{1200, 206}));
  EXPECT_EQ(OG::toastOrigin({240, 56}, column, DockEdge::left, screen, 44, 220, 8),
            (Point{1200, 168}));
  EXPECT_EQ(OG::toastOrigin({240, 56}, Rect(0, 70, 60, 84), DockEdge::right, screen, 44, 220, 8),
            (Point{0, 84}));
  EXPECT_EQ(
      OG::toastOrigin({240, 56}, Rect(600, 880, 60, 84), DockEdge::bottom, screen, 44, 220, 8),
      (Point{510, 844}));
  EXPECT_EQ(OG::toastOrigin({2000, 1000}, strip, DockEdge::bottom, screen, 44, 220, 8),
            (Point{0, 0}))
      << "larger than the screen: the lower bound wins";
}

// The panel's top is 50 + 200 = 250, so a point at y 240 becomes 10. A rectangle is flipped by its
// upper edge, 180 + 60 = 240, not by its origin.
TEST(LocalCoordinates, TopLeftYDown) {
  const Rect frame(100, 50, 400, 200);
  EXPECT_EQ(OG::localPoint({110, 240}, frame), (Point{10, 10}));
  EXPECT_EQ(OG::localRect(Rect(110, 180, 64, 60), frame), Rect(10, 10, 64, 60));
}

// The change of the base position is added to the offset: 10 + (500 - 450) = 60 and -5 + (70 -
// 100) = -35, so base plus offset stays the same.
TEST(CarriedOffset, KeepsTheStripInPlace) {
  EXPECT_EQ(OG::carriedOffset({10, -5}, {500, 70}, {450, 100}), (Vector{60, -35}));
}

// The union of the cells limits the move: from x 624 it can go 624 left, and from its top at 154
// it can rise 875 - 154 = 721. No cells give a zero offset.
TEST(ClampedOffset, KeepsEveryCellVisible) {
  const auto cells = threeFriends(std::nullopt);
  EXPECT_EQ(OG::clampedOffset({-1000, 1000}, cells, visible), (Vector{-624, 721}));
  EXPECT_EQ(OG::clampedOffset({20, -3}, cells, visible), (Vector{20, 0}));
  EXPECT_EQ(OG::clampedOffset({5, 5}, {}, visible), (Vector{0, 0}));
  // Together 1500 points wide on a frame of 1440, so no horizontal offset fits and dx becomes 0.
  // The vertical offset is still clamped on its own, to 70 - 100 = -30.
  const std::vector<Rect> wide = {Rect(-10, 100, 800, 84), Rect(790, 100, 700, 84)};
  EXPECT_EQ(OG::clampedOffset({50, -100}, wide, visible), (Vector{0, -30}));
}

// The straight-line distance counts and the threshold itself is included: (3, 4) is exactly 5
// away. A threshold of 0 makes even an unmoved pointer a drag.
TEST(IsDrag, AtLeastTheThreshold) {
  EXPECT_TRUE(OG::isDrag({0, 0}, {3, 4}, 5));
  EXPECT_FALSE(OG::isDrag({0, 0}, {3, 3.99}, 5));
  EXPECT_TRUE(OG::isDrag({1, 1}, {1, 1}, 0));
}

}  // namespace
