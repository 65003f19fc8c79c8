/*
 * Checks the app icon's artwork in two ways: the numbers chosen for a pixel size, and single
 * pixels of the rendered picture. The pixel tests render through drawn at one pixel a point, so
 * image coordinates can be compared directly with the tile's rectangle. The last test covers how a
 * requested size becomes a whole number of pixels.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ArtImages.h"
#include "Icon/AppIcon.h"
#include "Icon/AppIconDrawing.h"
#include "Icon/AppIconView.h"
#include "Picture/OffscreenImage.h"

namespace {

// value() throws when nothing was rendered, so this is for sizes above zero.
QImage drawn(int pixels) { return OffscreenImage::of(AppIcon::view(pixels), 1).value(); }

TEST(AppIconDrawing, EachSizeTakesItsCharacterScaleAndOutlineWithInclusiveThresholds) {
  struct Case {
    int pixels;
    double characterScale;
    double outline;
  };
  // The sizes come in pairs on both sides of a step: 16 and 17, 32 and 33, 64 and 65. The lower
  // one of a pair still has the values of the smaller icons.
  const std::vector<Case> cases = {{16, 0.8, 6},    {17, 0.82, 4}, {32, 0.82, 4}, {33, 0.78, 1.5},
                                   {64, 0.78, 1.5}, {65, 0.7, 0},  {1024, 0.7, 0}};
  for (const auto& [pixels, characterScale, outline] : cases) {
    const AppIconDrawing drawing = AppIconDrawing::forPixels(pixels);
    EXPECT_EQ(drawing.characterScale, characterScale) << pixels;
    EXPECT_EQ(drawing.outline, outline) << pixels;
  }
}

TEST(AppIconDrawing, TheTileIsInsetByAHundredOfEvery1024Pixels) {
  // 16 * 100 / 1024 is 1.5625, and 16 - 2 * 1.5625 leaves 12.875. Both are exact in binary, so
  // plain equality holds.
  EXPECT_EQ(AppIconDrawing::forPixels(16).tile, QRectF(1.5625, 1.5625, 12.875, 12.875));
  EXPECT_EQ(AppIconDrawing::forPixels(1024).tile, QRectF(100, 100, 824, 824));
}

TEST(AppIconDrawing, TheTileStandsInAClearMarginWithThePuddingOnIt) {
  const QImage image = drawn(1024);
  ASSERT_TRUE(keepPicture(image, "app-icon-1024"));
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  // The drop shadow reaches a few dozen pixels past the tile's side, not 80.
  EXPECT_EQ(image.pixelColor(20, 512).alpha(), 0);
  // The tile's left side is at x = 100, so this pixel lies just inside it, halfway down where no
  // rounded corner reaches.
  EXPECT_EQ(image.pixelColor(101, 512).alpha(), 255);
  // The face's gradient runs from pale pink at the top to a deeper pink at the foot, under the
  // gloss at the top.
  const QColor top = image.pixelColor(512, 110);
  // The tile ends at y = 924, so this is a few pixels above its foot, as 110 is a few below its
  // top.
  const QColor foot = image.pixelColor(512, 915);
  EXPECT_TRUE(near(foot, QColor(243, 196, 218), 6)) << foot.name().toStdString();
  EXPECT_GT(top.green(), foot.green() + 30);
  EXPECT_GT(top.red(), 250);
  // The pudding's caramel skin over the tile's middle, below its anchor at 53 % down.
  const QColor middle = image.pixelColor(512, 560);
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.blue(), 180) << middle.name().toStdString();
}

TEST(AppIconDrawing, TheSmallestIconStillShowsTheTileEdgeToEdge) {
  const QImage image = drawn(16);
  ASSERT_TRUE(keepPicture(image, "app-icon-16"));
  // At 16 pixels the tile spans 1.5625 to 14.4375. Column 0 is wholly outside, while 2 and 13 are
  // the outermost columns it covers in full.
  EXPECT_EQ(image.pixelColor(0, 8).alpha(), 0);
  EXPECT_GT(image.pixelColor(2, 8).alpha(), 200);
  EXPECT_GT(image.pixelColor(13, 8).alpha(), 200);
}

TEST(AppIconDrawing, TheSamePixelsEveryTime) {
  for (const int pixels : {16, 64, 256}) EXPECT_EQ(drawn(pixels), drawn(pixels)) << pixels;
}

TEST(AppIconView, TheSizeIsTruncatedAndOneThatIsNoSizeDrawsNothing) {
  // A fraction is cut and not rounded, so 63.9 gives 63 and 0.5 gives 0. Negative, NaN and
  // infinite sizes have no usable pixel count and also end at 0.
  const std::vector<std::pair<double, int>> cases = {{63.9, 63},
                                                     {64, 64},
                                                     {0.5, 0},
                                                     {-1, 0},
                                                     {std::nan(""), 0},
                                                     {std::numeric_limits<double>::infinity(), 0},
                                                     {-std::numeric_limits<double>::infinity(), 0}};
  for (const auto& [size, pixels] : cases) {
    EXPECT_EQ(AppIcon::view(size), AppIconView{pixels}) << size;
    EXPECT_EQ(AppIcon::view(size).size(), QSizeF(pixels, pixels)) << size;
  }
  // An empty view gives no image at all, which is why this does not go through drawn.
  EXPECT_FALSE(OffscreenImage::of(AppIcon::view(-1), 1));
}

}  // namespace
