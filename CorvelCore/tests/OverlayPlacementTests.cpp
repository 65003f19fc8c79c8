/*
 * Checks the placement value that holds everything about one state of the strip: cells, hint pill,
 * fold button, badge and frames. Hit testing and the derived rectangles read these fields. Folding
 * replaces the cells with the end cell and a badge kept inside the visible frame, and a fold
 * target previews that badge on the open strip. Operations such as folded and withFoldTarget
 * return a new placement, so the tests can compare before and after. Full equality looks at exact
 * values, while sameDrawing ignores where the panel stands.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "GeometryPrinters.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/OverlayPlacement.h"

namespace {

using Target = OverlayPlacement::Target;

// Three 64 × 84 cells side by side on the bottom edge, names shown, no body drop.
OverlayPlacement bottomStrip() {
  // The cells cover x 0 to 192, and the button begins 8 points to their right. The panel frame
  // reaches beyond both, so its origin is negative and local coordinates differ clearly from
  // screen ones.
  OverlayPlacement placement;
  placement.cells = {Rect(0, 0, 64, 84), Rect(64, 0, 64, 84), Rect(128, 0, 64, 84)};
  placement.labelHeight = 20;
  placement.foldButtonRect = Rect(200, 30, 32, 32);
  placement.panelFrame = Rect(-124, -14, 440, 156);
  return placement;
}

// Works on a copy, so one base strip can be tested with and without its hint.
OverlayPlacement withHint(OverlayPlacement placement) {
  placement.hint = 3;
  placement.hintSize = Size{40, 20};
  return placement;
}

const StripBadge sevenFriends{7, 2, {CharacterID::pudding, CharacterID::macaron}};

// Without cells, both hit testing and the search for the end cell must answer with no value
// instead of indexing into an empty vector.
TEST(OverlayPlacement, TheEmptyPlacementStandsAtTheBottomAtMediumSize) {
  const OverlayPlacement empty;
  EXPECT_EQ(empty.edge, DockEdge::bottom);
  EXPECT_EQ(empty.cell, 64);
  EXPECT_EQ(empty.scale, 1);
  EXPECT_EQ(empty.panelFrame, Rect(0, 0, 0, 0));
  EXPECT_TRUE(empty.cells.empty());
  EXPECT_EQ(empty.offset, Vector{});
  EXPECT_EQ(empty.labelHeight, 0);
  EXPECT_FALSE(empty.hint || empty.foldButtonRect || empty.badge || empty.badgeRect ||
               empty.foldTargetRect || empty.foldBadge);
  EXPECT_EQ(empty.hintSize, Size{});
  EXPECT_EQ(empty.badgeSize, Size{});
  EXPECT_EQ(empty.screenFrame, Rect(0, 0, 0, 0));
  EXPECT_EQ(empty.visibleFrame, Rect(0, 0, 0, 0));
  EXPECT_EQ(empty.bodyDrop, 0);
  EXPECT_EQ(empty.target({0, 0}), std::nullopt);
  EXPECT_EQ(empty.endCellIndex(), std::nullopt);
}

// Even a difference of 1e-12 makes two placements unequal, so no tolerance may creep into the
// comparison.
TEST(OverlayPlacement, EqualityIsExactOverEveryField) {
  const OverlayPlacement a = bottomStrip();
  OverlayPlacement b = a;
  EXPECT_EQ(a, b);
  b.bodyDrop = 1e-12;
  EXPECT_NE(a, b);
  b = a;
  b.foldBadge = sevenFriends;
  EXPECT_NE(a, b);
}

// One row of the hit table. The flag selects the strip with or without a hint pill, and an empty
// expectation means the point hits nothing.
struct Hit {
  const char* what;
  Point point;
  bool hint;
  std::optional<Target> expected;
};

TEST(OverlayPlacement, TargetsInOrderButtonThenPillThenCells) {
  const std::vector<Hit> hits = {
      {"middle of the first cell", {32, 40}, false, Target::friendAt(0)},
      {"1.5 left of the first cell", {-1.5, 40}, false, Target::friendAt(0)},
      {"2.5 left of the first cell", {-2.5, 40}, false, std::nullopt},
      {"2.5 below a cell", {100, -2.5}, false, std::nullopt},
      {"the grown cell's maximum edge is outside", {194, 40}, false, std::nullopt},
      {"just inside the grown last cell", {193.9, 40}, false, Target::friendAt(2)},
      {"2.5 left of the button", {197.5, 40}, false, Target::foldButton()},
      {"2.5 above the button", {216, 64.5}, false, Target::foldButton()},
      {"3 right of the button is outside", {235, 40}, false, std::nullopt},
      {"the hint cell outside its pill", {130, 80}, true, std::nullopt},
      {"the same point without a hint", {130, 80}, false, Target::friendAt(2)},
      // The pill is (140, 42, 40, 20): centred on the last cell's character.
      {"the pill", {160, 50}, true, Target::hint()},
      {"1 left of the pill", {139, 50}, true, Target::hint()},
      {"a friend cell beside the hint", {100, 50}, true, Target::friendAt(1)},
  };
  for (const Hit& hit : hits) {
    const OverlayPlacement placement = hit.hint ? withHint(bottomStrip()) : bottomStrip();
    EXPECT_EQ(placement.target(hit.point), hit.expected) << hit.what;
  }
}

// Grown by 2 points, the first cell reaches x 66 and the second begins at 64, so both contain 65
// and the order of the cells decides. Upwards the growth ends at 84 + 2 = 86, which is already
// outside.
TEST(OverlayPlacement, WhereTwoGrownCellsMeetTheFirstIsHit) {
  OverlayPlacement placement;
  placement.cells = {Rect(0, 0, 64, 84), Rect(66, 0, 64, 84)};
  EXPECT_EQ(placement.target({65, 10}), Target::friendAt(0));
  EXPECT_EQ(placement.target({67, 10}), Target::friendAt(1));
  EXPECT_EQ(placement.target({10, 85.9}), Target::friendAt(0));
  EXPECT_EQ(placement.target({10, 86}), std::nullopt);
}

// The cells and the fold button are left in place on purpose of the check: once a badge is set,
// they must not be hit. The badge is not grown, so its maximum edge at 10 + 50 = 60 misses.
TEST(OverlayPlacement, AFoldedPlacementHitsOnlyItsBadge) {
  OverlayPlacement folded = bottomStrip();
  folded.badge = sevenFriends;
  folded.badgeRect = Rect(10, 10, 50, 30);
  EXPECT_EQ(folded.target({30, 20}), Target::badge());
  EXPECT_EQ(folded.target({100, 40}), std::nullopt) << "a cell";
  EXPECT_EQ(folded.target({216, 46}), std::nullopt) << "the fold button";
  EXPECT_EQ(folded.target({60, 20}), std::nullopt) << "the badge's maximum edge";
  // A badge without a rectangle hits nothing. The point also lies in the first cell, so this shows
  // that there is no fallback to the cells.
  folded.badgeRect.reset();
  EXPECT_EQ(folded.target({30, 20}), std::nullopt);
}

// The last cell's character is (128, 20, 64, 64) with its centre at (160, 52), and the 40 by 20
// pill is centred there. Locally that is x 140 + 124 = 264 and, from the panel's top at 142, y 142
// - 62 = 80.
TEST(OverlayPlacement, TheHintPillSitsOnTheLastCellsBody) {
  OverlayPlacement placement = withHint(bottomStrip());
  EXPECT_EQ(placement.hintRect(), Rect(140, 42, 40, 20));
  EXPECT_EQ(placement.localHint(), Rect(264, 80, 40, 20));
  // The drop is a fraction of the character's size: a quarter of 64 lowers the pill by 16, from 42
  // to 26.
  placement.bodyDrop = 1.0 / 4;
  EXPECT_EQ(placement.hintRect(), Rect(140, 26, 40, 20));
  EXPECT_EQ(bottomStrip().localHint(), std::nullopt);
  // The hint is still set, but without a last cell there is nowhere to put its pill.
  placement.cells.clear();
  EXPECT_EQ(placement.localHint(), std::nullopt);
}

// Along the bottom the largest midX wins, along a side the largest midY. Equal cells keep the
// earlier index, so a search must replace its best only on a strictly larger value.
TEST(OverlayPlacement, TheEndCellIsTheRightmostOrTopmostAndTheEarlierOfEquals) {
  OverlayPlacement placement;
  placement.cells = {Rect(0, 0, 64, 84), Rect(64, 84, 64, 84), Rect(64, 0, 64, 84)};
  EXPECT_EQ(placement.endCellIndex(), 1u);
  placement.edge = DockEdge::left;
  EXPECT_EQ(placement.endCellIndex(), 1u);
  placement.cells = {Rect(0, 0, 64, 84), Rect(64, 0, 64, 84)};
  EXPECT_EQ(placement.endCellIndex(), 0u) << "equal midY on a side";
  placement.edge = DockEdge::right;
  placement.cells = {Rect(0, 100, 64, 84), Rect(64, 20, 64, 84), Rect(0, 100, 64, 84)};
  EXPECT_EQ(placement.endCellIndex(), 0u);
}

// One row of the button table, where the visible frame is the argument that decides which
// candidate is taken.
struct ButtonCase {
  const char* what;
  DockEdge edge;
  std::vector<Rect> cells;
  Rect visible;
  Rect expected;
};

// Candidates stand 9.6 points from the strip. Along the bottom the order is right, left, then
// above the end cell: 192 + 9.6 = 201.6, then 0 - 9.6 - 32 = -41.6, then 84 + 9.6 = 93.6. On a
// side it is above, below, then beside the strip towards the screen's middle. If none fits, the
// third is pushed into the frame: 84 - 32 = 52.
TEST(OverlayPlacement, TheFoldButtonTakesTheFirstCandidateOnTheVisibleFrame) {
  // Large enough for the first candidate to fit, so that case shows the preferred position.
  const Rect everywhere(-2000, -2000, 6000, 6000);
  const std::vector<Rect> row = {Rect(0, 0, 64, 84), Rect(64, 0, 64, 84), Rect(128, 0, 64, 84)};
  // The end cell (128, 0) has its character (128, 20, 64, 64); its body's middle is at 52.
  const std::vector<ButtonCase> cases = {
      {"bottom: right of the strip", DockEdge::bottom, row, everywhere, Rect(201.6, 36, 32, 32)},
      {"bottom: left of the strip", DockEdge::bottom, row, Rect(-100, 0, 300, 200),
       Rect(-41.6, 36, 32, 32)},
      {"bottom: above the end cell", DockEdge::bottom, row, Rect(0, 0, 192, 300),
       Rect(144, 93.6, 32, 32)},
      {"bottom: nothing fits, the third is clamped", DockEdge::bottom, row, Rect(0, 0, 192, 84),
       Rect(144, 52, 32, 32)},
      {"right: above the end cell",
       DockEdge::right,
       {Rect(1376, 184, 64, 84), Rect(1376, 100, 64, 84)},
       Rect(0, 0, 1440, 900),
       Rect(1392, 277.6, 32, 32)},
      {"left: below the strip",
       DockEdge::left,
       {Rect(0, 816, 64, 84), Rect(0, 732, 64, 84)},
       Rect(0, 0, 1440, 900),
       Rect(16, 690.4, 32, 32)},
      {"left: beside the strip, inwards",
       DockEdge::left,
       {Rect(0, 0, 64, 84)},
       Rect(0, 0, 200, 84),
       Rect(73.6, 36, 32, 32)},
      {"right: beside the strip, inwards",
       DockEdge::right,
       {Rect(136, 0, 64, 84)},
       Rect(0, 0, 200, 84),
       Rect(94.4, 36, 32, 32)},
  };
  for (const ButtonCase& each : cases) {
    OverlayPlacement placement;
    placement.edge = each.edge;
    placement.cells = each.cells;
    placement.labelHeight = 20;
    const auto button = placement.foldButton(each.visible);
    // Ends the test when there is no button, because the next lines dereference the optional.
    ASSERT_TRUE(button) << each.what;
    EXPECT_NEAR(button->minX(), each.expected.minX(), 1e-9) << each.what;
    EXPECT_NEAR(button->minY(), each.expected.minY(), 1e-9) << each.what;
    EXPECT_EQ(button->size, (Size{32, 32})) << each.what;
  }
  EXPECT_EQ(OverlayPlacement{}.foldButton(everywhere), std::nullopt);
}

// The badge is centred on the cell and then clamped. Centred on 1408 it would start at 1358, but
// it must keep 0.09 of its width plus 17.7 points free on the right, so it starts at 1440 - 100 -
// 9 - 17.7 = 1313.3. Its y, 833 - 19 = 814, already fits.
TEST(OverlayPlacement, ABadgeNearTheTopRightCornerKeepsRoomForItsBump) {
  OverlayPlacement placement;
  placement.visibleFrame = Rect(0, 70, 1440, 805);
  const Rect corner(1376, 791, 64, 84);
  const Rect badge = placement.badgeRectOn(corner, Size{100, 38});
  EXPECT_NEAR(badge.minX(), 1440 - 100 - 9 - 17.7, 1e-9);
  EXPECT_EQ(badge.minY(), 814);
  EXPECT_EQ(badge.size, (Size{100, 38}));

  // At the bottom-left corner the small margins hold: 0.09 of the badge's width and height.
  const Rect low = placement.badgeRectOn(Rect(0, 70, 64, 84), Size{100, 38});
  EXPECT_NEAR(low.minX(), 9, 1e-9);
  EXPECT_EQ(low.minY(), 93);
  EXPECT_EQ(placement.badgeRectOn(Rect(0, 0, 10, 10), Size{100, 38}).minY(), 70 + 0.09 * 38);

  // The room of 17.7 grows with the scale, 17.7 * 1.25 = 22.125, while the 9 points depend on the
  // badge's width and stay.
  placement.scale = 1.25;
  EXPECT_NEAR(placement.badgeRectOn(corner, Size{100, 38}).minX(), 1440 - 100 - 9 - 22.125, 1e-9);

  // An empty visible frame switches the clamping off, and the badge stays centred on the cell.
  placement.visibleFrame = Rect(0, 0, 0, 0);
  EXPECT_EQ(placement.badgeRectOn(corner, Size{100, 38}), Rect(1358, 814, 100, 38));
}

TEST(OverlayPlacement, TheReachRectCoversTheBumpAndTheCornerRoom) {
  const Rect reach = OverlayPlacement::reachRect(Rect(100, 200, 100, 38), 1);
  EXPECT_NEAR(reach.minX(), 91, 1e-9);
  EXPECT_NEAR(reach.minY(), 196.58, 1e-9);
  EXPECT_NEAR(reach.width(), 118 + 17.7, 1e-9);
  EXPECT_NEAR(reach.height(), 1.18 * 38 + 17.7, 1e-9);
  EXPECT_NEAR(OverlayPlacement::reachRect(Rect(0, 0, 40, 40), 0.75).width(), 1.18 * 40 + 13.275,
              1e-9);
}

// An open strip on a full screen. The body drop, label height and fold button are set so that the
// folding tests can see them cleared.
OverlayPlacement topRightStrip(std::vector<Rect> cells) {
  OverlayPlacement placement;
  placement.screenFrame = Rect(0, 0, 1440, 900);
  placement.visibleFrame = Rect(0, 70, 1440, 805);
  placement.cells = std::move(cells);
  placement.labelHeight = 20;
  placement.offset = Vector{10, 701};
  placement.bodyDrop = 1.0 / 14;
  placement.foldButtonRect = Rect(1000, 800, 32, 32);
  return placement;
}

// Clamping moves the badge from 1358 to 1313.3, which is 44.7 to the left. The strip starts at
// 1248 and has room for that, so the end cell and the offset move by the same amount. Keeping them
// in step means the offset still describes where the strip stands.
TEST(OverlayPlacement, AFoldedStripFollowsItsClampedBadgeOnlyWhenAllOfItStillFits) {
  const OverlayPlacement fits =
      topRightStrip({Rect(1248, 791, 64, 84), Rect(1312, 791, 64, 84), Rect(1376, 791, 64, 84)});
  const OverlayPlacement folded = OverlayPlacement::folded(fits, sevenFriends, Size{100, 38});
  // Folding keeps the end cell alone. The check must stop the test on failure, as cells[0] is read
  // next.
  ASSERT_EQ(folded.cells.size(), 1u);
  EXPECT_NEAR(folded.cells[0].minX(), 1376 - 44.7, 1e-9);
  EXPECT_EQ(folded.cells[0].minY(), 791);
  EXPECT_NEAR(folded.offset.dx, 10 - 44.7, 1e-9);
  EXPECT_EQ(folded.offset.dy, 701);
  ASSERT_TRUE(folded.badgeRect);
  EXPECT_NEAR(folded.badgeRect->minX(), 1313.3, 1e-9);
  EXPECT_EQ(folded.badgeRect->minY(), 814);
  // The reach grown by 28, cut at the screen's right and top edges, whole points outwards.
  EXPECT_EQ(folded.panelFrame, Rect(1276, 782, 164, 118));
  EXPECT_EQ(folded.badge, sevenFriends);
  EXPECT_EQ(folded.badgeSize, (Size{100, 38}));
  EXPECT_EQ(folded.labelHeight, 0);
  EXPECT_EQ(folded.bodyDrop, 0);
  EXPECT_FALSE(folded.hint || folded.foldButtonRect || folded.foldTargetRect || folded.foldBadge);
  EXPECT_EQ(folded.screenFrame, fits.screenFrame);
  EXPECT_EQ(folded.visibleFrame, fits.visibleFrame);

  // A strip across the whole width cannot move left: its end cell and offset stay.
  std::vector<Rect> wide;
  // 22 cells from x 32 end exactly at 32 + 22 * 64 = 1440. Moving them 44.7 left would put the
  // first at -12.7, outside the frame, so the badge is clamped while cell and offset stay.
  for (int i = 0; i < 22; ++i) wide.emplace_back(32 + 64 * i, 791, 64, 84);
  const OverlayPlacement stays =
      OverlayPlacement::folded(topRightStrip(wide), sevenFriends, Size{100, 38});
  EXPECT_EQ(stays.cells, (std::vector<Rect>{Rect(1376, 791, 64, 84)}));
  EXPECT_EQ(stays.offset, (Vector{10, 701}));
  EXPECT_NEAR(stays.badgeRect->minX(), 1313.3, 1e-9);
}

// The badge and its size survive for later use, but with no cell to stand on there is no
// rectangle. The panel frame is reset to zero even though the input had one, and the offset is
// kept.
TEST(OverlayPlacement, FoldingWithoutCellsKeepsOnlyTheBadge) {
  OverlayPlacement empty = topRightStrip({});
  empty.panelFrame = Rect(1, 2, 3, 4);
  const OverlayPlacement folded = OverlayPlacement::folded(empty, sevenFriends, Size{100, 38});
  EXPECT_EQ(folded.panelFrame, Rect(0, 0, 0, 0));
  EXPECT_TRUE(folded.cells.empty());
  EXPECT_EQ(folded.badgeRect, std::nullopt);
  EXPECT_EQ(folded.badge, sevenFriends);
  EXPECT_EQ(folded.badgeSize, (Size{100, 38}));
  EXPECT_EQ(folded.foldButtonRect, std::nullopt);
  EXPECT_EQ(folded.offset, empty.offset);
}

// The preview must match folded exactly, otherwise the badge would jump when the strip really
// folds.
TEST(OverlayPlacement, TheFoldTargetIsWhereTheFoldedBadgeWouldStand) {
  const OverlayPlacement open = topRightStrip({Rect(1312, 791, 64, 84), Rect(1376, 791, 64, 84)});
  const OverlayPlacement target = open.withFoldTarget(sevenFriends, Size{100, 38});
  EXPECT_EQ(target.foldTargetRect,
            OverlayPlacement::folded(open, sevenFriends, Size{100, 38}).badgeRect);
  EXPECT_EQ(target.foldBadge, sevenFriends);
  // Clearing the two fields that may change and comparing the rest with the original catches a
  // change to any other field.
  OverlayPlacement rest = target;
  rest.foldTargetRect.reset();
  rest.foldBadge.reset();
  EXPECT_EQ(rest, open) << "nothing else changes";

  // With no cells, or when the strip is already folded, the placement comes back unchanged.
  EXPECT_EQ(topRightStrip({}).withFoldTarget(sevenFriends, Size{100, 38}), topRightStrip({}));
  const OverlayPlacement folded = OverlayPlacement::folded(open, sevenFriends, Size{100, 38});
  EXPECT_EQ(folded.withFoldTarget(sevenFriends, Size{100, 38}), folded);
}

// Shifts the panel and the rectangles drawn in it together, so their positions relative to the
// panel stay equal. The hint pill needs no step of its own because it is derived from the cells. A
// new rectangle field that is drawn must be added here.
OverlayPlacement movedBy(OverlayPlacement placement, double dx, double dy) {
  const auto move = [&](Rect& rect) { rect = rect.offsetBy(dx, dy); };
  move(placement.panelFrame);
  for (Rect& cell : placement.cells) move(cell);
  if (placement.foldButtonRect) move(*placement.foldButtonRect);
  if (placement.foldTargetRect) move(*placement.foldTargetRect);
  if (placement.badgeRect) move(*placement.badgeRect);
  return placement;
}

// Scale, offset, both frames and the body drop may differ without changing the result. The
// comparison is made both ways round to check that it is symmetric.
TEST(OverlayPlacement, TheSameDrawingIgnoresWhereThePanelStands) {
  const OverlayPlacement open = withHint(bottomStrip()).withFoldTarget(sevenFriends, {80, 38});
  OverlayPlacement moved = movedBy(open, 300, -20);
  moved.scale = 1.25;
  moved.offset = Vector{300, -20};
  moved.screenFrame = Rect(0, 0, 5, 5);
  moved.visibleFrame = Rect(0, 0, 5, 5);
  moved.bodyDrop = 0.5;
  EXPECT_TRUE(open.sameDrawing(moved));
  EXPECT_TRUE(moved.sameDrawing(open));

  const OverlayPlacement folded =
      OverlayPlacement::folded(topRightStrip({Rect(1376, 791, 64, 84)}), sevenFriends, {100, 38});
  EXPECT_TRUE(folded.sameDrawing(movedBy(folded, -7, 3)));

  // Starts from a fresh copy of the open placement each time, so one change cannot hide another.
  // The lambdas dereference the button, the fold target and the fold badge, which the open
  // placement therefore has to contain.
  const auto differs = [&](auto change, const char* what) {
    OverlayPlacement other = open;
    change(other);
    EXPECT_FALSE(open.sameDrawing(other)) << what;
  };
  differs([](OverlayPlacement& p) { p.hint = 4; }, "hint count");
  differs([](OverlayPlacement& p) { p.hint.reset(); }, "no hint");
  differs([](OverlayPlacement& p) { p.labelHeight = 0; }, "label height");
  differs([](OverlayPlacement& p) { p.foldButtonRect = p.foldButtonRect->offsetBy(1, 0); },
          "fold button rect");
  differs([](OverlayPlacement& p) { p.foldButtonRect.reset(); }, "no fold button");
  differs([](OverlayPlacement& p) { p.edge = DockEdge::left; }, "edge");
  differs([](OverlayPlacement& p) { p.cell = 48; }, "cell size");
  differs([](OverlayPlacement& p) { p.hintSize = Size{41, 20}; }, "hint size");
  differs([](OverlayPlacement& p) { p.foldTargetRect = p.foldTargetRect->offsetBy(0, 1); },
          "fold target");
  differs([](OverlayPlacement& p) { p.foldBadge->waiting = 3; }, "fold badge");
  // The panel's position is ignored, but its size is not.
  differs([](OverlayPlacement& p) { p.panelFrame.size.width += 1; }, "panel width");
  differs([](OverlayPlacement& p) { p.cells.pop_back(); }, "cell count");
  differs([](OverlayPlacement& p) { p.cells[0] = p.cells[0].offsetBy(0, 1); }, "one cell");
}

// A missing id matches no screen, not even the one that has no id itself. For the Dock, the 25
// points missing at the top of the plain screen are not a gap, so the screen with 60 free points
// at the bottom is chosen. Without any gap the first screen is the answer, and without screens
// there is none.
TEST(OverlayPlacement, ScreensAreFoundByTheirIdAndTheDockByItsGap) {
  const ScreenInfo plain{"Acme|One|1", Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1055)};
  const ScreenInfo bottomDock{"DP-2", Rect(1920, 0, 1280, 800), Rect(1920, 60, 1280, 740)};
  const ScreenInfo anonymous{std::nullopt, Rect(-1280, 0, 1280, 800), Rect(-1216, 0, 1216, 800)};
  const std::vector<ScreenInfo> screens = {plain, bottomDock, anonymous};

  EXPECT_EQ(OverlayPlacement::stripScreen("DP-2", screens), bottomDock);
  EXPECT_EQ(OverlayPlacement::stripScreen("Acme|One|1", screens), plain);
  EXPECT_EQ(OverlayPlacement::stripScreen("HDMI-1", screens), std::nullopt) << "not connected";
  EXPECT_EQ(OverlayPlacement::stripScreen(std::nullopt, screens), std::nullopt);
  EXPECT_EQ(OverlayPlacement::stripScreen("DP-2", {}), std::nullopt);
  // Two identical monitors without serials share an id: the first wins.
  const ScreenInfo twin{"DP-2", Rect(3200, 0, 1280, 800), Rect(3200, 0, 1280, 800)};
  EXPECT_EQ(OverlayPlacement::stripScreen("DP-2", {twin, bottomDock}), twin);

  EXPECT_EQ(OverlayPlacement::displayID(bottomDock), "DP-2");
  EXPECT_EQ(OverlayPlacement::displayID(anonymous), std::nullopt);

  EXPECT_EQ(OverlayPlacement::dockScreen(screens), bottomDock);
  EXPECT_EQ(OverlayPlacement::dockScreen({plain, plain}), plain) << "no gap anywhere";
  EXPECT_EQ(OverlayPlacement::dockScreen({}), std::nullopt);
}

}  // namespace
