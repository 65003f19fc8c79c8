#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include "ArtImages.h"
#include "Paint/Sticker.h"
#include "Palette/Palette.h"

namespace {

const QColor blue(0x22, 0x88, 0xDD);

// A 40-unit blue square from (20, 20), with a 6-unit and a 14-unit hole.
void content(QPainter& painter) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addRect(20, 20, 40, 40);
  path.addRect(27, 27, 6, 26);
  path.addRect(40, 27, 14, 26);
  painter.fillPath(path, blue);
}

QImage stickered(bool shadow, double ratio = 1) {
  QImage image = transparentImage(80, 80, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Sticker::paint(painter, QRectF(20, 20, 40, 40), content, 4.5, shadow);
  painter.end();
  return image;
}

QColor pixel(const QImage& image, double x, double y) {
  const double ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

TEST(Sticker, BandsTheOpaquePartsAndFillsNarrowHoles) {
  const QImage image = stickered(true);
  ASSERT_TRUE(keepPicture(image, "sticker"));
  EXPECT_EQ(pixel(image, 36, 40), blue);
  EXPECT_EQ(pixel(image, 16.5, 40), QColor(Qt::white));  // 3 beyond the left edge
  EXPECT_NE(pixel(image, 14, 40), QColor(Qt::white));    // 6 beyond it
  EXPECT_EQ(pixel(image, 30, 40), QColor(Qt::white));    // the 6-wide hole fills in
  // The 14-wide hole keeps a clear middle 5 wide, with only shadow in it.
  EXPECT_EQ(pixel(image, 43, 40), QColor(Qt::white));
  EXPECT_LT(pixel(image, 47, 40).alpha(), 128);
}

TEST(Sticker, WithoutShadowTheBandKeepsItsWidth) {
  const QImage plain = stickered(false);
  const QImage shadowed = stickered(true);
  ASSERT_TRUE(keepPicture(plain, "sticker-no-shadow"));
  for (const double x : {16.5, 30.0, 43.0}) EXPECT_EQ(pixel(plain, x, 40), QColor(Qt::white)) << x;
  EXPECT_EQ(pixel(plain, 14, 40).alpha(), 0);
  EXPECT_EQ(pixel(plain, 40, 66).alpha(), 0);
  EXPECT_GT(pixel(shadowed, 40, 66).alpha(), 10);
  EXPECT_TRUE(near(pixel(shadowed, 40, 70), Palette::stickerShadow(), 60));
}

TEST(Sticker, LooksTheSameAtTwiceTheResolution) {
  const QImage once = stickered(true, 1);
  const QImage twice = stickered(true, 2);
  ASSERT_TRUE(keepPicture(twice, "sticker-2x"));
  for (int y = 2; y < 78; y += 3) {
    for (int x = 2; x < 78; x += 3) {
      const QColor single = meanPremultiplied(once, x, y);
      const QColor doubled = meanPremultiplied(twice, x, y);
      // Up to a sixth apart where a pixel straddles the band's edge: at 1× the seventeen
      // copies' soft edges add up to a little more cover.
      EXPECT_TRUE(near(single, doubled, 42))
          << x << ", " << y << ": " << single.name(QColor::HexArgb).toStdString() << " "
          << doubled.name(QColor::HexArgb).toStdString();
    }
  }
}

}  // namespace
