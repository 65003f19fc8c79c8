/*
 * Paints the map into images and compares single pixels with expected colours, and checks size,
 * counts and equality on the objects themselves. Pictures come from mapArt() or the CorvelMapArt
 * constructor, go through painted() or a painter opened by the test, and are read back with
 * pixel() at map points. Expected colours are built with rgb(), or with over() where something
 * translucent lies on top, and near() takes the allowed difference. Coordinates are points of a
 * map 778 wide whose height grows by 71 with each row of seats. No test hands anything on to
 * another.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "L10n/L10n.h"
#include "Map/CorvelMap.h"
#include "MapImages.h"
#include "Text/ArtFonts.h"

namespace {

using Layer = CorvelMapArt::Layer;

// Colours are written 0xRRGGBB without alpha; an opacity is given apart, as the second argument of
// rgb(). These four must equal the colours the map paints with, as many checks below allow no
// difference at all.
constexpr std::uint32_t lawn = 0xCFE6C4;
constexpr std::uint32_t path = 0xECD9A8;
constexpr std::uint32_t pathEdge = 0xD8C088;
constexpr std::uint32_t ink = 0x3B2A33;
// A point of the lawn that no dot, building or sign covers.
constexpr QPointF bareLawn(1, 40);

// Rows are raised to at least 1 and the busy level is held within 0 to 2. Both are read back from
// the finished object, so the clamping has to happen on the way in and not only while painting.
TEST(CorvelMapArt, KeepsAtLeastOneRowAndABusyLevelWithinTheScale) {
  struct Case {
    int rows, busy, keptRows, keptBusy;
  };
  // Each case drives one value past its limit or leaves both alone: 0 and -4 rows become 1, busy
  // -3 becomes 0 and busy 7 becomes 2, while 5 rows and busy 1 pass through.
  for (const Case& c :
       std::vector<Case>{{0, -3, 1, 0}, {-4, 7, 1, 2}, {5, 1, 5, 1}, {1, 2, 1, 2}}) {
    const CorvelMapArt art = mapArt(c.rows, c.busy);
    EXPECT_EQ(art.rows(), c.keptRows) << c.rows;
    EXPECT_EQ(art.busyLevel(), c.keptBusy) << c.busy;
  }
  // The height is 132 + 71 * rows, taken after the clamping: 203 for one row, for none and for -4,
  // and 132 + 355 = 487 for five.
  EXPECT_EQ(mapArt(0, 0).size(), QSizeF(778, 203));
  EXPECT_EQ(mapArt(-4, 0).size(), QSizeF(778, 203));
  EXPECT_EQ(mapArt(5, 0).size(), QSizeF(778, 487));
}

// With std::nullopt for the counts, they are derived from the occupied seats. Workshop seats 0 and
// 5 make 2 and dorm seat 2 makes 1; the plaza has no seat taken and so gets no entry, rather than
// an entry of 0.
TEST(CorvelMapArt, CountsTheOccupiedSeatsOfEachPlaceWhenNoCountsAreGiven) {
  const MapPainter::Occupied occupied{
      {CorvelPlace::workshop, 0}, {CorvelPlace::workshop, 5}, {CorvelPlace::dorm, 2}};
  const CorvelMapArt counted(5, 1, occupied, false, {}, std::nullopt, Layer::front,
                             SceneKind::meadow);
  EXPECT_EQ(counted.counts(),
            (MapPainter::Counts{{CorvelPlace::workshop, 2}, {CorvelPlace::dorm, 1}}));
  // Given counts win over the seats, even where the two disagree: the plaza keeps its 7 although
  // no plaza seat is occupied, and the workshop and dorm seats add nothing.
  const MapPainter::Counts given{{CorvelPlace::plaza, 7}};
  EXPECT_EQ(
      CorvelMapArt(5, 1, occupied, false, {}, given, Layer::front, SceneKind::meadow).counts(),
      given);

  // The signs read the counted seats: the same picture as those counts given, another with more.
  const CorvelMapArt explicitly(
      5, 1, occupied, false, {},
      MapPainter::Counts{{CorvelPlace::workshop, 2}, {CorvelPlace::dorm, 1}}, Layer::front,
      SceneKind::meadow);
  // The counterpart to the equal pictures: if the front layer ignored the counts, the first
  // comparison would pass for the wrong reason, and only this picture with its extra plaza count
  // would tell.
  const CorvelMapArt more(
      5, 1, occupied, false, {},
      MapPainter::Counts{
          {CorvelPlace::workshop, 2}, {CorvelPlace::plaza, 3}, {CorvelPlace::dorm, 1}},
      Layer::front, SceneKind::meadow);
  EXPECT_EQ(painted(counted), painted(explicitly));
  EXPECT_NE(painted(counted), painted(more));
}

TEST(CorvelMapArt, EqualsOnlyWhenAllEightFieldsDo) {
  // Takes the arguments in the constructor's order and by value, so each call can move its own
  // copies and the shared seats, titles and counts stay intact for the next call.
  const auto made = [](int rows, int busy, MapPainter::Occupied occupied, bool reduce,
                       MapPainter::Titles titles, std::optional<MapPainter::Counts> counts,
                       Layer layer, SceneKind scene) {
    return CorvelMapArt(rows, busy, std::move(occupied), reduce, std::move(titles),
                        std::move(counts), layer, scene);
  };
  const MapPainter::Occupied seats{{CorvelPlace::plaza, 1}};
  const MapPainter::Titles titles{{CorvelPlace::plaza, "광장"}};
  const MapPainter::Counts counts{{CorvelPlace::plaza, 1}};
  const CorvelMapArt base =
      made(5, 1, seats, false, titles, counts, Layer::back, SceneKind::meadow);
  EXPECT_EQ(base, made(5, 1, seats, false, titles, counts, Layer::back, SceneKind::meadow));
  // Absent counts of one seat equal those counts given.
  EXPECT_EQ(base, made(5, 1, seats, false, titles, std::nullopt, Layer::back, SceneKind::meadow));
  // Each entry changes a single argument of the base, in the constructor's order, so the index
  // printed on failure tells which field the comparison missed: 0 is the rows, 7 the scene. The
  // entry with plaza seat 2 keeps the given counts, so it differs by the seats alone; with derived
  // counts it would also be one seat and prove the same.
  const std::vector<CorvelMapArt> others{
      made(6, 1, seats, false, titles, counts, Layer::back, SceneKind::meadow),
      made(5, 2, seats, false, titles, counts, Layer::back, SceneKind::meadow),
      made(5, 1, {{CorvelPlace::plaza, 2}}, false, titles, counts, Layer::back, SceneKind::meadow),
      made(5, 1, seats, true, titles, counts, Layer::back, SceneKind::meadow),
      made(5, 1, seats, false, {{CorvelPlace::plaza, "마당"}}, counts, Layer::back,
           SceneKind::meadow),
      made(5, 1, seats, false, titles, MapPainter::Counts{{CorvelPlace::plaza, 2}}, Layer::back,
           SceneKind::meadow),
      made(5, 1, seats, false, titles, counts, Layer::front, SceneKind::meadow),
      made(5, 1, seats, false, titles, counts, Layer::back, SceneKind::nightRoom),
  };
  for (std::size_t i = 0; i < others.size(); ++i) EXPECT_NE(base, others[i]) << "field " << i;
}

// Splitting the map in two must not change a pixel. The layers are painted in turn with one
// painter, the back first, and the result has to equal the single picture exactly, with no
// tolerance.
TEST(CorvelMapArt, AllIsTheBackLayerWithTheFrontOneOverIt) {
  const MapPainter::Occupied occupied{{CorvelPlace::workshop, 1}, {CorvelPlace::dorm, 6}};
  const CorvelMapArt all = mapArt(2, 1, Layer::all, SceneKind::meadow, false, occupied);
  // The canvas has the map's own size, because QImage's comparison also fails on a different width
  // or height.
  QImage layered = transparentImage(778, static_cast<int>(all.size().height()));
  QPainter painter(&layered);
  mapArt(2, 1, Layer::back, SceneKind::meadow, false, occupied).paint(painter);
  mapArt(2, 1, Layer::front, SceneKind::meadow, false, occupied).paint(painter);
  // Ends the painter before the image is read, so that its drawing is complete.
  painter.end();
  EXPECT_EQ(painted(all), layered);

  // The front layer leaves the lawn bare; the back one has no sign.
  const QImage front = painted(mapArt(2, 1, Layer::front));
  EXPECT_EQ(pixel(front, bareLawn.x(), bareLawn.y()).alpha(), 0);
  // The point (131, 8) is the workshop sign's: 131 is the building's left edge 8 plus half its
  // width of 246, and 8 is just below the sign's top at 6. The check on the back layer turns the
  // same point round, with a wide tolerance of 20 so that even a colour close to white fails it.
  EXPECT_TRUE(near(pixel(front, 131, 8), Qt::white, 2));
  EXPECT_FALSE(near(pixel(painted(mapArt(2, 1, Layer::back)), 131, 8), Qt::white, 20));
}

// Both paint calls must put back what they change on a painter that already has a transform, a
// clip and an opacity. The expected values are read after these are set and before anything is
// painted. Night, a busy level of 2, reduced motion and an occupied seat bring in more of the
// painting than a plain map would.
TEST(CorvelMapArt, LeavesTheCallersPainterAsItWas) {
  QImage image = transparentImage(800, 500);
  QPainter painter(&image);
  painter.translate(3, 4);
  painter.setClipRect(QRect(0, 0, 700, 400));
  painter.setOpacity(0.9);
  const QTransform transform = painter.transform();
  const QRectF clip = painter.clipBoundingRect();
  mapArt(5, 2, Layer::all, SceneKind::nightRoom, true, {{CorvelPlace::workshop, 0}}).paint(painter);
  CorvelMapEffects(5, 2).paint(painter, 1.5);
  EXPECT_EQ(painter.transform(), transform);
  // clipBoundingRect() answers in the painter's logical coordinates, so this holds only if the
  // clip and the transform are both restored.
  EXPECT_EQ(painter.clipBoundingRect(), clip);
  EXPECT_DOUBLE_EQ(painter.opacity(), 0.9);
  // A new QPainter has antialiasing off, so a hint switched on by either paint call and left that
  // way would show here.
  EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

TEST(MapLawn, LaysItsDotPatternsFromTheirFirstCentres) {
  const MapPainter five = mapPainter(5);
  const std::vector<QPointF> first = five.lawnDots(0);
  // The first pattern has a step of 26 both ways, with 32 columns and 21 rows: 32 * 21 = 672. Its
  // last dot stands at (793, 507), past the map's 778 by 487; the dot before it on each axis, at
  // 767 and 481, is the last inside.
  EXPECT_EQ(first.size(), 672u);
  EXPECT_EQ(first.front(), QPointF(-13, -13));
  EXPECT_EQ(five.lawnDots(1).front(), QPointF(-1.5, -81.5));
  EXPECT_EQ(five.lawnDots(2).front(), QPointF(-3.5, -4.5));
  EXPECT_EQ(five.lawnDots(3).front(), QPointF(-37.5, -34.5));
  // The runs reach one step past the right and bottom edges.
  EXPECT_EQ(first.back(), QPointF(-13 + 31 * 26, -13 + 20 * 26));

  const QImage back = painted(mapArt(5, 0, Layer::back));
  EXPECT_TRUE(near(pixel(back, bareLawn.x(), bareLawn.y()), rgb(lawn), 1));
  // This is the first pattern's dot one step in from its first centre, as -13 + 26 = 13 on both
  // axes.
  EXPECT_TRUE(near(pixel(back, 13, 13), rgb(0xBDDBB0), 1));
  EXPECT_TRUE(near(pixel(back, 59.5, 7.5), Qt::white, 1));
}

// The scene may change the lawn's colour and nothing else that is sampled here. The meadow picture
// is the reference: other scenes are compared with it pixel for pixel at points on the floors, a
// band and a sign.
TEST(MapLawn, IsTintedByTheSceneWhileRoadAndBuildingsStay) {
  struct Case {
    SceneKind scene;
    QColor lawn;
  };
  const QImage meadow = painted(mapArt(5, 1, Layer::all, SceneKind::meadow));
  const std::vector<Case> cases{{SceneKind::meadow, rgb(lawn)},
                                {SceneKind::sunsetClouds, QColor(217, 215, 178)},
                                {SceneKind::nightRoom, QColor(0xA7, 0xB6, 0xB0)}};
  for (const Case& c : cases) {
    const QImage image = painted(mapArt(5, 1, Layer::all, c.scene));
    EXPECT_TRUE(near(pixel(image, bareLawn.x(), bareLawn.y()), c.lawn, 1))
        << static_cast<int>(c.scene);
    // Five rows put the road's top at 441, so y 455 is 14 below it, between the edges and clear of
    // the sand dots.
    EXPECT_TRUE(near(pixel(image, 20, 455), rgb(path), 0));
    // Floors, bands and signs are those of the meadow.
    for (const QPointF point :
         {QPointF(131, 300), QPointF(389, 200), QPointF(647, 40), QPointF(131, 10)})
      EXPECT_EQ(pixel(image, point.x(), point.y()), pixel(meadow, point.x(), point.y()));
  }
}

// The road hangs from the map's bottom, not from its top: it starts 46 above the bottom edge and
// is 30 high. That gives 487 - 46 = 441 for five rows and 203 - 46 = 157 for one. Zero rows must
// land on 157 too, since they are raised to one before the layout.
TEST(MapRoad, RunsAlongTheBottomWithItsEdgesAndSandDots) {
  struct Case {
    int rows;
    double top;
  };
  for (const Case& c : std::vector<Case>{{5, 441}, {1, 157}, {0, 157}}) {
    const QImage image = painted(mapArt(c.rows, 0, Layer::back));
    // Between the buildings, where no shadow falls on it.
    EXPECT_TRUE(near(pixel(image, 260, c.top + 1), rgb(pathEdge), 0)) << c.rows;
    EXPECT_TRUE(near(pixel(image, 20, c.top + 29), rgb(pathEdge), 0)) << c.rows;
    EXPECT_TRUE(near(pixel(image, 20, c.top + 14), rgb(path), 0)) << c.rows;
    // The sand dots begin half a step in from the road's corner. With a step of 20 by 14 the first
    // centre is at (10, top + 7).
    EXPECT_TRUE(near(pixel(image, 10, c.top + 7), rgb(0xDCC48D), 0)) << c.rows;
    // A bush in the verge, and the lawn above the road.
    EXPECT_TRUE(near(pixel(image, 20, c.top + 42), rgb(0x8FCF86), 0)) << c.rows;
    EXPECT_TRUE(near(pixel(image, 260, c.top - 3), rgb(lawn), 0)) << c.rows;
  }
  // A dot counts while its centre lies inside the rectangle. Across 778 the centres run 10, 30 up
  // to 770, which is 39, and down 30 they are 7 and 21, as 35 would be outside: 39 * 2 = 78. The
  // bridge takes 6, 18 and 30 across 34 and 6, 18, 30 and 42 down 44: 3 * 4 = 12.
  EXPECT_EQ(MapPainter::sandDotCentres({0, 441, 778, 30}, {20, 14}).size(), 78u);
  EXPECT_EQ(MapPainter::sandDotCentres({243, 248, 34, 44}, {12, 12}).size(), 12u);
}

TEST(MapRoad, IsCutAtTheMapsBottomEdgeAndTheBridgesKeepTheirPlace) {
  // Paints on a canvas of 320, well below the 203 of a one-row map. On an image of the map's own
  // size anything painted too low would be cut by the image itself and go unnoticed.
  const auto onTallCanvas = [](int rows) {
    QImage image = transparentImage(778, 320);
    QPainter painter(&image);
    mapArt(rows, 0, Layer::back).paint(painter);
    painter.end();
    return image;
  };
  const QImage one = onTallCanvas(1);
  // The bush at (20, 199) of radius 8 reaches below 203, where nothing is painted.
  EXPECT_TRUE(near(pixel(one, 20, 199), rgb(0x8FCF86), 0));
  // The row at 205 is still within the bush, which reaches down to 207, but past the map's edge at
  // 203, so only a clip keeps it empty.
  EXPECT_EQ(pixel(one, 20, 205).alpha(), 0);
  // The middle of the first bridge, which covers 243 to 277 by 248 to 292. The bridges do not move
  // up with fewer rows, so on a one-row map they fall wholly below the edge and are cut away.
  EXPECT_EQ(pixel(one, 260, 270).alpha(), 0);

  const QImage five = painted(mapArt(5, 0, Layer::back));
  // The bridges' left edges, 258 apart like the buildings they join. Inside, (a + 18, 266) is the
  // second sand dot both ways, 18 in from the corner. The edge strips lie outside the rectangle,
  // above 248 and below 292.
  for (const double a : {243.0, 501.0}) {
    EXPECT_TRUE(near(pixel(five, a + 17, 270), rgb(path), 0)) << a;
    EXPECT_TRUE(near(pixel(five, a + 18, 266), rgb(0xDCC48D), 0)) << a;
    EXPECT_TRUE(near(pixel(five, a + 5, 246.5), rgb(pathEdge), 0)) << a;
    EXPECT_TRUE(near(pixel(five, a + 5, 293), rgb(pathEdge), 0)) << a;
  }
}

TEST(MapBuildings, StandOnTheirRimsWithDoorstepsBelow) {
  struct Case {
    CorvelPlace place;
    std::uint32_t rim;
    std::uint32_t floor;
  };
  const QImage image = painted(mapArt(5, 0, Layer::back));
  for (const Case& c : std::vector<Case>{{CorvelPlace::workshop, 0xA7754A, 0xE9CFA2},
                                         {CorvelPlace::plaza, 0xC9A36B, 0xEFE0C2},
                                         {CorvelPlace::dorm, 0x2B2545, 0x5B5088}}) {
    // The body's left edge. The body is 246 wide, so x - 2 and x + 246.5 are both rim.
    const double x = CorvelMap::buildingX[c.place];
    EXPECT_TRUE(near(pixel(image, x - 2, 200), rgb(c.rim), 0)) << int(c.place);
    // The doorstep pad, half under the rim, in its shadow.
    EXPECT_TRUE(near(pixel(image, x + 110, 437), over(rgb(path), rgb(ink, 0.18)), 1))
        << int(c.place);
    // Nothing of the band or the awning shows in the band's last two points or past the body.
    EXPECT_TRUE(near(pixel(image, x + 246.5, 48), rgb(c.rim), 0)) << int(c.place);
    EXPECT_TRUE(near(pixel(image, x + 246.5, 26), rgb(c.rim), 0)) << int(c.place);
    // The shadow under the rim's bottom edge, on bare lawn.
    EXPECT_TRUE(near(pixel(image, x + 60, 438.5), over(rgb(lawn), rgb(ink, 0.18)), 1))
        << int(c.place);
  }
  // The workshop's floor between its lines, and one of its lines 18 above the body's bottom.
  EXPECT_TRUE(near(pixel(image, 131, 18 + 415 - 27), rgb(0xE9CFA2), 0));
  // The 415 is the body's height for five rows, a band of 60 and 5 * 71 of seats, and 18 is the
  // body's top.
  EXPECT_TRUE(near(pixel(image, 131, 18 + 415 - 18), rgb(0xDCBD8B), 0));
  EXPECT_EQ(mapPainter(5).plazaTileRows(), 16);
  EXPECT_EQ(mapPainter(1).plazaTileRows(), 6);
}

TEST(MapBuildings, WearAwningsOfTheirPlacesColours) {
  struct Case {
    CorvelPlace place;
    std::uint32_t first, second;
  };
  const QImage image = painted(mapArt(1, 0, Layer::back));
  for (const Case& c : std::vector<Case>{{CorvelPlace::workshop, 0x7FA7E0, 0xFFFFFF},
                                         {CorvelPlace::plaza, 0xFF8FB8, 0xFFF4F8},
                                         {CorvelPlace::dorm, 0x8D78D6, 0xD9CFFA}}) {
    const double x = CorvelMap::buildingX[c.place];
    // The points at 30 and 42 are the middles of two neighbouring stripes 12 wide, and 36 is the
    // line between them. At y 18 + 4 the stripes fill the whole width; lower down only the
    // scallops are left, so the gap at 36 must not have the first colour.
    EXPECT_TRUE(near(pixel(image, x + 30, 18 + 4), rgb(c.first), 0)) << int(c.place);
    EXPECT_TRUE(near(pixel(image, x + 42, 18 + 4), rgb(c.second), 0)) << int(c.place);
    // The scallops hang below the stripes' middles, not between them.
    EXPECT_TRUE(near(pixel(image, x + 30, 18 + 12), rgb(c.first), 0)) << int(c.place);
    EXPECT_TRUE(near(pixel(image, x + 42, 18 + 12), rgb(c.second), 0)) << int(c.place);
    EXPECT_FALSE(near(pixel(image, x + 36, 18 + 14), rgb(c.first), 8)) << int(c.place);
  }
}

// The sign's box, as the sign measures its text.
QRectF signBox(CorvelPlace place, const std::string& text) {
  // Font, flags and margins here must follow the sign's own. A change to one side alone shifts the
  // box and makes the border checks fail.
  const QFont font = ArtFonts::font(ArtFonts::Design::rounded, ArtFonts::Weight::bold, 12.5);
  const QSizeF size =
      QFontMetricsF(font)
          .boundingRect(QRectF(0, 0, 400, 40), Qt::TextSingleLine, QString::fromStdString(text))
          .size();
  // The text has 11 on each side and 3 above and below. A text of 60 by 15 on the workshop gives w
  // = 82, so the box runs from 131 - 41 = 90 to 172 and from 6 to 27.
  const double w = size.width() + 22;
  return {CorvelMap::buildingX[place] + 123 - w / 2, 6, w, size.height() + 6};
}

TEST(MapSigns, BoxTheirTextWithItsMarginsAtTheBuildingsMiddle) {
  struct Case {
    MapPainter::Titles titles;
    MapPainter::Counts counts;
  };
  // The first case has no titles and no counts; the second leaves out only the dorm's count, so a
  // place absent from the map of counts is checked next to places that are present.
  const std::vector<Case> cases{
      {{}, {}},
      {{{CorvelPlace::workshop, "작업실"}, {CorvelPlace::plaza, "T"}, {CorvelPlace::dorm, "숙소"}},
       {{CorvelPlace::workshop, 2}, {CorvelPlace::plaza, 2}}},
  };
  for (const Case& c : cases) {
    const QImage image =
        painted(CorvelMapArt(5, 1, {}, false, c.titles, c.counts, Layer::front, SceneKind::meadow));
    for (const CorvelPlace place : CorvelPlace::allCases()) {
      const auto title = c.titles.find(place);
      const auto count = c.counts.find(place);
      // Builds the text the painted sign should carry, with 0 for an absent count. The 5 and 1
      // must be the rows and busy level painted above, or the measured box would belong to another
      // text.
      const std::string text =
          CorvelMap::sign(place, title == c.titles.end() ? "" : title->second,
                          count == c.counts.end() ? 0 : count->second, 5, 1, L10n::current());
      const QRectF box = signBox(place, text);
      const double middle = box.center().y();
      EXPECT_TRUE(near(pixel(image, box.left(), middle), rgb(ink), 40)) << text;
      // right() is x plus the width, already outside the box, so 0.01 brings the sample back in.
      // The tolerance of 40 allows for a border that falls between pixels, as the box follows the
      // measured width of the text.
      EXPECT_TRUE(near(pixel(image, box.right() - 0.01, middle), rgb(ink), 40)) << text;
      EXPECT_TRUE(near(pixel(image, box.center().x(), box.bottom() - 0.01), rgb(ink), 40)) << text;
      EXPECT_EQ(pixel(image, box.left() - 2.5, middle).alpha(), 0) << text;
      EXPECT_EQ(pixel(image, box.right() + 2, middle).alpha(), 0) << text;
      EXPECT_EQ(pixel(image, box.center().x(), box.bottom() + 2).alpha(), 0) << text;
      // The margins hold no text.
      EXPECT_TRUE(near(pixel(image, box.left() + 5, middle), Qt::white, 0)) << text;
      EXPECT_TRUE(near(pixel(image, box.right() - 6, middle), Qt::white, 0)) << text;
    }
  }
  const std::string missing = CorvelMap::sign(CorvelPlace::plaza, "", 0, 5, 1, L10n::current());
  EXPECT_TRUE(missing.starts_with(" · ")) << missing;
}

// Keeps pictures to be judged by eye; what it asserts is little, that each one was kept and that
// two opposite corners are opaque.
TEST(CorvelMapArt, RendersTheWholeMapForAPersonToLookAt) {
  struct Case {
    int rows, busy;
    Layer layer;
    SceneKind scene;
    bool reduceMotion;
    std::string name;
  };
  const MapPainter::Titles titles{
      {CorvelPlace::workshop, "작업실"}, {CorvelPlace::plaza, "광장"}, {CorvelPlace::dorm, "숙소"}};
  const std::vector<Case> cases{
      {1, 0, Layer::all, SceneKind::meadow, false, "map-1-calm"},
      {1, 2, Layer::all, SceneKind::nightRoom, true, "map-1-busy-night-still"},
      {5, 0, Layer::all, SceneKind::meadow, false, "map-5-calm"},
      {5, 2, Layer::all, SceneKind::meadow, false, "map-5-busy"},
      {5, 2, Layer::all, SceneKind::meadow, true, "map-5-busy-still"},
      {5, 1, Layer::all, SceneKind::sunsetClouds, false, "map-5-sunset"},
      {5, 2, Layer::all, SceneKind::nightRoom, false, "map-5-night"},
      {5, 2, Layer::back, SceneKind::meadow, false, "map-5-back"},
      {5, 2, Layer::front, SceneKind::meadow, false, "map-5-front"},
      {1, 0, Layer::back, SceneKind::nightRoom, false, "map-1-back-night"},
      {1, 0, Layer::front, SceneKind::meadow, false, "map-1-front"},
  };
  MapPainter::Occupied occupied;
  // Takes the same six seats in each place, spread over the rows, so that occupied and free pieces
  // stand side by side. No counts are given below, so the signs follow from these seats.
  for (const CorvelPlace place : CorvelPlace::allCases())
    for (const int index : {0, 2, 5, 7, 12, 19}) occupied.insert({place, index});
  for (const Case& c : cases) {
    const CorvelMapArt art(c.rows, c.busy, occupied, c.reduceMotion, titles, std::nullopt, c.layer,
                           c.scene);
    const QImage image = painted(art, 2);
    EXPECT_TRUE(keepPicture(image, c.name)) << c.name;
    // The front layer leaves the lawn transparent, so only the other layers must be opaque at the
    // corners. At two pixels to a point, 777.5 is the last column and height - 0.5 the last row.
    if (c.layer != Layer::front) {
      EXPECT_EQ(pixel(image, 777.5, art.size().height() - 0.5).alpha(), 255) << c.name;
      EXPECT_EQ(pixel(image, 0, 0).alpha(), 255) << c.name;
    }
  }
  // The overlay over the back layer and the front layer over both, as the map view stacks them.
  const CorvelMapArt back(5, 2, occupied, false, titles, std::nullopt, Layer::back,
                          SceneKind::meadow);
  // The order matters: the effects go over the back layer, and the front layer then covers them
  // where the two meet. One painter does both, on the image already holding the back layer.
  QImage stacked = painted(back, 2);
  QPainter painter(&stacked);
  CorvelMapEffects(5, 2).paint(painter, 0.9);
  CorvelMapArt(5, 2, occupied, false, titles, std::nullopt, Layer::front, SceneKind::meadow)
      .paint(painter);
  painter.end();
  EXPECT_TRUE(keepPicture(stacked, "map-5-busy-with-effects"));
}

}  // namespace
