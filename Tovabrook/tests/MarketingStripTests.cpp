/*
 * Tests where the marketing strip places its cells, hint, fold button and pointer, and then that
 * painting agrees with that placement. A MarketingStrip is a plain set of fields, and placement()
 * works out the geometry from their current values, so tests change a field and ask again.
 * Placement coordinates grow upwards from the canvas bottom while the painted image grows
 * downwards, so the tests flip y with the canvas height of 262.
 */
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Render/MarketingStrip.h"
#include "Samples/SampleCorvel.h"
#include "Strip/OverlayGeometry.h"
#include "WidgetPictures.h"

namespace {

const Instant now(1'797'230'000);

// The default canvas is 262 high with 86 kept for the dock, which leaves a visible frame 176 high
// that starts at y = 86.
MarketingStrip stripOf(std::vector<Friend> friends, Size canvas = {1000, 262}) {
  MarketingStrip strip;
  strip.friends = std::move(friends);
  strip.canvas = canvas;
  strip.dockReserve = 86;
  return strip;
}

std::vector<Friend> firstSamples(std::size_t count) {
  std::vector<Friend> friends = SampleCorvel::friends(now, true);
  // A count above the number of samples would pad the list with default friends; the tests ask for
  // 11 at most.
  friends.resize(count);
  return friends;
}

TEST(MarketingStrip, StandsOnTheDockAsTheLiveStripWithNamesOrWithout) {
  MarketingStrip strip = stripOf(firstSamples(4));
  OverlayPlacement placement = strip.placement();
  ASSERT_EQ(placement.cells.size(), 4u);
  EXPECT_EQ(placement.cell, 64);
  EXPECT_EQ(placement.scale, 1);
  EXPECT_EQ(placement.labelHeight, 20);
  EXPECT_EQ(placement.bodyDrop, 0);
  EXPECT_EQ(placement.edge, DockEdge::bottom);
  EXPECT_EQ(placement.visibleFrame, Rect(0, 86, 1000, 176));
  // A bottom edge of 86 means that the cells stand right on top of the dock.
  for (const Rect& cell : placement.cells) EXPECT_EQ(cell.minY(), 86);
  EXPECT_TRUE(placement.foldButtonRect);
  EXPECT_TRUE(placement.screenFrame.contains(placement.panelFrame));

  strip.names = false;
  EXPECT_EQ(strip.placement().labelHeight, 0);
}

TEST(MarketingStrip, KeepsTheHintOnlyWhenItsCellFits) {
  // Measures how many cells a canvas 300 wide can take by offering more friends than fit; the
  // count that comes back is the limit for the two cases below.
  const std::size_t room = stripOf(firstSamples(11), {300, 262}).placement().cells.size();
  // At least two, so that room - 1 still leaves a friend beside the hint.
  ASSERT_GE(room, 2u);
  ASSERT_LT(room, 11u);

  MarketingStrip fits = stripOf(firstSamples(room - 1), {300, 262});
  fits.hint = 3;
  const OverlayPlacement kept = fits.placement();
  EXPECT_EQ(kept.hint, 3);
  // The hint takes a cell of its own, so room - 1 friends and the hint fill the strip exactly.
  EXPECT_EQ(kept.cells.size(), room);
  EXPECT_GT(kept.hintSize.width, 0);

  MarketingStrip full = stripOf(firstSamples(room), {300, 262});
  full.hint = 3;
  const OverlayPlacement dropped = full.placement();
  EXPECT_FALSE(dropped.hint);
  EXPECT_EQ(dropped.hintSize, Size{});
  // With all cells taken by friends the hint gives way, and no friend is dropped for it.
  EXPECT_EQ(dropped.cells.size(), room);
}

TEST(MarketingStrip, WithoutFriendsHasNoFoldButtonAndWithoutAHintAnEmptyPanel) {
  const OverlayPlacement empty = stripOf({}).placement();
  EXPECT_TRUE(empty.cells.empty());
  EXPECT_FALSE(empty.foldButtonRect);
  EXPECT_TRUE(empty.panelFrame.isEmpty());

  MarketingStrip hintOnly = stripOf({});
  hintOnly.hint = 2;
  // A hint without friends gets one cell, but there is still nothing to fold.
  const OverlayPlacement pill = hintOnly.placement();
  EXPECT_EQ(pill.cells.size(), 1u);
  EXPECT_FALSE(pill.foldButtonRect);
}

TEST(MarketingStrip, ClampsAnOffsetThatWouldPushItOffTheVisibleFrame) {
  // One push to the left, one to the right and one upwards, each far larger than the visible frame
  // of 1000 by 176.
  for (const Vector pushed : {Vector{-5000, 0}, Vector{5000, 0}, Vector{0, 900}}) {
    MarketingStrip strip = stripOf(firstSamples(4));
    strip.offset = pushed;
    const OverlayPlacement placement = strip.placement();
    EXPECT_NE(placement.offset, pushed);
    for (const Rect& cell : placement.cells)
      EXPECT_TRUE(placement.visibleFrame.contains(cell)) << pushed.dx << "," << pushed.dy;
  }
}

TEST(MarketingStrip, PointsAtACharacterOnlyWhenItsCellExists) {
  const MarketingStrip strip = stripOf(firstSamples(3));
  const OverlayPlacement placement = strip.placement();
  const std::optional<Point> tip = strip.pointerTip(2, {6, 4});
  ASSERT_TRUE(tip);
  const Rect character = OverlayGeometry::characterRect(placement.cells[2], placement.labelHeight);
  EXPECT_DOUBLE_EQ(tip->x, character.midX() + 6);
  // The vertical offset is added after the flip, so a positive 4 moves the tip down on the canvas.
  EXPECT_DOUBLE_EQ(tip->y, 262 - character.midY() + 4);
  // Three friends have cells 0 to 2, so index 3 gives no tip.
  EXPECT_FALSE(strip.pointerTip(3, {6, 4}));
  EXPECT_FALSE(stripOf({}).pointerTip(0, {}));
}

TEST(MarketingStrip, DrawsTheStripsPictureWhereItsPanelStandsOnTheCanvas) {
  const MarketingStrip strip = stripOf(firstSamples(5));
  ArtEnvironment environment;
  environment.frozenTime = 1000.5;
  environment.paused = true;
  // Twice the 1000 by 262 canvas, matching the pixel ratio of 2 set next.
  QImage canvas(2000, 524, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(2);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  strip.paint(painter, environment);
  painter.end();
  keepWidgetPicture(canvas, "marketing-strip");

  const OverlayPlacement placement = strip.placement();
  for (std::size_t cell = 0; cell < 5; ++cell) {
    const Rect character =
        OverlayGeometry::characterRect(placement.cells[cell], placement.labelHeight);
    // pixel() takes device pixels, hence the factor of 2, applied after y has been flipped.
    const QRgb middle = canvas.pixel(int(character.midX() * 2), int((262 - character.midY()) * 2));
    EXPECT_EQ(qAlpha(middle), 255) << "cell " << cell;
  }
  // Both points lie near the top corners, away from the strip, and show that it paints no
  // background of its own there.
  EXPECT_EQ(qAlpha(canvas.pixel(4, 4)), 0);
  EXPECT_EQ(qAlpha(canvas.pixel(1990, 20)), 0);
}

}  // namespace
