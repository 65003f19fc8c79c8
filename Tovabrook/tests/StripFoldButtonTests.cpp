/*
 * Paints the fold button into offscreen images and checks single pixels at spots worked out from
 * its geometry, or compares whole images to tell a moving button from a still one. The paint
 * helper puts the button's centre at pixel (side, side), and the coordinates in the tests build on
 * that. Some pictures are also handed to keepWidgetPicture, but the checks themselves rest on the
 * images in memory.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Palette/Palette.h"
#include "Strip/Picture/FoldChevron.h"
#include "Strip/Picture/StripFoldButton.h"
#include "WidgetPictures.h"

namespace {

// The button in a side × side square with room round it for its band, shadow and bob.
QImage paint(const StripFoldButton& button, double side, double t,
             const ArtEnvironment& environment = {}) {
  // Half a side of room makes the image twice the side: for 64, room is 32, the image 128 wide and
  // the button's centre at (64, 64).
  const int room = static_cast<int>(side / 2);
  QImage image(static_cast<int>(side) + 2 * room, static_cast<int>(side) + 2 * room,
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so without this the whole-image comparisons could
  // differ by leftover memory.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  button.paint(painter, QRectF(room, room, side, side), t, environment);
  return image;
}

TEST(FoldChevron, RunsFromTopLeftDownToTheMiddleAndUpToTopRight) {
  const QPainterPath path = FoldChevron::path(QRectF(10, 20, 30, 8));
  // Stops here on a wrong count, since the lines below index the elements.
  ASSERT_EQ(path.elementCount(), 3);
  EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 20));
  // The middle of the rect's width and its bottom: 10 + 30 / 2 = 25 and 20 + 8 = 28.
  EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(25, 28));
  EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(40, 20));
}

TEST(StripFoldButton, ThePlainChevronPointsAlongTheStrip) {
  const QColor symbol(87, 96, 106);
  // The second argument chooses horizontal or vertical, the third whether the button is shown.
  const QImage down = paint(StripFoldButton(AppTheme::serious, true, true), 64, 0);
  const QImage up = paint(StripFoldButton(AppTheme::serious, false, true), 64, 0);
  keepWidgetPicture(down, "fold-button-plain-horizontal");
  keepWidgetPicture(up, "fold-button-plain-vertical");
  // The square's centre is (64, 64); the chevron's point lies 3.8 below or above it.
  EXPECT_TRUE(closeTo(down.pixelColor(64, 67), symbol, 12));
  EXPECT_TRUE(closeTo(down.pixelColor(64, 60), Qt::white, 4)) << "inside the V";
  EXPECT_TRUE(closeTo(up.pixelColor(64, 60), symbol, 12));
  EXPECT_TRUE(closeTo(up.pixelColor(64, 67), Qt::white, 4));
  EXPECT_TRUE(closeTo(down.pixelColor(40, 64), Qt::white, 4)) << "the button's face";
  // With a room of 32, x = 32 is the square's left edge.
  EXPECT_TRUE(closeTo(down.pixelColor(32, 64), QColor(208, 212, 218), 20)) << "its border";
}

TEST(StripFoldButton, TheVerticalDessertMouthIsUpsideDown) {
  // side 128: d = 102.4, the mouth 30.72 × 13.3 centred 16.4 below the face's centre.
  const QImage horizontal = paint(StripFoldButton(AppTheme::dessert, true, true), 128, 0);
  const QImage vertical = paint(StripFoldButton(AppTheme::dessert, false, true), 128, 0);
  keepWidgetPicture(horizontal, "fold-button-dessert-horizontal");
  keepWidgetPicture(vertical, "fold-button-dessert-vertical");
  const QColor ink = Palette::ink();
  const QColor skin = Palette::skinMacaron();
  // The mouth reaches from 16.4 − 6.65 = 9.75 to 16.4 + 6.65 = 23.05 below the centre. Offsets 22
  // and 11 therefore land just inside it at its lower and upper end, where the point's ink or the
  // open side's skin shows.
  EXPECT_TRUE(closeTo(horizontal.pixelColor(128, 128 + 22), ink, 12)) << "the V's point";
  EXPECT_TRUE(closeTo(horizontal.pixelColor(128, 128 + 10), skin, 12)) << "inside the V";
  EXPECT_TRUE(closeTo(vertical.pixelColor(128, 128 + 11), ink, 12)) << "the point, on top";
  EXPECT_TRUE(closeTo(vertical.pixelColor(128, 128 + 22), skin, 12));
  // The eyes sit above the middle, side by side.
  EXPECT_TRUE(closeTo(horizontal.pixelColor(128 - 18, 128 - 10), ink, 12));
  EXPECT_TRUE(closeTo(horizontal.pixelColor(128, 128 - 10), skin, 12));
}

TEST(StripFoldButton, TheDessertButtonRocksOnlyWhileShownAndMotionIsFull) {
  const StripFoldButton shown(AppTheme::dessert, true, true);
  const StripFoldButton hidden(AppTheme::dessert, true, false);
  ArtEnvironment reduced;
  reduced.reduceMotion = true;
  const double t = 1000.3;
  // The picture at time 0 is the reference that reduced motion and a hidden button must match
  // pixel for pixel at t.
  const QImage rest = paint(shown, 64, 0);
  EXPECT_NE(paint(shown, 64, t), rest);
  keepWidgetPicture(paint(shown, 64, t), "fold-button-dessert-rocking");
  EXPECT_EQ(paint(shown, 64, t, reduced), rest);
  EXPECT_EQ(paint(hidden, 64, t), rest);
  EXPECT_EQ(shown.motionTime(t, {}), t);
  EXPECT_EQ(shown.motionTime(t, reduced), 0);
  EXPECT_EQ(hidden.motionTime(t, {}), 0);
  // A set result means another repaint is wanted; an empty one lets a still button go without
  // frames.
  EXPECT_TRUE(shown.timeline({}).nextUpdate(t, 1.0 / 60));
  EXPECT_FALSE(shown.timeline(reduced).nextUpdate(t, 1.0 / 60));
  EXPECT_FALSE(hidden.timeline({}).nextUpdate(t, 1.0 / 60));
  // The plain button never moves.
  const StripFoldButton plain(AppTheme::serious, true, true);
  EXPECT_EQ(paint(plain, 64, t), paint(plain, 64, 0));
  EXPECT_FALSE(plain.timeline({}).nextUpdate(t, 1.0 / 60));
}

TEST(StripFoldButton, ItsLabelIsFoldTheStrip) {
  // The Korean text is the lookup key, so the expectation holds in whichever language is current.
  EXPECT_EQ(StripFoldButton::accessibilityLabel(), Localizer::current().lookup("줄 접기"));
}

}  // namespace
