/*
 * Feeds images made in memory to Marketing::srgb, which scales to a width, lays the result on
 * white and returns it opaque in sRGB, or returns nothing when there is no image to make.
 */
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>

#include "Render/SrgbImage.h"

namespace {

QImage filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

TEST(SrgbImage, ScalesToTheWidthWithItsHeightRoundedHalvesAwayFromZero) {
  struct SizeCase {
    QSize source;
    int width;
    QSize expected;
  };
  // 524 × 1600 / 2000 = 419.2 gives 419. The small cases are exact halves: 1 × 2 / 4 = 0.5 gives 1
  // and 3 × 2 / 4 = 1.5 gives 2, where rounding halves to even would turn the first into a height
  // of 0.
  for (const SizeCase& size :
       {SizeCase{{2000, 524}, 1600, {1600, 419}}, SizeCase{{2000, 1250}, 1600, {1600, 1000}},
        SizeCase{{4, 1}, 2, {2, 1}}, SizeCase{{4, 3}, 2, {2, 2}},
        SizeCase{{940, 611}, 940, {940, 611}}}) {
    const std::optional<QImage> image =
        Marketing::srgb(filled(size.source.width(), size.source.height(), Qt::red), size.width);
    ASSERT_TRUE(image) << size.source.width() << "×" << size.source.height();
    EXPECT_EQ(image->size(), size.expected) << size.source.width() << " to " << size.width;
  }
}

TEST(SrgbImage, GivesAnOpaqueSrgbImageWhiteWhereTheSourceWasClear) {
  QImage source = filled(4, 2, Qt::transparent);
  // Just column 0 is painted. The target width equals the source's 4, so no scaling blends the
  // colour with the clear columns and exact values can be compared.
  for (int y = 0; y < 2; ++y) source.setPixelColor(0, y, QColor(0x33, 0x66, 0x99));
  const std::optional<QImage> image = Marketing::srgb(source, 4);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->format(), QImage::Format_RGB32);
  EXPECT_EQ(image->colorSpace(), QColorSpace(QColorSpace::SRgb));
  EXPECT_EQ(image->pixel(0, 0), qRgb(0x33, 0x66, 0x99));
  EXPECT_EQ(image->pixel(3, 1), qRgb(255, 255, 255));
  EXPECT_EQ(qAlpha(image->pixel(3, 1)), 255);
}

TEST(SrgbImage, GivesNothingForAnImageWithoutPixelsOrAWidthBelowOne) {
  EXPECT_FALSE(Marketing::srgb(QImage(), 100));
  EXPECT_FALSE(Marketing::srgb(QImage(0, 10, QImage::Format_ARGB32), 100));
  EXPECT_FALSE(Marketing::srgb(filled(10, 10, Qt::red), 0));
}

}  // namespace
