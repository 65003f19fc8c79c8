#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Symbols/Symbols.h"

namespace {

TEST(Symbols, AnUnknownNameDrawsNothing) {
  EXPECT_FALSE(Symbols::has("no.such.symbol"));
  EXPECT_FALSE(Symbols::outline("no.such.symbol"));
  EXPECT_TRUE(Symbols::image("no.such.symbol", 20, Qt::black).isNull());
  QImage canvas = transparentImage(20, 20);
  QPainter painter(&canvas);
  EXPECT_FALSE(Symbols::paint(painter, "no.such.symbol", QRectF(0, 0, 20, 20), Qt::black));
}

TEST(Symbols, EveryDrawingStaysInsideItsDesignSquare) {
  for (const char* name : {"questionmark.circle", "person.2", "chevron.down", "chevron.up", "eye.slash",
                           "moon.zzz.fill"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Symbols::has(name));
    const QRectF bounds = Symbols::outline(name)->boundingRect();
    EXPECT_FALSE(bounds.isEmpty());
    EXPECT_TRUE(QRectF(0, 0, Symbols::designSize, Symbols::designSize).contains(bounds));
  }
}

// The ring, the hook's stem and the dot are in the colour; the gaps between them stay clear.
TEST(Symbols, QuestionMarkCircleIsPaintedInItsColourAtItsSize) {
  const QColor colour(30, 90, 200);
  const QImage image = Symbols::image("questionmark.circle", 40, colour, 2);
  ASSERT_EQ(image.size(), QSize(80, 80));
  keepPicture(image, "symbol-questionmark-circle");
  const auto at = [&image](int x, int y) { return meanPremultiplied(image, x, y); };
  EXPECT_TRUE(near(at(20, 2), colour, 10)) << "ring, top";
  EXPECT_TRUE(near(at(20, 29), colour, 10)) << "dot";
  EXPECT_TRUE(near(at(20, 22), colour, 10)) << "stem";
  EXPECT_EQ(at(20, 20 + 12).alpha(), 0) << "between the dot and the ring";
  EXPECT_EQ(at(8, 20).alpha(), 0) << "inside the ring, left of the mark";
  EXPECT_EQ(at(0, 0).alpha(), 0) << "outside the ring";
}

// The down chevron's point is at the bottom middle, the up chevron's at the top middle.
TEST(Symbols, TheChevronsPointDownAndUp) {
  const QColor colour(87, 96, 106);
  const QImage down = Symbols::image("chevron.down", 40, colour);
  const QImage up = Symbols::image("chevron.up", 40, colour);
  keepPicture(down, "symbol-chevron-down");
  keepPicture(up, "symbol-chevron-up");
  EXPECT_TRUE(near(down.pixelColor(20, 25), colour, 10)) << "the point";
  EXPECT_TRUE(near(down.pixelColor(10, 15), colour, 10)) << "the left arm's top";
  EXPECT_EQ(down.pixelColor(20, 14).alpha(), 0) << "inside the V";
  EXPECT_TRUE(near(up.pixelColor(20, 15), colour, 10));
  EXPECT_TRUE(near(up.pixelColor(10, 25), colour, 10));
  EXPECT_EQ(up.pixelColor(20, 26).alpha(), 0);
}

// Two heads side by side, the back one higher, with the gap round the front person clear.
TEST(Symbols, TwoPeopleStandOneBehindTheOther) {
  const QColor colour(87, 96, 106);
  const QImage image = Symbols::image("person.2", 40, colour);
  keepPicture(image, "symbol-person-2");
  EXPECT_TRUE(near(image.pixelColor(15, 14), colour, 10)) << "front head";
  EXPECT_TRUE(near(image.pixelColor(28, 12), colour, 10)) << "back head";
  EXPECT_TRUE(near(image.pixelColor(14, 30), colour, 10)) << "front body";
  EXPECT_TRUE(near(image.pixelColor(34, 26), colour, 10)) << "back body";
  EXPECT_EQ(image.pixelColor(15, 2).alpha(), 0) << "above the front head";
}

// The eye's outline and pupil, struck through, with a clear gap along each side of the stroke.
TEST(Symbols, TheEyeIsStruckThrough) {
  const QColor colour(87, 96, 106);
  const QImage image = Symbols::image("eye.slash", 40, colour);
  keepPicture(image, "symbol-eye-slash");
  EXPECT_TRUE(near(image.pixelColor(20, 20), colour, 10)) << "the stroke over the pupil";
  EXPECT_TRUE(near(image.pixelColor(3, 20), colour, 30)) << "the eye's left corner";
  EXPECT_EQ(image.pixelColor(11, 20).alpha(), 0) << "between the outline and the pupil";
  EXPECT_LT(image.pixelColor(22, 18).alpha(), 60) << "the gap beside the stroke";
}

// A crescent low on the left and the sleep letters at the top right.
TEST(Symbols, TheMoonSleeps) {
  const QColor colour(138, 116, 232);
  const QImage image = Symbols::image("moon.zzz.fill", 40, colour);
  keepPicture(image, "symbol-moon-zzz-fill");
  EXPECT_TRUE(near(image.pixelColor(8, 28), colour, 10)) << "the crescent";
  EXPECT_EQ(image.pixelColor(22, 20).alpha(), 0) << "the bite out of it";
  EXPECT_TRUE(near(image.pixelColor(29, 5), colour, 30)) << "the big letter's top";
}

}  // namespace
