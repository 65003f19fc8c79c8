/*
 * Checks the rainbow's geometry first and then the painted scene, where sample points show which
 * layer ends up on top. The pixel test uses the 600 × 360 size whose radius the first test fixes
 * at 201.6, so a change to that radius also moves its rainbow samples.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ArtImages.h"
#include "SceneImages.h"
#include "Scenes/SunsetCloudsScene.h"

namespace {

TEST(SunsetCloudsScene, TheRainbowTakesItsRadiusFromTheTighterSide) {
  struct Case {
    double width;
    double height;
    double radius;
  };
  // 144 is 0.36 of the width 400, and 201.6 is 0.56 of the height 360. At 600 wide the width would
  // allow 216, so the height decides.
  const std::vector<Case> cases{{400, 360, 144}, {600, 360, 201.6}, {1200, 360, 201.6}};
  for (const Case& c : cases) {
    EXPECT_NEAR(SunsetCloudsScene::rainbowRadius(scenePainter(c.width, c.height)), c.radius, 1e-9)
        << c.width << "x" << c.height;
  }
  EXPECT_EQ(SunsetCloudsScene::rainbowCenter(scenePainter(400, 360)), QPointF(200, 0.66 * 360));
}

TEST(SunsetCloudsScene, TheRainbowArcRunsFromTheLeftOverTheTopToTheRight) {
  const ScenePainter scene = scenePainter(600, 360);
  const QPointF c = SunsetCloudsScene::rainbowCenter(scene);
  const QPainterPath arc = SunsetCloudsScene::rainbowArc(scene, 100);
  EXPECT_EQ(arc.fillRule(), Qt::WindingFill);
  const auto expectAt = [&](double percent, QPointF expected) {
    // Takes a fraction from 0 to 1 along the path, not a number up to 100.
    const QPointF point = arc.pointAtPercent(percent);
    EXPECT_NEAR(point.x(), expected.x(), 0.01) << percent;
    EXPECT_NEAR(point.y(), expected.y(), 0.01) << percent;
  };
  expectAt(0, c + QPointF(-100, 0));
  expectAt(0.5, c + QPointF(0, -100));
  expectAt(1, c + QPointF(100, 0));
  EXPECT_LE(arc.boundingRect().bottom(), c.y() + 1e-9);
}

TEST(SunsetCloudsScene, PaintsItsRowsInOrder) {
  const QImage image = paintedScene(SceneKind::sunsetClouds, 600, 360);
  struct Case {
    const char* what;
    QPointF at;
    QColor colour;
  };
  const std::vector<Case> cases{
      {"sky band 1", {300, 10}, opaque(0xFFB9D0)},
      {"sky band 2", {10, 60}, opaque(0xFFC4C9)},
      {"sky band 3", {10, 100}, opaque(0xFFCFBF)},
      {"sky band 4", {10, 150}, opaque(0xFFDAB8)},
      {"sun", {300, 200}, opaque(0xFFC79C)},
      {"far hill over the sun", {300, 230}, opaque(0xFFE9F0)},
      {"near hill", {300, 300}, opaque(0xFFF6F9)},
      {"first cloud", {60, 43.2}, opaque(0xFFF7FA)},
      {"sparkle", {180, 28.8}, opaque(0xFFF6C8)},
  };
  // Compares exactly, so each point must lie well inside its shape, away from softened edges.
  for (const Case& c : cases) EXPECT_EQ(pointColour(image, c.at.x(), c.at.y()), c.colour) << c.what;
  // Bands 0 and 5 at the rainbow's top, each at 90 % over sky band 1.
  const QPointF c = SunsetCloudsScene::rainbowCenter(scenePainter(600, 360));
  // The bands are 8 wide, so their middles lie 4, 12 and so on up to 44 inside this radius, and
  // the inner edge lies 48 inside.
  const double outer = 201.6;
  const QColor sky = opaque(0xFFB9D0);
  EXPECT_TRUE(near(pointColour(image, 300, c.y() - (outer - 4)),
                   Colour::mixed(sky, opaque(0xFFB3C1), 0.9).toRgb(), 2));
  // The centre is at y 237.6, so this point is at y 80, where sky band 2 is the ground.
  const QColor bandFiveUnder = pointColour(image, 300, c.y() - (outer - 44));
  EXPECT_TRUE(
      near(bandFiveUnder, Colour::mixed(opaque(0xFFC4C9), opaque(0xD8C9FF), 0.9).toRgb(), 2));
  // The two edges, in ink.
  EXPECT_TRUE(near(pointColour(image, 300, c.y() - outer), inkOver(0xFFB9D0), 30));
  EXPECT_TRUE(near(pointColour(image, 300, c.y() - (outer - 48)), inkOver(0xFFC4C9), 30));
}

}  // namespace
