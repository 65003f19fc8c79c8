/*
 * Checks the wallpaper's four blobs as geometry over several frame shapes, then probes the painted
 * picture at its corners, in open gradient and at a blob's centre. The two parts share their
 * numbers: the probe for the warm blob is the centre that the first test computes.
 */
#include <gtest/gtest.h>

#include "Picture/OffscreenImage.h"
#include "Render/MarketingWallpaper.h"
#include "WidgetPictures.h"

namespace {

TEST(MarketingWallpaper, SizesItsBlobsByTheLargerSideAndPlacesThemByEachSide) {
  struct BlobCase {
    double diameter;
    double centreX;
    double centreY;
  };
  // One entry for each blob, in the order of blobs(); the loop runs over the blobs and indexes
  // this table.
  const BlobCase expected[] = {
      {0.55, 0.12, 0.20}, {0.50, 0.86, 0.12}, {0.50, 0.78, 0.95}, {0.45, 0.20, 0.92}};
  for (const QSizeF frame : {QSizeF(1440, 900), QSizeF(2000, 200), QSizeF(300, 1000)}) {
    // For 1440 by 900 the first blob is 0.55 * 1440 = 792 across and centred at (172.8, 180).
    // Using the larger side for both dimensions keeps blobs round in the wide and the tall frame
    // too.
    const double m = std::max(frame.width(), frame.height());
    const auto blobs = MarketingWallpaper::blobs(frame);
    for (std::size_t i = 0; i < blobs.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(blobs[i].circle.width(), expected[i].diameter * m);
      EXPECT_DOUBLE_EQ(blobs[i].circle.height(), expected[i].diameter * m);
      EXPECT_DOUBLE_EQ(blobs[i].circle.center().x(), expected[i].centreX * frame.width());
      EXPECT_DOUBLE_EQ(blobs[i].circle.center().y(), expected[i].centreY * frame.height());
    }
    // The two lower blobs reach past the bottom edge in all three shapes.
    EXPECT_GT(blobs[2].circle.bottom(), frame.height());
    EXPECT_GT(blobs[3].circle.bottom(), frame.height());
  }
  const QColor warm = MarketingWallpaper::blobs({1440, 900})[0].colour;
  EXPECT_EQ(warm.rgb(), qRgb(0xFF, 0xF4, 0xC9));
  // rgb() leaves the opacity out, so it is checked apart; QColor stores it in 16 bits, hence the
  // small tolerance.
  EXPECT_NEAR(warm.alphaF(), 0.85, 1e-4);
}

TEST(MarketingWallpaper, FillsItsFrameOpaqueFromPeachToSky) {
  const std::optional<QImage> image = OffscreenImage::of(MarketingWallpaper{{1440, 900}}, 1);
  ASSERT_TRUE(image);
  keepWidgetPicture(*image, "marketing-wallpaper");
  // The last pixels of a 1440 by 900 image are 1439 and 899.
  for (const QPoint corner : {QPoint(0, 0), QPoint(1439, 0), QPoint(0, 899), QPoint(1439, 899)})
    EXPECT_EQ(qAlpha(image->pixel(corner)), 255);
  // The gradient's middle, away from every blob, is its lilac; the lower right its sky blue.
  EXPECT_TRUE(closeTo(image->pixelColor(1100, 560), QColor(0xDC, 0xDC, 0xFF), 14));
  EXPECT_GT(image->pixelColor(1439, 700).blue(), image->pixelColor(1439, 700).red());
  // The warm blob at the upper left.
  EXPECT_TRUE(closeTo(image->pixelColor(173, 180), QColor(0xFF, 0xF4, 0xC9), 12));
}

}  // namespace
