/*
 * Checks the night room scene twice over, first as geometry and then as painted pixels. The
 * geometry tests build a ScenePainter for a canvas size, ask NightRoomScene for one part and
 * compare it with figures worked out from the canvas's width, height and unit. The last two tests
 * paint the whole scene and sample points whose places follow from those figures, so a part that
 * moves usually needs changes in both halves. The tests share no state and can run in any order.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArtImages.h"
#include "SceneImages.h"
#include "Scenes/NightRoomScene.h"

namespace {

// Takes two corners, not a corner and a size: a glass of 160 by 108 at {220, 46.8} is given as
// ending at {380, 154.8}. The tolerance only absorbs rounding.
void expectRect(const QRectF& rect, QPointF topLeft, QPointF bottomRight) {
  EXPECT_NEAR(rect.left(), topLeft.x(), 1e-9);
  EXPECT_NEAR(rect.top(), topLeft.y(), 1e-9);
  EXPECT_NEAR(rect.right(), bottomRight.x(), 1e-9);
  EXPECT_NEAR(rect.bottom(), bottomRight.y(), 1e-9);
}

TEST(NightRoomScene, TheWindowOnTheDesignCanvas) {
  const ScenePainter scene = scenePainter(600, 360);
  expectRect(NightRoomScene::glass(scene), {220, 46.8}, {380, 154.8});
  // The frame reaches 8 units beyond the glass on each side: 220 - 8 = 212 and 154.8 + 8 = 162.8.
  expectRect(NightRoomScene::frame(scene), {212, 38.8}, {388, 162.8});
  const QPointF moon = NightRoomScene::moonCenter(scene);
  // The centre lies 0.76 across and 0.32 down the glass: 220 + 0.76 * 160 = 341.6 and 46.8 + 0.32
  // * 108 = 81.36.
  EXPECT_NEAR(moon.x(), 341.6, 1e-9);
  EXPECT_NEAR(moon.y(), 81.36, 1e-9);
}

TEST(NightRoomScene, TheWindowKeepsItsWidthAndStandsCentredOnAWideCanvas) {
  const QRectF glass = NightRoomScene::glass(scenePainter(2400, 360));
  EXPECT_DOUBLE_EQ(glass.width(), 160);
  EXPECT_DOUBLE_EQ(glass.center().x(), 1200);
  EXPECT_NEAR(glass.height(), 108, 1e-9);
}

TEST(NightRoomScene, StripesOfSeventeenUnitsEveryThirtyFourWhileTheyStartOnTheCanvas) {
  struct Case {
    double width;
    double height;
    std::size_t count;
    double firstX;
    double lastX;
    double stripeWidth;
  };
  // A stripe is kept while its start is less than the width, even if it runs over the edge: at 600
  // the last starts at 17 + 17 * 34 = 595 and is still 17 wide. At 2346 by 720 the step is 68, so
  // a thirty-fifth stripe would start at 34 + 34 * 68 = 2346, exactly the width, and is left out.
  const std::vector<Case> cases{
      {600, 360, 18, 17, 595, 17},
      {2400, 360, 71, 17, 2397, 17},
      {2346, 720, 34, 34, 2278, 34},
      {1200, 720, 18, 34, 1190, 34},
  };
  for (const Case& c : cases) {
    const std::vector<QRectF> stripes = NightRoomScene::stripes(scenePainter(c.width, c.height));
    const std::string size = std::to_string(int(c.width)) + "x" + std::to_string(int(c.height));
    // A wrong count ends the test here, because front() and back() are undefined on an empty
    // vector.
    ASSERT_EQ(stripes.size(), c.count) << size;
    EXPECT_DOUBLE_EQ(stripes.front().x(), c.firstX) << size;
    EXPECT_DOUBLE_EQ(stripes.back().x(), c.lastX) << size;
    for (const QRectF& stripe : stripes) {
      EXPECT_DOUBLE_EQ(stripe.width(), c.stripeWidth) << size;
      EXPECT_DOUBLE_EQ(stripe.top(), 0) << size;
      EXPECT_NEAR(stripe.height(), 0.58 * c.height, 1e-9) << size;
    }
  }
}

TEST(NightRoomScene, TheMoonIsADiscLessABiteUpAndToTheRight) {
  const ScenePainter scene = scenePainter(600, 360);
  const QPainterPath moon = NightRoomScene::moon(scene);
  EXPECT_EQ(moon.fillRule(), Qt::WindingFill);
  const QPointF m = NightRoomScene::moonCenter(scene);
  EXPECT_TRUE(moon.contains(m + QPointF(-14, 0)));
  EXPECT_TRUE(moon.contains(m + QPointF(-5, 12)));
  EXPECT_FALSE(moon.contains(m + QPointF(8, -5)));
  // The bite takes in the disc's own centre, so a probe for the moon's colour has to stand to the
  // left of it, as the painting test's does.
  EXPECT_FALSE(moon.contains(m));
  EXPECT_FALSE(moon.contains(m + QPointF(-18, 0)));
  EXPECT_NEAR(moon.boundingRect().left(), m.x() - 17, 1e-6);
}

TEST(NightRoomScene, ExactlyFourFloorBoardsOnEveryCanvas) {
  // The smallest canvas puts its rows at 2.04, 2.34, 2.64 and 2.94, so four are expected even
  // where they fall within one pixel.
  for (const QSizeF size : {QSizeF(600, 360), QSizeF(2400, 360), QSizeF(300, 720), QSizeF(7, 3)}) {
    const std::vector<double> rows =
        NightRoomScene::floorBoardRows(scenePainter(size.width(), size.height()));
    ASSERT_EQ(rows.size(), 4u) << size.width() << "x" << size.height();
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_NEAR(rows[i], (0.68 + 0.1 * double(i)) * size.height(), 1e-9);
  }
}

TEST(NightRoomScene, EachSpansFirstBulbHangsSevenUnitsBelowItsWireAtASixth) {
  for (const QSizeF size : {QSizeF(600, 360), QSizeF(2400, 360), QSizeF(300, 720)}) {
    const ScenePainter scene = scenePainter(size.width(), size.height());
    const double u = scene.unit();
    const std::vector<NightRoomScene::Wire> wires = NightRoomScene::wires(scene);
    const std::vector<NightRoomScene::Bulb> bulbs = NightRoomScene::bulbs(scene);
    ASSERT_EQ(wires.size(), 3u);
    ASSERT_EQ(bulbs.size(), 15u);
    const std::vector<std::pair<double, double>> spans{{0, 0.34}, {0.34, 0.66}, {0.66, 1}};
    for (std::size_t i = 0; i < wires.size(); ++i) {
      const double x0 = spans[i].first * size.width();
      const double x1 = spans[i].second * size.width();
      EXPECT_EQ(wires[i], (NightRoomScene::Wire{{x0, 0.04 * size.height()},
                                                {(x0 + x1) / 2, 0.13 * size.height()},
                                                {x1, 0.04 * size.height()}}));
      // At t = 1/6: 25/36 of the start, 10/36 of the control and 1/36 of the end.
      const QPointF expected = (25 * wires[i].from + 10 * wires[i].control + wires[i].to) / 36;
      // Bulbs are stored span after span, five to a wire, so the first ones are at 0, 5 and 10. At
      // 600 by 360 the first wire ends at x = 204, which puts this bulb's wire point at (34, 23.4)
      // and its centre at (34, 30.4).
      const NightRoomScene::Bulb& first = bulbs[5 * i];
      EXPECT_NEAR(first.onWire.x(), expected.x(), 1e-9);
      EXPECT_NEAR(first.onWire.y(), expected.y(), 1e-9);
      EXPECT_NEAR(first.center.x(), expected.x(), 1e-9);
      EXPECT_NEAR(first.center.y(), expected.y() + 7 * u, 1e-9);
    }
    for (const NightRoomScene::Bulb& bulb : bulbs) {
      EXPECT_NEAR(bulb.size.width(), 8.8 * u, 1e-9);
      EXPECT_NEAR(bulb.size.height(), 11.2 * u, 1e-9);
    }
  }
}

TEST(NightRoomScene, BulbColoursRunOnAcrossTheSpans) {
  constexpr std::uint32_t yellow = 0xFFE27A;
  constexpr std::uint32_t pink = 0xFFB3C8;
  constexpr std::uint32_t mint = 0xA6F0CF;
  std::vector<std::uint32_t> colours;
  for (const NightRoomScene::Bulb& bulb : NightRoomScene::bulbs(scenePainter(600, 360)))
    colours.push_back(bulb.hex);
  // Five bulbs a span and three colours do not divide evenly: the second span opens at index 5
  // with mint, where a cycle restarted for each wire would give yellow.
  EXPECT_EQ(colours,
            (std::vector<std::uint32_t>{yellow, pink, mint, yellow, pink, mint, yellow, pink, mint,
                                        yellow, pink, mint, yellow, pink, mint}));
}

TEST(NightRoomScene, PaintsItsRowsInOrderWithThePlantAndTheLampOnTheFloor) {
  const QImage image = paintedScene(SceneKind::nightRoom, 600, 360);
  struct Case {
    const char* what;
    QPointF at;
    QColor colour;
  };
  // Each point stands inside a flat area, clear of softened edges. The first stripe covers x 17 to
  // 34, so 8 is wall and 25 is stripe; the wall ends at 0.58 * 360 = 208.8, so the pot's point at
  // 212 is already over the floor.
  const std::vector<Case> cases{
      {"wall", {8, 100}, opaque(0x4A3F70)},
      {"stripe", {25, 100}, opaque(0x51457A)},
      {"frame", {215, 100}, opaque(0xE8C39C)},
      {"glass", {240, 60}, opaque(0x342D5E)},
      {"moon", {341.6 - 14, 81.36}, opaque(0xFFE38A)},
      {"glass in the moon's bite", {341.6 + 8, 81.36 - 5}, opaque(0x342D5E)},
      {"vertical bar beside its ink", {302, 130}, opaque(0xE8C39C)},
      {"floor", {300, 230}, opaque(0x5F4F86)},
      {"rug", {300, 300}, opaque(0x9C76AA)},
      {"lamp's foot", {558, 216}, opaque(0xC9A27A)},
      {"lamp's shade", {558, 110}, opaque(0xFFE08A)},
      {"pot, below the floor's edge", {42, 212}, opaque(0xD98D6A)},
      {"middle leaf", {42, 160}, opaque(0x7CC49A)},
      {"first bulb", {34, 30}, opaque(0xFFE27A)},
  };
  // These colours are compared exactly; only the glow further down has a tolerance. Its point is 9
  // below the bulb's centre, past the bulb's half height of 5.6, so only glow and wall meet there.
  for (const Case& c : cases) EXPECT_EQ(pointColour(image, c.at.x(), c.at.y()), c.colour) << c.what;
  // A floor board, in the open floor between the rug and the plant.
  EXPECT_EQ(pointColour(image, 20, 0.78 * 360), opaque(0x56487B));
  // The star at the glass's left, filled, with no outline.
  EXPECT_EQ(pointColour(image, 220 + 0.12 * 160, 46.8 + 0.25 * 108), opaque(0xFFF3B0));
  // A bulb's glow over the wall, at 18 %.
  EXPECT_TRUE(near(pointColour(image, 34, 30.4 + 9),
                   Colour::mixed(opaque(0x4A3F70), opaque(0xFFE27A), 0.18).toRgb(), 3));
}

TEST(NightRoomScene, TheRugsStitchingIsDashed) {
  // Along the bottom of the stitching, inset 8 units from the rug's bottom at 0.97 H.
  for (const QSizeF size : {QSizeF(600, 360), QSizeF(1200, 720)}) {
    const QImage image = paintedScene(SceneKind::nightRoom, int(size.width()), int(size.height()));
    const double u = scenePainter(size.width(), size.height()).unit();
    // Truncated to a pixel row: 349.2 - 8 = 341.2 gives 341 on the small canvas, and 698.4 - 16 =
    // 682.4 gives 682 on the large one, where the unit is 2.
    const int y = static_cast<int>(0.97 * size.height() - 8 * u);
    int stitched = 0;
    int bare = 0;
    for (int x = int(size.width() / 2 - 40 * u); x < int(size.width() / 2 + 40 * u); ++x) {
      const QColor colour = image.pixelColor(x, y);
      // The two colours differ by at least 14 in each channel, so no pixel counts as both; one
      // half covered by a dash may count as neither.
      if (near(colour, opaque(0xAD87B8), 4)) ++stitched;
      if (colour == opaque(0x9C76AA)) ++bare;
    }
    // Both counts are needed: a solid line would leave no bare pixels, and a missing line no
    // stitched ones.
    EXPECT_GT(stitched, 5) << size.width();
    EXPECT_GT(bare, 20 * u) << size.width();
  }
}

}  // namespace
