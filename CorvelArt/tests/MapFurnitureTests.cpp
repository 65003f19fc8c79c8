/*
 * Checks the seats, furniture, floors, meter, still effects and bell of the map by painting them
 * and reading pixels back. Some tests paint a whole layer and use map points; others paint one
 * operation alone through paintedAlone() and use points local to a building, where the band takes
 * the first 60 and each row of seats the next 71. Where the ground stays transparent, colours are
 * compared premultiplied. The ViewBox test covers the scaling that the furniture's and the bell's
 * design coordinates go through, which the expected positions elsewhere rely on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "L10n/L10n.h"
#include "Map/MapBell.h"
#include "Map/ViewBox.h"
#include "MapImages.h"
#include "Text/ArtFonts.h"

namespace {

using Layer = CorvelMapArt::Layer;

constexpr std::uint32_t ink = 0x3B2A33;
constexpr std::uint32_t workshopFloor = 0xE9CFA2;
constexpr Seat firstDesk{CorvelPlace::workshop, 0};
constexpr Seat firstBed{CorvelPlace::dorm, 0};

// How many runs of pixels along a row from x0 to x1 (in points) match a colour.
int runs(const QImage& image, double y, double x0, double x1, const QColor& colour) {
  int count = 0;
  // Starting outside makes a run that already matches at x0 count as one.
  bool inside = false;
  // One device pixel in points, so no pixel is skipped: at four pixels to a point the step is
  // 0.25.
  const double step = 1 / image.devicePixelRatio();
  for (double x = x0; x < x1; x += step) {
    const bool matches = near(pixel(image, x, y), colour, 12);
    // Counts only the change from no match to match, so a dash several pixels long adds one.
    // Blended pixels further than 12 from the colour end a run.
    if (matches && !inside) ++count;
    inside = matches;
  }
  return count;
}

TEST(MapFurniture, SeatsEveryCellOfAPlaceInIndexOrder) {
  const auto seats = mapPainter(5).seats(CorvelPlace::workshop);
  // Stops the test when the size is wrong, since the loop below indexes up to 19. Five rows of
  // four seats make 20.
  ASSERT_EQ(seats.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(seats[i].first, (Seat{CorvelPlace::workshop, i}));
  // Seats run along a row first, four to a row, in cells 61 by 71. Seat 5 is the second of the
  // second row: x = 10 + 61 = 71 and y = 78 + 71 = 149. In the dorm the last seat of a single row
  // is 3, at 526 + 3 * 61.
  EXPECT_EQ(seats[5].second, QPointF(71, 149));
  EXPECT_EQ(mapPainter(1).seats(CorvelPlace::dorm).back(),
            std::pair(Seat{CorvelPlace::dorm, 3}, QPointF(526 + 183, 78)));
}

// The scale is the smaller of the two ratios of target to design, and the space left on the other
// axis is split evenly. For the desk 46 / 96 = 0.479 is less than 17 / 34 = 0.5, so the width
// decides and it moves down by 0.35. For the pillow 10 / 22 is less than 38 / 80, so the height
// decides and it moves right by 0.82.
TEST(ViewBox, FitsTheDesignBoxWholeAndCentred) {
  struct Case {
    QSizeF design;
    QRectF target;
    QPointF origin;
    double scale;
  };
  // The desk of workshop seat 5, a stall, a bed and a pillow at seat 0 of their places.
  const std::vector<Case> cases{
      {{96, 34}, {78, 174, 46, 17}, {78, 174 + (17 - 34 * 46.0 / 96) / 2}, 46.0 / 96},
      {{96, 30}, {275, 107, 46, 15}, {275, 107 + (15 - 30 * 46.0 / 96) / 2}, 46.0 / 96},
      {{96, 40}, {532, 102, 48, 20}, {532, 102}, 0.5},
      {{80, 22}, {537, 96, 38, 10}, {537 + (38 - 80 * 10.0 / 22) / 2, 96}, 10.0 / 22},
      {{22, 24}, {0, 0, 12, 13}, {(12 - 22 * 13.0 / 24) / 2, 0}, 13.0 / 24},
  };
  QImage image = transparentImage(10, 10);
  for (const Case& c : cases) {
    // A new painter for each case keeps the transforms from adding up.
    QPainter p(&image);
    // The shift shows that viewBox() adds to the transform it finds instead of replacing it; it is
    // taken off again before the origin is compared.
    p.translate(1, 2);
    viewBox(p, c.design, c.target);
    const QPointF origin = p.transform().map(QPointF(0, 0)) - QPointF(1, 2);
    EXPECT_NEAR(origin.x(), c.origin.x(), 1e-9);
    EXPECT_NEAR(origin.y(), c.origin.y(), 1e-9);
    EXPECT_NEAR(p.transform().m11(), c.scale, 1e-12);
    EXPECT_NEAR(p.transform().m22(), c.scale, 1e-12);
  }
  // Checks the case table's own formula against numbers worked out by hand: (17 - 16.29) / 2 =
  // 0.354, so the desk starts at 174.354.
  EXPECT_NEAR(cases[0].origin.y(), 174.35, 0.005);
  EXPECT_NEAR(cases[0].scale, 0.479, 0.0005);
}

TEST(MapFurniture, LightsOccupiedPiecesAndFadesFreeOnesWhole) {
  struct Case {
    Seat seat;
    QPointF point;
    std::uint32_t on, off;
  };
  // The desk's screen inside its monitor, and a bed's blanket.
  const std::vector<Case> cases{{firstDesk, {26.1, 108.9}, 0x9FD3FF, 0x5A6275},
                                {firstBed, {547, 108}, 0xB9A6F0, 0x7D70A8}};
  // The two pictures differ only in whether the seat is taken. A taken piece is opaque in its lit
  // colour; a free one has its unlit colour at 0.6 over nothing. Fading the monitor and the screen
  // one by one would give 1 - 0.4 * 0.4 = 0.84 where they overlap, and this comparison would fail.
  for (const Case& c : cases) {
    const QImage free = painted(mapArt(5, 1, Layer::front));
    const QImage taken = painted(mapArt(5, 1, Layer::front, SceneKind::meadow, false, {c.seat}));
    // One fade over the whole piece: the monitor under the screen does not show through it.
    EXPECT_TRUE(
        near(premultipliedPixel(free, c.point.x(), c.point.y()), premultiplied(rgb(c.off, 0.6)), 1))
        << c.off;
    EXPECT_TRUE(near(pixel(taken, c.point.x(), c.point.y()), rgb(c.on), 1)) << c.on;
  }
  // A stall looks the same taken or free, but for the fade.
  const QPointF counter(266 + 2 + 30, 78 + 29 + 10);
  // Both colours below are the same, as a stall has no lit state: only the opacity of 0.6 sets a
  // free one apart.
  const QImage free = painted(mapArt(5, 1, Layer::front));
  const QImage taken =
      painted(mapArt(5, 1, Layer::front, SceneKind::meadow, false, {{CorvelPlace::plaza, 0}}));
  EXPECT_TRUE(near(pixel(taken, counter.x(), counter.y()), rgb(0xFFD9E6), 1));
  EXPECT_TRUE(near(premultipliedPixel(free, counter.x(), counter.y()),
                   premultiplied(rgb(0xFFD9E6, 0.6)), 1));
}

TEST(MapFurniture, KeepsEveryPillowWholeInTheBackLayer) {
  // The middle of seat 0's pillow, whose box is 38 by 10 from (537, 96). It must be pure white
  // whether or not the bed is taken, so the fade of a free bed does not reach it.
  const QPointF pillow(556, 101);
  for (const bool taken : {false, true}) {
    const MapPainter::Occupied occupied =
        taken ? MapPainter::Occupied{firstBed} : MapPainter::Occupied{};
    for (const Layer layer : {Layer::back, Layer::all})
      EXPECT_TRUE(near(pixel(painted(mapArt(5, 0, layer, SceneKind::meadow, false, occupied)),
                             pillow.x(), pillow.y()),
                       Qt::white, 0))
          << taken;
    // The front layer must leave this point empty for a taken bed as well, otherwise the pillow
    // would be covered or painted twice.
    EXPECT_EQ(pixel(painted(mapArt(5, 0, Layer::front, SceneKind::meadow, false, occupied)),
                    pillow.x(), pillow.y())
                  .alpha(),
              0);
  }
}

TEST(MapFurniture, DashesTheBedSeamInPoints) {
  // Four pixels to a point, because the last dash is very short. A dash and its gap take 11 units,
  // so dashes start at 0, 11 and so on up to 66, and the seventh has only 2 units left, which is 1
  // point or 4 pixels.
  const QImage image = painted(mapArt(1, 0, Layer::front, SceneKind::meadow, false, {firstBed}), 4);
  // 68 design units at half scale, 5 on and 6 off: seven dashes, the last one cut short.
  EXPECT_EQ(runs(image, 111, 539, 574, rgb(0x8D78D6)), 7);
}

TEST(MapFurniture, IgnoresCountsAndTitles) {
  const QImage plain = painted(mapArt(3, 1, Layer::front, SceneKind::meadow, false, {firstDesk}));
  // Given counts of 9 and 4 contradict the single occupied desk. Below the signs the front layer
  // must still follow the seats, so the two pictures agree from y 40 down.
  const QImage named =
      painted(CorvelMapArt(3, 1, {firstDesk}, false, {{CorvelPlace::plaza, "광장"}},
                           MapPainter::Counts{{CorvelPlace::workshop, 9}, {CorvelPlace::dorm, 4}},
                           Layer::front, SceneKind::meadow));
  // Below the signs.
  EXPECT_EQ(plain.copy(0, 40, 778, plain.height() - 40),
            named.copy(0, 40, 778, named.height() - 40));
}

TEST(PlazaFloor, SetsRingsPlantersAndBenchesByTheRows) {
  struct Case {
    int rows;
    double ringCentre;
    bool planters;
  };
  // The rings' centre lies 34 per row below the band, and planters need a second row to stand
  // between: none for one row, present for two and five.
  for (const Case& c : std::vector<Case>{{1, 34, false}, {2, 68, true}, {5, 170, true}}) {
    const MapPainter map = mapPainter(c.rows);
    const QImage image =
        paintedAlone(250, 60 + 71 * c.rows + 10, [&](QPainter& p) { map.plazaFloor(p); });
    // From the centre outwards the samples meet the inner disc at 0 and 24, a bare gap at 28 and
    // the outer ring at 62. With one row the last is at 60 + 34 - 62 = 32, up in the band's area,
    // and is visible only because the floor is painted alone.
    const double centre = 60 + c.ringCentre;
    EXPECT_TRUE(near(premultipliedPixel(image, 123, centre), premultiplied(rgb(0xF9D6E3, 0.8)), 1))
        << c.rows;
    EXPECT_TRUE(
        near(premultipliedPixel(image, 123, centre - 24), premultiplied(rgb(0xF9D6E3, 0.8)), 1))
        << c.rows;
    EXPECT_EQ(pixel(image, 123, centre - 28).alpha(), 0) << c.rows;
    EXPECT_TRUE(
        near(premultipliedPixel(image, 123, centre - 62), premultiplied(rgb(0xD9ECCB, 0.8)), 1))
        << c.rows;
    // A bench 11 above the seat area's bottom, and its legs.
    const double u = 60 + 71 * c.rows - 11;
    EXPECT_TRUE(near(pixel(image, 37, u + 2.5), rgb(0xC98F55), 0)) << c.rows;
    EXPECT_TRUE(near(pixel(image, 24, u + 8), rgb(ink), 0)) << c.rows;
    // The first planters' top flowers between the first two rows.
    for (const double x : {55.0, 178.0}) {
      // Compares the match with the flag, so the same line demands the flowers where planters are
      // expected and their absence where they are not.
      EXPECT_EQ(near(pixel(image, x + 6, 60 + 53), rgb(0x8FD18F), 0), c.planters) << c.rows;
      EXPECT_EQ(near(pixel(image, x + 6, 60 + 62.5), rgb(0xD9825B), 0), c.planters) << c.rows;
    }
  }
}

TEST(DormFloor, LaysARugAndThreeLampsOnEveryRow) {
  for (const bool reduceMotion : {false, true}) {
    const MapPainter map = mapPainter(2, 0, reduceMotion);
    const QImage image = paintedAlone(
        250, 60 + 142, [&](QPainter& p) { map.dormFloor(p); }, 2);
    for (int row = 0; row < 2; ++row) {
      // The rug starts 18 below the top of its row: 78 for the first row and 149 for the second.
      // Its colour alternates with the row.
      const double y = 60 + 71 * row + 18;
      const QColor rug = rgb(row % 2 == 0 ? 0x7B5FB0 : 0x5F7FB0, 0.55);
      EXPECT_TRUE(near(premultipliedPixel(image, 30, y + 22), premultiplied(rug), 1)) << row;
      for (const double x : {58.0, 119.0, 180.0}) {
        // Above the shade, inside the glow's circle.
        const QColor above = reduceMotion ? over(rug, rgb(0xFFE9A8, 0.45)) : rug;
        // The glow is part of the still picture only with reduced motion. It lies over a rug that
        // is itself translucent, so the expected colour is composed first and then premultiplied.
        EXPECT_TRUE(near(premultipliedPixel(image, x + 5, y + 7.5), premultiplied(above), 1))
            << row << " " << x << " " << reduceMotion;
        EXPECT_TRUE(near(pixel(image, x + 5, y + 12.5), rgb(0xFFE27A), 0)) << row << " " << x;
        EXPECT_TRUE(near(pixel(image, x + 5, y + 21), rgb(0xA07A55), 0)) << row << " " << x;
      }
      // The border dashed 4 on, 4 off along the rug's top, over 180 points.
      EXPECT_EQ(runs(image, y + 5.1, 20, 200, over(rug, rgb(0xD9CFFA, 0.7))), 23) << row;
    }
  }
}

// The meter's label width, as the meter measures it.
double labelWidth() {
  // Must be the meter's own font and text, since the bar's left end and width are derived from
  // this width.
  const QFont font = ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::bold, 8);
  return QFontMetricsF(font)
      .boundingRect(QRectF(0, 0, 60, 20), Qt::TextSingleLine,
                    QString::fromStdString(L10n::trc("meter", "열기")))
      .width();
}

TEST(WorkshopMeter, FillsWithTheWorkshopsShareOfItsSeatsInTheBusyLevelsColour) {
  struct Case {
    int busy;
    std::optional<int> count;
    double filled;
    std::uint32_t colour;
  };
  // The filled share is the count over the workshop's 20 seats, held at 1: 10 gives 0.5, 5 gives
  // 0.25 and 99 stays full. The colour follows the busy level alone, so a count of 10 keeps the
  // calm colour at level 0.
  const std::vector<Case> cases{{0, std::nullopt, 0, 0x8FD18F}, {0, 10, 0.5, 0x8FD18F},
                                {1, 5, 0.25, 0xFFB347},         {2, 20, 1, 0xFF6B6B},
                                {2, 99, 1, 0xFF6B6B},           {1, 0, 0, 0xFFB347}};
  const double lw = labelWidth();
  const double x0 = 84 + lw + 3;
  // The bar takes what the label leaves up to x 166, but no less than 10. A label 16 wide gives x0
  // = 103 and w = 63; one of 75 would leave 4 and get 10.
  const double w = std::max(82 - lw - 3, 10.0);
  ASSERT_GT(lw, 4);
  for (const Case& c : cases) {
    MapPainter map = mapPainter(5, c.busy);
    // Without a count the painter keeps the counts it was made with, and the bar must be empty.
    if (c.count) map.counts = {{CorvelPlace::workshop, *c.count}};
    const QImage image = paintedAlone(
        250, 60, [&](QPainter& p) { map.meter(p); }, 2);
    // The samples lie on both sides of each expected end, such as 0.45 and 0.55 around a half, and
    // none on an end itself, where the colour would be a blend.
    for (const double along : {0.1, 0.3, 0.45, 0.55, 0.7, 0.9}) {
      const QColor expected = along < c.filled ? rgb(c.colour) : QColor(Qt::white);
      EXPECT_TRUE(near(pixel(image, x0 + along * w, 45), expected, 0)) << c.busy << " " << along;
    }
    EXPECT_TRUE(near(pixel(image, x0 + w / 2, 42.1), rgb(ink), 0));
    EXPECT_TRUE(near(pixel(image, x0 + w / 2, 47.6), rgb(ink), 0));
    EXPECT_EQ(pixel(image, x0 + w / 2, 40).alpha(), 0);
    EXPECT_EQ(pixel(image, x0 + w + 1, 45).alpha(), 0);
    // Some ink of the label, left of the bar.
    int inked = 0;
    for (double x = 84; x < 84 + lw; x += 0.5)
      for (double y = 40; y < 50; y += 0.5) inked += pixel(image, x, y).alpha() > 128;
    // Asks only for some dark pixels, as the exact shapes depend on the font's rendering.
    EXPECT_GT(inked, 4);
    EXPECT_EQ(pixel(image, 83, 45).alpha(), 0);
  }
}

TEST(WorkshopEffects, PaintStillHeatAndSheetsOnlyWithReducedMotion) {
  struct Case {
    int busy;
    bool reduceMotion;
    double heat;
    bool sheets;
  };
  // The heat's middle, and the middle of the first still sheet, in map points.
  const QPointF heatMiddle(8 + 123, 18 + 60 + 0.6 * 355);
  // Offsets inside the building are added to its corner at (8, 18). The heat's middle above is 0.6
  // down the seat area of 5 * 71 = 355.
  const QPointF firstSheet(8 + 18.5, 18 + 125.5);
  // The effects need both conditions: level 0 shows none even with reduced motion, and level 2
  // shows none without it. The heat grows with the level, while the sheets look the same at 1 and
  // 2.
  for (const Case& c : std::vector<Case>{{0, true, 0, false},
                                         {1, true, 0.12, true},
                                         {2, true, 0.26, true},
                                         {2, false, 0, false}}) {
    const QImage image =
        painted(mapArt(5, c.busy, Layer::back, SceneKind::meadow, c.reduceMotion), 2);
    const QColor floor = rgb(workshopFloor);
    EXPECT_TRUE(near(pixel(image, heatMiddle.x(), heatMiddle.y()),
                     c.heat > 0 ? over(floor, rgb(0xFF9650, c.heat)) : floor, 1))
        << c.busy << c.reduceMotion;
    EXPECT_TRUE(near(pixel(image, firstSheet.x(), firstSheet.y()),
                     c.sheets ? over(floor, rgb(0xFFFFFF, 0.8)) : floor, 1))
        << c.busy << c.reduceMotion;
  }
}

TEST(MapBell, FitsItsBellIntoItsSize) {
  EXPECT_EQ(MapBell::size, QSizeF(12, 13));
  QImage image = transparentImage(12, 13, 4);
  QPainter p(&image);
  MapBell::paint(p, QRectF(QPointF(0, 0), MapBell::size));
  // The bell is scaled into its rectangle, so an unchanged transform shows that paint() restores
  // the painter it was given.
  EXPECT_EQ(p.transform(), QTransform());
  p.end();
  ASSERT_TRUE(keepPicture(image, "map-bell"));
  // The design box of 22 by 24 goes into 12 by 13. Since 13 / 24 = 0.542 is less than 12 / 22 =
  // 0.545, the height decides, and the bell moves right by about 0.04 to stay centred. The lambda
  // takes design coordinates and applies the same mapping.
  const double s = 13.0 / 24;
  const double dx = (12 - 22 * s) / 2;
  const auto at = [&](double x, double y) { return pixel(image, dx + x * s, y * s); };
  EXPECT_TRUE(near(at(11, 12), rgb(0xFFD27A), 0));
  EXPECT_TRUE(near(at(11, 3), rgb(ink), 0));
  EXPECT_TRUE(near(at(11, 21.5), rgb(ink), 0));
  // These three points lie outside the bell's outline: above it, to its left, and low down beside
  // the ink found at x 11.
  EXPECT_EQ(at(11, 0.5).alpha(), 0);
  EXPECT_EQ(at(1, 12).alpha(), 0);
  EXPECT_EQ(at(15, 22.5).alpha(), 0);
}

}  // namespace
