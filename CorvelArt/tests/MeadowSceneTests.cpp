/*
 * Checks where the meadow puts its sun for scenes of different shapes, then paints one scene and
 * reads a pixel from each row of the picture where no later row covers it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ArtImages.h"
#include "SceneImages.h"
#include "Scenes/MeadowScene.h"

namespace {

// The scale is the smaller of width / 600 and height / 360, and the sun keeps 34 from the right,
// 30 from the top and a radius of 22, all times that scale. At 1200 x 720 the scale is 2: x is
// 1200 - 68 = 1132, y 60, radius 44. At 300 x 360 the width decides, with 0.5.
TEST(MeadowScene, TheSunKeepsItsSizeAndItsPlaceByTheTopRightCorner) {
  struct Case {
    double width;
    double height;
    ScenePainter::Circle sun;
  };
  const std::vector<Case> cases{
      {600, 360, {{566, 30}, 22}},
      {1200, 360, {{1166, 30}, 22}},
      {1200, 720, {{1132, 60}, 44}},
      {300, 360, {{283, 15}, 11}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MeadowScene::sun(scenePainter(c.width, c.height)), c.sun)
        << c.width << "x" << c.height;
}

TEST(MeadowScene, PaintsItsRowsInOrder) {
  // At this size the scale is 1, so offsets such as the border's 24.5 from the sun's centre, just
  // past its radius of 22, are plain points.
  const QImage image = paintedScene(SceneKind::meadow, 600, 360);
  struct Case {
    const char* what;
    QPointF at;
    QColor colour;
    int tolerance = 0;
  };
  // The flowers' parts are a few points wide: their outlines' smoothing reaches into a pixel.
  const std::vector<Case> cases{
      {"sky", {200, 60}, opaque(0xFFDCE8)},
      {"haze band", {300, 100}, opaque(0xFFE7EF)},
      {"sun", {572, 36}, opaque(0xFFE58F)},
      {"sun's sticker border", {566 + 24.5, 30}, QColor(Qt::white)},
      {"first cloud", {54, 36}, opaque(0xFFFAFC)},
      {"back hill", {300, 152}, opaque(0xBFE6AE)},
      {"front hill", {300, 200}, opaque(0xD9F2C9)},
      {"back flower's centre", {0.31 * 600, 0.40 * 360}, opaque(0xFFD84D), 8},
      {"white back flower's top petal", {0.14 * 600 - 0.5, 0.38 * 360 - 4.3}, QColor(Qt::white), 4},
      {"pink back flower's top petal", {0.06 * 600 - 0.5, 0.41 * 360 - 4.3}, opaque(0xFFB3C8), 4},
      {"front flower's top petal", {0.95 * 600, 0.78 * 360 - 3.1}, opaque(0xFFF2A8), 4},
      {"grass tuft's middle blade", {0.22 * 600, 0.55 * 360 - 5}, opaque(0x8FCF86)},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(near(pointColour(image, c.at.x(), c.at.y()), c.colour, c.tolerance)) << c.what;
  // The gleam, white at 90 % over the sun, on its curve's end.
  EXPECT_TRUE(near(pointColour(image, 566 - 4.5, 30 - 14),
                   Colour::mixed(opaque(0xFFE58F), QColor(Qt::white), 0.9).toRgb(), 3));
}

}  // namespace
