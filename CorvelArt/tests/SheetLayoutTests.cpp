/*
 * Checks where nested sheet items end up and then how they paint. The layout tests combine small
 * named boxes into stacks, grids, layers and frames, and look each one up by name; the rectangles
 * returned are in the coordinates of the outermost item. Those tests need no painter, while the
 * last two paint into an image and read its pixels. Modifiers are chained, and each one applies to
 * the result of the calls before it, so their order matters.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

#include "ArtImages.h"
#include "Sheets/SheetGrid.h"
#include "Sheets/SheetItem.h"
#include "Sheets/SheetLayers.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"

namespace {

SheetItem box(double width, double height, const std::string& name) {
  return SheetItem::empty({width, height}).named(name);
}

TEST(SheetLayout, StacksAlignAcrossAndSpaceAlong) {
  struct Case {
    Qt::Orientation axis;
    Qt::Alignment alignment;
    QRectF small;
    QRectF large;
    QSizeF size;
  };
  // With a gap of 5 the vertical stack is 10 + 5 + 30 = 45 high and as wide as its widest item,
  // 60. Centring puts the small box at (60 - 20) / 2 = 20. The horizontal rows do the same with
  // the axes swapped: 20 + 5 + 60 = 85 wide, and centred at (30 - 10) / 2 = 10.
  const Case cases[] = {
      {Qt::Vertical, Qt::AlignLeft, {0, 0, 20, 10}, {0, 15, 60, 30}, {60, 45}},
      {Qt::Vertical, Qt::AlignHCenter, {20, 0, 20, 10}, {0, 15, 60, 30}, {60, 45}},
      {Qt::Vertical, Qt::AlignRight, {40, 0, 20, 10}, {0, 15, 60, 30}, {60, 45}},
      {Qt::Horizontal, Qt::AlignTop, {0, 0, 20, 10}, {25, 0, 60, 30}, {85, 30}},
      {Qt::Horizontal, Qt::AlignVCenter, {0, 10, 20, 10}, {25, 0, 60, 30}, {85, 30}},
      {Qt::Horizontal, Qt::AlignBottom, {0, 20, 20, 10}, {25, 0, 60, 30}, {85, 30}},
  };
  for (const Case& c : cases) {
    std::vector<SheetItem> items = {box(20, 10, "small"), box(60, 30, "large")};
    const SheetItem stack = c.axis == Qt::Vertical
                                ? SheetStack::vertical(c.alignment, 5, std::move(items))
                                : SheetStack::horizontal(c.alignment, 5, std::move(items));
    EXPECT_EQ(stack.size(), c.size);
    EXPECT_EQ(stack.rectOf("small"), c.small);
    EXPECT_EQ(stack.rectOf("large"), c.large);
  }
}

TEST(SheetLayout, SpacersShareTheRoomOfAFixedFrame) {
  const SheetItem bar = SheetStack::horizontal(Qt::AlignVCenter, 0,
                                               {SheetStack::spacer(), box(10, 10, "a"),
                                                SheetStack::spacer(), box(20, 4, "b")})
                            .framed(100, 20);
  // The boxes take 30 of the 100, and the two spacers share the other 70 as 35 each. So "a" starts
  // at 35 and "b" at 35 + 10 + 35 = 80, centred in the height at (20 - 4) / 2 = 8.
  EXPECT_EQ(bar.size(), QSizeF(100, 20));
  EXPECT_EQ(bar.rectOf("a"), QRectF(35, 5, 10, 10));
  EXPECT_EQ(bar.rectOf("b"), QRectF(80, 8, 20, 4));
}

TEST(SheetLayout, GridColumnsTakeTheirWidestCellAndRowsTheirHighest) {
  const SheetItem grid = SheetGrid{.rows = {{box(10, 10, "a"), box(40, 5, "b")},
                                            {box(30, 20, "c"), box(4, 4, "d"), box(6, 6, "e")}},
                                   .horizontalSpacing = 8,
                                   .verticalSpacing = 2,
                                   .alignment = Qt::AlignLeft | Qt::AlignTop,
                                   .columnAlignments = {{1, Qt::AlignHCenter}}}
                             .item();
  // The columns are 30, 40 and 6 wide, so they start at 0, 38 and 86, and the second row starts at
  // 10 + 2 = 12. The first row has no third cell, yet the column still counts. Only the column at
  // index 1 is centred, which moves "d" by (40 - 4) / 2 = 18 while "b" fills its column.
  EXPECT_EQ(grid.size(), QSizeF(30 + 8 + 40 + 8 + 6, 10 + 2 + 20));
  EXPECT_EQ(grid.rectOf("a"), QRectF(0, 0, 10, 10));
  EXPECT_EQ(grid.rectOf("b"), QRectF(38, 0, 40, 5));
  EXPECT_EQ(grid.rectOf("c"), QRectF(0, 12, 30, 20));
  EXPECT_EQ(grid.rectOf("d"), QRectF(38 + 18, 12, 4, 4));
  EXPECT_EQ(grid.rectOf("e"), QRectF(86, 12, 6, 6));
}

TEST(SheetLayout, PaddingFramesAndOffsets) {
  // QMarginsF takes left, top, right, bottom, so the width grows by 1 + 3 and the height by 2 + 4.
  const SheetItem padded = box(10, 10, "in").padded(QMarginsF(1, 2, 3, 4)).named("out");
  EXPECT_EQ(padded.size(), QSizeF(14, 16));
  EXPECT_EQ(padded.rectOf("in"), QRectF(1, 2, 10, 10));

  // A missing height keeps the item's own 10; the spare width of 30 all goes to the left of the
  // box.
  const SheetItem framed = box(10, 10, "in").framed(40, std::nullopt, Qt::AlignRight);
  EXPECT_EQ(framed.size(), QSizeF(40, 10));
  EXPECT_EQ(framed.rectOf("in"), QRectF(30, 0, 10, 10));

  // An offset moves the drawing and leaves the place where it was.
  const SheetItem moved = SheetStack::vertical(
      Qt::AlignLeft, 0, {box(10, 10, "in").offset({5, 7}), box(10, 10, "next")});
  EXPECT_EQ(moved.rectOf("in"), QRectF(5, 7, 10, 10));
  EXPECT_EQ(moved.rectOf("next"), QRectF(0, 10, 10, 10));
  // A name that is not in the sheet gives an empty list.
  EXPECT_EQ(moved.rectsOf("missing").size(), 0U);
}

TEST(SheetLayout, LayersAlignInTheLargest) {
  const SheetItem layers = SheetLayers::stacked(
      Qt::AlignLeft | Qt::AlignTop, {box(50, 40, "back"), box(10, 10, "front").offset({3, 4})});
  EXPECT_EQ(layers.size(), QSizeF(50, 40));
  EXPECT_EQ(layers.rectOf("front"), QRectF(3, 4, 10, 10));
}

TEST(SheetLayout, TextIsMeasuredInItsFont) {
  const SheetItem text = SheetText::rounded("토바브룩 · sheet", 16, ArtFonts::Weight::bold);
  // The expected size comes from the same font request, so the test holds whichever font the
  // machine supplies for it.
  const QFontMetricsF metrics(
      ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::bold, 16));
  EXPECT_DOUBLE_EQ(text.size().width(),
                   metrics.horizontalAdvance(QString::fromUtf8("토바브룩 · sheet")));
  EXPECT_DOUBLE_EQ(text.size().height(), metrics.height());
}

TEST(SheetLayout, BackgroundsRoundTheirCornersAndPiecesTakeTheForeground) {
  const QColor paper(0xFD, 0xF3, 0xF6);
  const QColor ink(0x3D, 0x2B, 0x33);
  const SheetItem swatch = SheetItem::painted(
      {20, 20}, [](QPainter& painter, const QRectF& rect, const SheetContext& context) {
        // The colour is read from the context while painting, so the foreground set further out on
        // the sheet reaches this piece.
        painter.fillRect(rect, context.foreground);
      });
  const SheetItem sheet =
      SheetStack::horizontal(Qt::AlignVCenter, 10,
                             {swatch, SheetText::rounded("Ink", 30, ArtFonts::Weight::heavy)})
          .padded(20)
          .foreground(ink)
          .background(SheetFill::colour(paper), 18);
  const QSizeF size = sheet.size();
  QImage image =
      transparentImage(static_cast<int>(size.width()), static_cast<int>(size.height()), 2);
  QPainter painter(&image);
  sheet.paint(painter, {});
  painter.end();
  keepPicture(image, "sheet-layout-background");

  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_TRUE(near(image.pixelColor(4, 4), QColor(Qt::transparent), 0));
  // The image has two pixels per point, so size.height() as a pixel row is the middle of the
  // sheet. Pixel 8 is point 4, in the padding of 20, and pixel 60 is point 30, inside the swatch
  // that spans 20 to 40. The text starts at point 50, hence the scan below from pixel 100, which
  // stops short of the right padding.
  EXPECT_TRUE(near(image.pixelColor(8, static_cast<int>(size.height())), paper, 1));
  EXPECT_TRUE(near(image.pixelColor(60, static_cast<int>(size.height())), ink, 1));
  int inked = 0;
  for (int x = 100; x < image.width() - 40; ++x)
    if (near(image.pixelColor(x, static_cast<int>(size.height())), ink, 8)) ++inked;
  EXPECT_GT(inked, 10);
}

TEST(SheetLayout, GradientsRunFromLeadingToTrailing) {
  const SheetItem band = SheetItem::empty({100, 10}).background(
      SheetFill::horizontalGradient({QColor(255, 0, 0), QColor(0, 0, 255)}));
  QImage image = transparentImage(100, 10);
  QPainter painter(&image);
  band.paint(painter, {});
  painter.end();
  // Pixels are sampled at their centres, half a pixel in from either end, so the end colours are
  // slightly mixed already; the tolerance of 6 allows for that.
  EXPECT_TRUE(near(image.pixelColor(0, 5), QColor(255, 0, 0), 6));
  EXPECT_TRUE(near(image.pixelColor(99, 5), QColor(0, 0, 255), 6));
  EXPECT_TRUE(near(image.pixelColor(50, 5), QColor(127, 0, 127), 6));
}

}  // namespace
