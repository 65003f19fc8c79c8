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
  for (const char* name : {"questionmark.circle"}) {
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

}  // namespace
