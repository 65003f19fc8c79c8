/*
 * Checks where StripLayout puts the cells, fold button, hint and panel for a given screen, and
 * which placement its choose step picks for a mode. Screens are plain rectangles with y growing
 * upwards, and the gap between the full and the visible frame tells on which side the dock lies.
 * Most expected values follow from a 64 cell with a 20 name band below the character, scaled by
 * the strip's size.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "GeometryPrinters.h"
#include "Strip/Controller/StripLayout.h"

namespace {

const Rect screenFrame(0, 0, 1440, 900);
// The visible frame starts at y = 70, above the dock, and ends at 875, which leaves 25 at the top
// of the screen.
const ScreenInfo bottomDock{"DP-1", screenFrame, Rect(0, 70, 1440, 805)};
const ScreenInfo leftDock{"DP-1", screenFrame, Rect(70, 0, 1370, 875)};
constexpr double hiddenInset = 62;
const StripBadge badge{3, 1, {CharacterID::mochi, CharacterID::donut, CharacterID::cookie}};

// The defaults give a medium dessert strip with names and no hint, so a test passes only what it
// is about.
OverlayPlacement layout(const ScreenInfo& screen, int count, const StripShape& shape = {},
                        std::optional<int> hint = std::nullopt, Size hintSize = {},
                        AppTheme theme = AppTheme::dessert) {
  return StripLayout::unfolded(screen, shape, theme, count, hint, hintSize, hiddenInset);
}

void expectNear(const Rect& actual, const Rect& expected, const char* what) {
  // The tolerance suits expected values written to four decimals, such as 101.4286.
  EXPECT_NEAR(actual.minX(), expected.minX(), 1e-4) << what;
  EXPECT_NEAR(actual.minY(), expected.minY(), 1e-4) << what;
  EXPECT_NEAR(actual.width(), expected.width(), 1e-4) << what;
  EXPECT_NEAR(actual.height(), expected.height(), 1e-4) << what;
}

Rect unionOf(const std::vector<Rect>& cells) {
  // Begins with the null rect so that the first union gives the first cell; a zero rect at the
  // origin would stretch the result to (0, 0).
  Rect all = Rect::null();
  for (const Rect& cell : cells) all = all.united(cell);
  return all;
}

TEST(StripLayout, ThreeFriendsAboveABottomDock) {
  const OverlayPlacement placement = layout(bottomDock, 3);
  EXPECT_EQ(placement.edge, DockEdge::bottom);
  EXPECT_EQ(placement.cell, 64);
  EXPECT_EQ(placement.scale, 1);
  EXPECT_EQ(placement.labelHeight, 20);
  EXPECT_EQ(placement.bodyDrop, 1.0 / 14);
  // The row is centred: 3 × 64 = 192, and (1440 − 192) / 2 = 624. Each cell is 64 + 20 = 84 high
  // and stands on the visible frame's bottom.
  EXPECT_EQ(placement.cells, (std::vector<Rect>{Rect(624, 70, 64, 84), Rect(688, 70, 64, 84),
                                                Rect(752, 70, 64, 84)}));
  ASSERT_TRUE(placement.foldButtonRect);
  // Half a cell wide and 9.6 right of the row's end at 816. Centred on the character it would
  // start at 70 + 20 + 16 = 106; the body drop lowers it by 64 / 14 = 4.5714 to 101.4286.
  expectNear(*placement.foldButtonRect, Rect(825.6, 101.4286, 32, 32), "fold button");
  EXPECT_EQ(placement.panelFrame, Rect(500, 56, 440, 156));
  EXPECT_EQ(unionOf(placement.cells), Rect(624, 70, 192, 84));
  EXPECT_EQ(placement.offset, Vector{});
  EXPECT_EQ(placement.screenFrame, screenFrame);
  EXPECT_EQ(placement.visibleFrame, bottomDock.visibleFrame);
  EXPECT_FALSE(placement.hint || placement.badge || placement.badgeRect ||
               placement.foldTargetRect || placement.foldBadge);
}

TEST(StripLayout, ThreeFriendsBesideALeftDock) {
  const OverlayPlacement placement = layout(leftDock, 3);
  EXPECT_EQ(placement.edge, DockEdge::left);
  // Runs from the top down: (875 − 3 × 84) / 2 = 311.5, and the lowest cell starts at 311.
  EXPECT_EQ(placement.cells, (std::vector<Rect>{Rect(70, 479, 64, 84), Rect(70, 395, 64, 84),
                                                Rect(70, 311, 64, 84)}));
  EXPECT_EQ(placement.endCellIndex(), 0u) << "the top cell";
  ASSERT_TRUE(placement.foldButtonRect);
  // 9.6 above the top cell's end at 563 and centred across the 64 wide cells: 70 + 16 = 86.
  expectNear(*placement.foldButtonRect, Rect(86, 572.6, 32, 32), "fold button");
  EXPECT_EQ(placement.panelFrame, Rect(56, 297, 312, 322));
}

TEST(StripLayout, TheEdgeFollowsTheDirectionSetting) {
  const ScreenInfo rightDock{std::nullopt, screenFrame, Rect(0, 0, 1370, 875)};
  struct Case {
    const ScreenInfo* screen;
    std::optional<StripDirection> direction;
    DockEdge edge;
  };
  // Without a direction the strip goes to the dock's side. Horizontal means the bottom even when
  // the dock is at the left, and vertical means the right unless the dock is at the left.
  const std::vector<Case> cases = {
      {&bottomDock, std::nullopt, DockEdge::bottom},
      {&leftDock, std::nullopt, DockEdge::left},
      {&bottomDock, StripDirection::horizontal, DockEdge::bottom},
      {&leftDock, StripDirection::horizontal, DockEdge::bottom},
      {&bottomDock, StripDirection::vertical, DockEdge::right},
      {&leftDock, StripDirection::vertical, DockEdge::left},
      {&rightDock, StripDirection::vertical, DockEdge::right},
  };
  for (const Case& each : cases) {
    StripShape shape;
    shape.direction = each.direction;
    EXPECT_EQ(layout(*each.screen, 2, shape).edge, each.edge);
  }
}

TEST(StripLayout, TheSizeGivesTheCellTheScaleAndTheNameBand) {
  struct Case {
    StripSize size;
    bool names;
    double cell, scale, labelHeight;
  };
  // Everything scales from 64 and 20: small gives 64 × 0.75 = 48 and 20 × 0.75 = 15. Without names
  // the band is 0 and the cell becomes a plain square.
  const std::vector<Case> cases = {
      {StripSize::small, true, 48, 0.75, 15},
      {StripSize::medium, true, 64, 1, 20},
      {StripSize::large, true, 80, 1.25, 25},
      {StripSize::large, false, 80, 1.25, 0},
  };
  for (const Case& each : cases) {
    StripShape shape;
    shape.size = each.size;
    shape.names = each.names;
    const OverlayPlacement placement = layout(bottomDock, 1, shape);
    EXPECT_EQ(placement.cell, each.cell);
    EXPECT_EQ(placement.scale, each.scale);
    EXPECT_EQ(placement.labelHeight, each.labelHeight);
    ASSERT_EQ(placement.cells.size(), 1u);
    EXPECT_EQ(placement.cells[0].size, (Size{each.cell, each.cell + each.labelHeight}));
  }
}

TEST(StripLayout, TheBodyDropIsTheLooksUnlessTheShapeGivesOne) {
  EXPECT_EQ(layout(bottomDock, 3, {}, std::nullopt, {}, AppTheme::serious).bodyDrop, 0);
  const OverlayPlacement plain = layout(bottomDock, 3, {}, std::nullopt, {}, AppTheme::serious);
  // 4.5714 higher than the dessert button, whose body drop this look doesn't have.
  EXPECT_EQ(plain.foldButtonRect, Rect(825.6, 106, 32, 32));
  StripShape flat;
  flat.bodyDrop = 0;
  const OverlayPlacement dessert = layout(bottomDock, 3, flat);
  EXPECT_EQ(dessert.bodyDrop, 0);
  EXPECT_EQ(dessert.foldButtonRect, Rect(825.6, 106, 32, 32)) << "the button follows it";
}

TEST(StripLayout, TheHintTakesOneMoreCellOrIsDropped) {
  const OverlayPlacement hinted = layout(bottomDock, 3, {}, 2, Size{50, 22});
  ASSERT_EQ(hinted.cells.size(), 4u);
  EXPECT_EQ(hinted.hint, 2);
  EXPECT_EQ(hinted.hintSize, (Size{50, 22}));
  // The hint widens the centred row to 4 × 64 = 256, so it starts at 592 and its last cell at 592
  // + 192 = 784.
  EXPECT_EQ(hinted.cells.back(), Rect(784, 70, 64, 84)) << "the hint's cell comes last";

  // Room for three cells in one line: three friends fit, their hint does not.
  const ScreenInfo narrow{std::nullopt, Rect(0, 0, 192, 250), Rect(0, 70, 192, 150)};
  // 192 / 64 = 3 cells fill the width, and a second line would need 168 of the 150 in height.
  const OverlayPlacement dropped = layout(narrow, 3, {}, 2, Size{50, 22});
  EXPECT_EQ(dropped.cells.size(), 3u);
  EXPECT_EQ(dropped.hint, std::nullopt);
  // A dropped hint takes its size with it, although a size was passed in.
  EXPECT_EQ(dropped.hintSize, Size{});
  const OverlayPlacement kept = layout(narrow, 2, {}, 2, Size{50, 22});
  EXPECT_EQ(kept.cells.size(), 3u);
  EXPECT_EQ(kept.hint, 2);

  // A hint alone has its cell but no fold button.
  const OverlayPlacement alone = layout(bottomDock, 0, {}, 4, Size{50, 22});
  EXPECT_EQ(alone.cells.size(), 1u);
  EXPECT_EQ(alone.foldButtonRect, std::nullopt);
  EXPECT_FALSE(alone.panelFrame.isEmpty());
}

TEST(StripLayout, ADragPastTheVisibleFrameIsClampedAndThePanelCutToTheScreen) {
  StripShape carried;
  carried.offset = Vector{2000, 2000};
  const OverlayPlacement placement = layout(bottomDock, 3, carried);
  // The offset stops where the strip meets the visible frame's top right corner: 624 + 624 + 192 =
  // 1440 and 70 + 721 + 84 = 875.
  EXPECT_EQ(placement.offset, (Vector{624, 721}));
  EXPECT_EQ(unionOf(placement.cells), Rect(1248, 791, 192, 84));
  // No room right of the strip, so the button goes left of it.
  ASSERT_TRUE(placement.foldButtonRect);
  // The same gap of 9.6, now on the left: 1248 − 9.6 − 32 = 1206.4.
  expectNear(*placement.foldButtonRect, Rect(1206.4, 822.4286, 32, 32), "fold button");
  // The panel may cover what the visible frame leaves out, but not leave the screen: uncut it
  // would be 440 × 156, and here it ends at 1124 + 316 = 1440 and 777 + 123 = 900.
  EXPECT_EQ(placement.panelFrame, Rect(1124, 777, 316, 123));
}

TEST(StripLayout, NoFriendsAndNoHintGiveNothing) {
  const OverlayPlacement placement = layout(bottomDock, 0);
  EXPECT_TRUE(placement.cells.empty());
  EXPECT_EQ(placement.foldButtonRect, std::nullopt);
  // An empty panel marks a strip with nothing to show; the edge and name band are still filled in.
  EXPECT_EQ(placement.panelFrame, Rect(0, 0, 0, 0));
  EXPECT_EQ(placement.offset, Vector{});
  EXPECT_EQ(placement.edge, DockEdge::bottom);
  EXPECT_EQ(placement.labelHeight, 20);
}

OverlayPlacement choose(const StripMode& mode, int count = 3) {
  return StripLayout::choose(bottomDock, {}, AppTheme::dessert, count, std::nullopt, {},
                             hiddenInset, mode);
}

TEST(StripLayout, ThePassChoosesFoldedOpenOrNothing) {
  const Size badgeSize{90, 38};
  const OverlayPlacement open = layout(bottomDock, 3);
  const OverlayPlacement nothing = layout(bottomDock, 0);

  // One mode is changed step by step, so each check also builds on what was set before it.
  StripMode mode;
  EXPECT_EQ(choose(mode), open);

  mode.badge = badge;
  mode.badgeSize = badgeSize;
  // While open, a known badge only adds the target that a fold would gather to.
  EXPECT_EQ(choose(mode), open.withFoldTarget(badge, badgeSize));
  EXPECT_TRUE(choose(mode).foldTargetRect);

  mode.folded = true;
  EXPECT_EQ(choose(mode), OverlayPlacement::folded(open, badge, badgeSize));
  // A phase of unfolding doesn't open the strip while the mode still says folded; only a phase of
  // folding keeps the open cells, so that they can be seen gathering.
  mode.fold = FoldPhase::unfolding(10);
  EXPECT_EQ(choose(mode), OverlayPlacement::folded(open, badge, badgeSize));
  mode.fold = FoldPhase::folding(10);
  EXPECT_EQ(choose(mode), open.withFoldTarget(badge, badgeSize)) << "still folding";

  mode.fold = FoldPhase::none();
  mode.badge.reset();
  EXPECT_EQ(choose(mode, 0), nothing) << "folded without friends";

  mode.badge = badge;
  // Hidden outranks the rest: first with the strip folded and its badge at hand, then with it
  // open.
  mode.hidden = true;
  EXPECT_EQ(choose(mode), nothing);
  mode.folded = false;
  EXPECT_EQ(choose(mode), nothing);
}

}  // namespace
