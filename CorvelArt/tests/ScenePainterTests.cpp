/*
 * Checks ScenePainter in two ways: shapes it returns are compared with worked-out numbers, and
 * shapes it paints are sampled as pixels of an offscreen image. Lengths scale with the canvas
 * given to scenePainter, so expected numbers hold only for the canvas of their own test. The cloud
 * and flower test also asks for the painted shapes as values, and takes its sample points from
 * them. Painting ends before an image is read.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtImages.h"
#include "PathElements.h"
#include "SceneImages.h"
#include "Scenes/ScenePainter.h"

namespace {

TEST(ScenePainter, TheUnitFollowsTheTighterSideOfTheDesignCanvas) {
  struct Case {
    double width;
    double height;
    double unit;
  };
  // The unit is the smaller of width / 600 and height / 360. For 720 by 430 these are 1.2 and
  // about 1.194, so the height decides; for 300 by 360 they are 0.5 and 1, so the width does.
  const std::vector<Case> cases{
      {600, 360, 1},   {1200, 360, 1}, {2400, 360, 1},          {300, 360, 0.5},
      {600, 180, 0.5}, {1200, 720, 2}, {720, 430, 430.0 / 360},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(scenePainter(c.width, c.height).unit(), c.unit) << c.width << "x" << c.height;
}

TEST(ScenePainter, PensSetEveryStyleTheScenesName) {
  const ScenePainter scene = scenePainter(600, 360);
  const QPen ink = scene.inkPen(2.4);
  EXPECT_EQ(ink.color(), scene.ink);
  EXPECT_DOUBLE_EQ(ink.widthF(), 2.4);
  EXPECT_EQ(ink.capStyle(), Qt::RoundCap);
  EXPECT_EQ(ink.joinStyle(), Qt::RoundJoin);
  // QPen's own defaults are a square cap, a bevel join and a miter limit of 2, so the values
  // checked here hold only if the painter sets them itself.
  EXPECT_DOUBLE_EQ(ink.miterLimit(), 10);
  const QPen plain = ScenePainter::plainPen(Qt::red, 7);
  EXPECT_DOUBLE_EQ(plain.widthF(), 7);
  EXPECT_EQ(plain.style(), Qt::SolidLine);
  EXPECT_EQ(plain.capStyle(), Qt::FlatCap);
  EXPECT_EQ(plain.joinStyle(), Qt::MiterJoin);
  EXPECT_DOUBLE_EQ(plain.miterLimit(), 10);
}

// The first control point of Qt's cubic for a quadratic curve.
QPointF firstControl(QPointF from, QPointF control) { return from + 2.0 / 3 * (control - from); }

// The type must match exactly, while the coordinates get a small tolerance because they come from
// rounded arithmetic.
void expectNear(const PathElement& element, QPainterPath::ElementType type, QPointF point) {
  EXPECT_EQ(element.type, type);
  EXPECT_NEAR(element.x, point.x(), 1e-9);
  EXPECT_NEAR(element.y, point.y(), 1e-9);
}

TEST(ScenePainter, AHillCurvesThroughTheMidpointsAndReachesPastThreeEdges) {
  const ScenePainter scene = scenePainter(200, 100);
  // Points are fractions of the canvas, so {0.5, 0.25} on 200 by 100 means (100, 25). The outline
  // runs from -10 to 210 across and down to 110, which is 10 past the left, right and bottom
  // edges.
  const std::array<QPointF, 3> points{{{0, 0.5}, {0.5, 0.25}, {1, 0.4}}};
  const QPainterPath hill = scene.hill(points);
  EXPECT_EQ(hill.fillRule(), Qt::WindingFill);
  const std::vector<PathElement> e = elementsOf(hill);
  // One move, one line, four curves of three elements each and two closing lines make 16. The
  // check is fatal because the code below indexes up to e[15].
  ASSERT_EQ(e.size(), 2u + 4 * 3 + 2);
  expectNear(e[0], QPainterPath::MoveToElement, {-10, 110});
  expectNear(e[1], QPainterPath::LineToElement, {-10, 50});
  // Each curve: its control is the point before, its end the midpoint to the next.
  const std::vector<std::array<QPointF, 3>> curves{
      {{{-10, 50}, {-10, 50}, {-5, 50}}},
      {{{-5, 50}, {0, 50}, {50, 37.5}}},
      {{{50, 37.5}, {100, 25}, {150, 32.5}}},
      {{{150, 32.5}, {200, 40}, {210, 40}}},
  };
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const auto& [from, control, to] = curves[i];
    SCOPED_TRACE(i);
    expectNear(e[2 + 3 * i], QPainterPath::CurveToElement, firstControl(from, control));
    // A quadratic is symmetric, so swapping its ends gives the cubic's second control point. For
    // the third curve that is 150 + 2/3 * (100 - 150), about 116.67 across, and 32.5 + 2/3 * (25 -
    // 32.5) = 27.5 down.
    expectNear(e[3 + 3 * i], QPainterPath::CurveToDataElement, firstControl(to, control));
    expectNear(e[4 + 3 * i], QPainterPath::CurveToDataElement, to);
  }
  expectNear(e[14], QPainterPath::LineToElement, {210, 110});
  expectNear(e[15], QPainterPath::LineToElement, {-10, 110});
}

TEST(ScenePainter, NoPointsGiveNoHillAndNoPuffsNoCloud) {
  const ScenePainter scene = scenePainter(600, 360);
  EXPECT_TRUE(scene.hill({}).isEmpty());
  EXPECT_EQ(scene.cloudShape({54, 36}, 0.8, {}), std::nullopt);
  QImage image = transparentImage(100, 100);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // An empty list must leave the picture untouched, so the result is compared with a fresh
  // transparent image.
  scene.cloud(painter, {50, 50}, 1, 0xFFFFFF, {});
  painter.end();
  EXPECT_EQ(image, transparentImage(100, 100));
}

TEST(ScenePainter, TheFirstMeadowCloudSitsOnItsBase) {
  const ScenePainter scene = scenePainter(600, 360);
  // at() turns fractions into canvas points: 0.09 of 600 and 0.10 of 360 give (54, 36). The unit
  // is 1, so lengths are multiplied by 0.8 alone, and the base is 14 * 0.8 = 11.2 high. The
  // optional holds a cloud because standardPuffs is not empty.
  const ScenePainter::Cloud cloud =
      *scene.cloudShape(scene.at(0.09, 0.10), 0.8, ScenePainter::standardPuffs);
  ASSERT_EQ(cloud.puffs.size(), 4u);
  EXPECT_NEAR(cloud.base.left(), 25.2, 1e-9);
  EXPECT_NEAR(cloud.base.right(), 82.8, 1e-9);
  EXPECT_NEAR(cloud.base.top(), 34.4, 1e-9);
  EXPECT_NEAR(cloud.base.bottom(), 45.6, 1e-9);
  // Half the base's height, 11.2 / 2, which makes its ends half circles.
  EXPECT_NEAR(cloud.baseRadius, 5.6, 1e-9);
  const ScenePainter::Circle largest = cloud.puffs[2];
  EXPECT_NEAR(largest.radius, 16, 1e-9);
  EXPECT_NEAR(largest.center.x(), 62, 1e-9);
  EXPECT_NEAR(largest.center.y(), 24.8, 1e-9);
  // One path for each of the four puffs and one for the base.
  EXPECT_EQ(cloud.paths().size(), 5u);
}

TEST(ScenePainter, ACloudsBaseSpansItsPuffsLessEightUnitsEachSide) {
  const ScenePainter scene = scenePainter(1200, 720);
  // A puff is an x offset, a y offset and a radius. The unit of 2 times the scale of 0.5 leaves
  // them as written, so the base starts at 100 - 15 + 8 = 93 and ends at 100 + 40 - 8 = 132, 39
  // wide.
  const std::array<ScenePainter::Puff, 2> puffs{{{-10, 0, 5}, {30, 4, 10}}};
  const ScenePainter::Cloud cloud = *scene.cloudShape({100, 100}, 0.5, puffs);
  // k = 1; from -15 to 40 less 8 at each end.
  EXPECT_EQ(cloud.base, QRectF(93, 98, 39, 14));
  EXPECT_EQ(cloud.puffs[1], (ScenePainter::Circle{{130, 104}, 10}));
}

// A point on one circle's edge that lies inside another of the same drawing.
QPointF edgeInside(const ScenePainter::Circle& edge, const ScenePainter::Circle& other) {
  // Steps from the first centre towards the second by the first circle's radius. The centres must
  // differ, since their distance is the divisor, and the circles must overlap enough for the point
  // to land inside the other.
  const QPointF toward = other.center - edge.center;
  const double length = std::hypot(toward.x(), toward.y());
  return edge.center + toward * (edge.radius / length);
}

TEST(ScenePainter, CloudsAndFlowersShowOnlyTheOutlineOfTheirUnion) {
  const ScenePainter scene = scenePainter(600, 360);
  QImage image = transparentImage(600, 360);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // An opaque backdrop gives the translucent ink a known colour to mix with, which inkOver works
  // out for the comparison below.
  scene.fillAll(painter, 0x4A3F70);
  scene.cloud(painter, {300, 180}, 2, 0xFFFAFC);
  scene.flower(painter, {100, 100}, 30, 0xFFB3C8, 0xFFD84D);
  painter.end();
  keepPicture(image, "scene-painter-cloud-flower");

  const ScenePainter::Cloud cloud = *scene.cloudShape({300, 180}, 2, ScenePainter::standardPuffs);
  const QPointF inner = edgeInside(cloud.puffs[1], cloud.puffs[2]);
  // If each circle were filled and outlined in turn, a later outline could leave ink across the
  // middle of the cloud. The plain fill colour here shows that the fills come after the outlines.
  EXPECT_EQ(pointColour(image, inner.x(), inner.y()), opaque(0xFFFAFC));
  // The fills cover the inner half of each outline: the outer half stays, round the union.
  const QPointF outer = cloud.puffs[2].center + QPointF(0, -cloud.puffs[2].radius - 0.6);
  EXPECT_TRUE(near(pointColour(image, outer.x(), outer.y()), inkOver(0x4A3F70), 3));

  const auto petals = ScenePainter::petals({100, 100}, 30);
  // At size 30 neighbouring petals are about 21.9 apart with a radius of 14.4, so this point is
  // about 7.5 from the second centre, well inside that petal.
  const QPointF overlap = edgeInside(petals[0], petals[1]);
  EXPECT_EQ(pointColour(image, overlap.x(), overlap.y()), opaque(0xFFB3C8));
  EXPECT_EQ(pointColour(image, 100, 100), opaque(0xFFD84D));
}

TEST(ScenePainter, FivePetalsRoundTheCentreTheFirstStraightUp) {
  const auto petals = ScenePainter::petals({100, 50}, 10);
  EXPECT_NEAR(petals[0].center.x(), 100, 1e-9);
  EXPECT_NEAR(petals[0].center.y(), 50 - 6.2, 1e-9);
  for (std::size_t i = 0; i < petals.size(); ++i) {
    const QPointF offset = petals[i].center - QPointF(100, 50);
    EXPECT_NEAR(std::hypot(offset.x(), offset.y()), 6.2, 1e-9) << i;
    EXPECT_DOUBLE_EQ(petals[i].radius, 4.8) << i;
    const double angle = std::atan2(offset.y(), offset.x());
    // Petals are 72 degrees apart, and the quarter turn taken off points the first one up, as y
    // grows downwards. Petal 1 is at -18 degrees, so they run clockwise on screen.
    const double expected =
        static_cast<double>(i) * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
    // atan2 stays within half a turn either way while the expected angle keeps growing. Petal 4
    // expects 198 degrees but atan2 gives -162; remainder folds the full turn between them to 0.
    EXPECT_NEAR(std::remainder(angle - expected, 2 * std::numbers::pi), 0, 1e-9) << i;
  }
}

TEST(ScenePainter, AStickerBorderIsAWhiteMarginOfHalfItsWidth) {
  const ScenePainter scene = scenePainter(100, 100);
  QImage image = transparentImage(100, 100);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.fillAll(painter, 0x4A3F70);
  const std::array<QPainterPath, 1> paths{ScenePainter::Circle{{50, 50}, 20}.path()};
  // Half of the 10-wide border falls outside the circle, so white reaches 20 + 5 = 25 from the
  // centre: 23 is still white and 26 is backdrop. The white centre shows that the shape is filled
  // too.
  scene.stickerBorder(painter, paths, 10);
  painter.end();
  EXPECT_EQ(pointColour(image, 50, 50), QColor(Qt::white));
  EXPECT_EQ(pointColour(image, 50 + 23, 50), QColor(Qt::white));
  EXPECT_EQ(pointColour(image, 50 + 26, 50), opaque(0x4A3F70));
  EXPECT_EQ(pointColour(image, 2, 2), opaque(0x4A3F70));
}

}  // namespace
