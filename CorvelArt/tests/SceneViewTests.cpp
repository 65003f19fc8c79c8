/*
 * Checks how a view made of two scenes and a blend picks its layers, and what those layers look
 * like once painted. The first tests read the held blend and the layer list. The later ones paint
 * into images and compare chosen pixels or whole images. Most images come from paintedScene, given
 * either a single kind or a view, while the canvas test drives its own QPainter so that the canvas
 * can stand away from the image's origin. Many of the pictures are also handed to keepPicture
 * under names built from the scenes.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "Palette/Colour.h"
#include "SceneImages.h"
#include "Scenes/SceneTint.h"
#include "Scenes/SceneView.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr SceneKind meadow = SceneKind::meadow;
constexpr SceneKind sunset = SceneKind::sunsetClouds;
constexpr SceneKind night = SceneKind::nightRoom;
constexpr std::array<SceneKind, 3> everyScene{meadow, sunset, night};

using Layers = std::vector<SceneView::Layer>;

TEST(SceneView, HoldsTheBlendBetweenZeroAndOne) {
  // Values inside the range come back unchanged, even 1e-9, so nothing is rounded or snapped to an
  // end. Outside it, -0.5 and minus infinity become 0, and 2 and infinity become 1. NaN fails
  // every ordered comparison, so a plain range check could let it through; it has its own row and
  // is held as 0.
  const std::vector<std::pair<double, double>> cases{
      {-0.5, 0}, {0, 0},   {1e-9, 1e-9},  {0.3, 0.3},     {1, 1},
      {2, 1},    {nan, 0}, {infinity, 1}, {-infinity, 0},
  };
  for (const auto& [given, kept] : cases)
    EXPECT_EQ(SceneView(meadow, sunset, given).blend(), kept) << given;
  const SceneView view(night, meadow, 0.25);
  EXPECT_EQ(view.kind(), night);
  EXPECT_EQ(view.next(), meadow);
}

TEST(SceneView, LaysTheNextSceneOnOnlyWhileItShowsAndDiffers) {
  struct Case {
    SceneKind kind;
    SceneKind next;
    double blend;
    Layers layers;
  };
  // The lower scene keeps strength 1 and the upper one carries the blend, so night to meadow at
  // 0.25 gives night at 1 and meadow at 0.25. A blend held as 0 leaves one layer, and so do equal
  // kinds at 0.5 or 1. At 2 the lower layer stays in the list, beneath an upper one at 1.
  const std::vector<Case> cases{
      {meadow, sunset, -0.5, {{meadow, 1}}},
      {meadow, sunset, 0, {{meadow, 1}}},
      {meadow, sunset, 2, {{meadow, 1}, {sunset, 1}}},
      {meadow, sunset, nan, {{meadow, 1}}},
      {night, meadow, 0.25, {{night, 1}, {meadow, 0.25}}},
      {meadow, meadow, 0.5, {{meadow, 1}}},
      {sunset, sunset, 1, {{sunset, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneView(c.kind, c.next, c.blend).layers(), c.layers)
        << sceneName(c.kind) << " to " << sceneName(c.next) << " at " << c.blend;
  }
}

TEST(SceneView, KeepsPicturesOfEveryScene) {
  struct Size {
    int width;
    int height;
  };
  const std::vector<Size> sizes{{600, 360}, {300, 360}, {1200, 360}, {400, 600}, {720, 430}};
  for (const SceneKind kind : everyScene) {
    for (const Size& size : sizes) {
      const QImage image = paintedScene(kind, size.width, size.height);
      // ASSERT_TRUE leaves the test at once, so the first picture that cannot be kept also ends
      // the remaining sizes and scenes.
      ASSERT_TRUE(keepPicture(image, "scene-" + sceneName(kind) + "-" + std::to_string(size.width) +
                                         "x" + std::to_string(size.height)));
      // Every scene covers its whole canvas.
      for (const QPoint corner : {QPoint(0, 0), QPoint(size.width - 1, size.height - 1)})
        EXPECT_EQ(image.pixelColor(corner).alpha(), 255) << sceneName(kind);
    }
  }
  keepPicture(paintedScene(night, 2400, 360), "scene-nightRoom-2400x360");
  for (const SceneKind kind : everyScene)
    keepPicture(paintedScene(kind, 600, 360, 2), "scene-" + sceneName(kind) + "-600x360@2x");
}

// The wall at (8, 100) lies in the meadow's haze band.
TEST(SceneView, CrossFadesTheWholeUpperSceneOverTheLowerOne) {
  const QColor haze = opaque(0xFFE7EF);
  const QColor wall = opaque(0x4A3F70);
  for (const double blend : {0.25, 0.5, 0.75}) {
    const QImage image = paintedScene(SceneView(meadow, night, blend), 600, 360);
    // The three blends are exact in binary, so the cast, which cuts off fractions, yields exactly
    // 25, 50 and 75 for the names.
    keepPicture(image, "scene-fade-meadow-nightRoom-" + std::to_string(int(blend * 100)));
    EXPECT_TRUE(near(pointColour(image, 8, 100), Colour::mixed(haze, wall, blend).toRgb(), 2))
        << blend;
    EXPECT_EQ(pointColour(image, 8, 100).alpha(), 255);
  }
  // Where the room's window lies over the meadow's hills, the hills do not show through it:
  // the glass's colour mixes with the meadow's alone.
  const QImage over = paintedScene(SceneView(meadow, night, 0.5), 600, 360);
  const QImage meadowAlone = paintedScene(meadow, 600, 360);
  // The night scene has to be faded as one finished picture. If its wall and its glass were each
  // laid on at 0.5, only a quarter of the meadow would remain here instead of half, and the colour
  // would miss the tolerance of 2.
  const QColor expected =
      Colour::mixed(pointColour(meadowAlone, 240, 150), opaque(0x342D5E), 0.5).toRgb();
  EXPECT_TRUE(near(pointColour(over, 240, 150), expected, 2));
  keepPicture(paintedScene(SceneView(night, sunset, 0.5), 600, 360),
              "scene-fade-nightRoom-sunsetClouds-50");
  keepPicture(paintedScene(SceneView(sunset, meadow, 0.5), 1200, 360),
              "scene-fade-sunsetClouds-meadow-50-1200x360");
}

TEST(SceneView, AFullBlendShowsTheNextSceneAsItIs) {
  const QImage full = paintedScene(SceneView(meadow, sunset, 2), 600, 360);
  // The meadow is still a layer under the full sunset, so this exact comparison shows that it
  // leaves no trace in any pixel.
  EXPECT_EQ(full, paintedScene(sunset, 600, 360));
  EXPECT_EQ(pointColour(full, 300, 10), opaque(0xFFB9D0));
  EXPECT_EQ(paintedScene(SceneView(meadow, sunset, -0.5), 600, 360),
            paintedScene(meadow, 600, 360));
  EXPECT_EQ(paintedScene(SceneView(meadow, sunset, nan), 600, 360), paintedScene(meadow, 600, 360));
}

TEST(SceneView, CrossFadesAtTwiceTheResolutionAsAtOnce) {
  const QImage once = paintedScene(SceneView(meadow, night, 0.5), 600, 360);
  const QImage twice = paintedScene(SceneView(meadow, night, 0.5), 600, 360, 2);
  for (const QPoint point : {QPoint(8, 100), QPoint(300, 300), QPoint(500, 20)})
    EXPECT_TRUE(
        near(pointColour(twice, point.x(), point.y()), pointColour(once, point.x(), point.y()), 3))
        << point.x() << "," << point.y();
}

TEST(SceneView, PaintsInsideItsCanvasOnly) {
  for (const SceneView& view : {SceneView(meadow, meadow, 0), SceneView(night, sunset, 0.5)}) {
    QImage image = transparentImage(700, 460);
    QPainter painter(&image);
    // The canvas covers x from 50 to 649 and y from 40 to 399 of a 700 by 460 image, which leaves
    // a transparent margin on every side. The outside points lie 5 or so beyond an edge, such as x
    // 45 and 655, and the two opaque checks read the canvas's first and last pixel.
    view.paint(painter, QRectF(50, 40, 600, 360));
    // The painter is ended before the image is kept or read, so that it no longer has the image
    // open as its device.
    painter.end();
    const std::string name = sceneName(view.kind()) + "-" + sceneName(view.next());
    keepPicture(image, "scene-in-canvas-" + name);
    // The hills and the floor run past the canvas's edges, but no further than it.
    for (const QPoint outside :
         {QPoint(45, 380), QPoint(655, 380), QPoint(300, 405), QPoint(300, 35), QPoint(10, 10)})
      EXPECT_EQ(image.pixelColor(outside).alpha(), 0)
          << name << " " << outside.x() << "," << outside.y();
    EXPECT_EQ(image.pixelColor(50, 40).alpha(), 255) << name;
    EXPECT_EQ(image.pixelColor(649, 399).alpha(), 255) << name;
  }
  // Moved with its canvas: the room's wall at (8, 100) of the canvas.
  QImage image = transparentImage(700, 460);
  QPainter painter(&image);
  SceneView(night, night, 0).paint(painter, QRectF(50, 40, 600, 360));
  painter.end();
  // Canvas point (8, 100) is image pixel (50 + 8, 40 + 100). The next check, at canvas (25, 100),
  // expects another colour, so a wall painted without the horizontal shift would not go unnoticed.
  EXPECT_EQ(image.pixelColor(58, 140), opaque(0x4A3F70));
  EXPECT_EQ(image.pixelColor(75, 140), opaque(0x51457A));
}

TEST(SceneView, PaintsTheSamePictureEveryTime) {
  // Both sides are painted by separate calls and compared without tolerance, so a scene must not
  // depend on the clock, on unseeded randomness or on anything left over from an earlier painting.
  for (const SceneKind kind : everyScene) {
    EXPECT_EQ(paintedScene(kind, 640, 400), paintedScene(kind, 640, 400)) << sceneName(kind);
  }
  EXPECT_EQ(paintedScene(SceneView(sunset, night, 0.4), 640, 400),
            paintedScene(SceneView(sunset, night, 0.4), 640, 400));
}

TEST(SceneTint, GivesEachSceneItsOpaqueWindowColour) {
  EXPECT_EQ(SceneTint::window(meadow), QColor(0xFB, 0xEE, 0xF2));
  EXPECT_EQ(SceneTint::window(sunset), QColor(0xFB, 0xE4, 0xD8));
  EXPECT_EQ(SceneTint::window(night), QColor(0xE6, 0xE1, 0xF2));
  for (const SceneKind kind : everyScene) EXPECT_EQ(SceneTint::window(kind).alpha(), 255);
}

}  // namespace
