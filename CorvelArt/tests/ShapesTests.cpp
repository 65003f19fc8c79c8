#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PathElements.h"
#include "Shapes/Shapes.h"

namespace {

using Elements = std::vector<PathElement>;

TEST(ShapesSvg, FollowsThePathLanguage) {
  const std::vector<std::pair<std::string, Elements>> cases = {
      // A text may begin without its move.
      {"10 20 30 40", {moveTo(10, 20), lineTo(30, 40)}},
      {"M0 0 L5-5", {moveTo(0, 0), lineTo(5, -5)}},
      {"M0 0 L1.5.5 2", {moveTo(0, 0), lineTo(0, 2)}},
      // Z makes the command none: numbers after it are skipped up to the next letter.
      {"Z 5 5 L 1 1", {moveTo(0, 0), lineTo(1, 1)}},
      // An unknown letter skips the token after it, and every number up to the next letter.
      {"M0 0 H 10 L 3 4", {moveTo(0, 0), lineTo(3, 4)}},
      {"M0 0 H 10 20 30 L 3 4", {moveTo(0, 0), lineTo(3, 4)}},
      {"m 5 5 l 1 1 L 2 2", {moveTo(0, 0), lineTo(2, 2)}},
      {"M 1 2 3 4 5 6", {moveTo(1, 2), lineTo(3, 4), lineTo(5, 6)}},
      {"M 1 2 L 3 4 5 6", {moveTo(1, 2), lineTo(3, 4), lineTo(5, 6)}},
      {"M1 1 L 2 2 Z", {moveTo(1, 1), lineTo(2, 2), lineTo(1, 1)}},
      {"M0 0 C 1 2 3 4 5 6 7 8 9 10 11 12",
       {moveTo(0, 0), curveTo(1, 2), curveData(3, 4), curveData(5, 6), curveTo(7, 8),
        curveData(9, 10), curveData(11, 12)}},
      // Qt keeps a quadratic curve as the cubic of the same shape.
      {"M0 0 Q 3 6 9 0", {moveTo(0, 0), curveTo(2, 4), curveData(5, 4), curveData(9, 0)}},
      // A point read where a letter stands takes 0 for it.
      {"M 5 L 3 4", {moveTo(5, 0), lineTo(3, 4)}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(elementsOf(Shapes::svg(text)), want) << text;
}

TEST(ShapesSvg, NumbersRunningOutReadAsZeroAndNothingReadsPastTheEnd) {
  const std::vector<std::pair<std::string, Elements>> cases = {
      {"M5", {moveTo(5, 0)}},
      {"M 1 2 3", {moveTo(1, 2), lineTo(3, 0)}},
      {"M0 0 Q 1 2 3",
       {moveTo(0, 0), curveTo(2.0 / 3, 4.0 / 3), curveData(5.0 / 3, 4.0 / 3), curveData(3, 0)}},
      {"M0 0 C 1 2 3", {moveTo(0, 0), curveTo(1, 2), curveData(3, 0), curveData(0, 0)}},
      // A text ending in a command letter adds nothing more.
      {"M1 1 L", {moveTo(1, 1)}},
      {"M1 1 L 2 2 C", {moveTo(1, 1), lineTo(2, 2)}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(elementsOf(Shapes::svg(text)), want) << text;

  for (const std::string text : {"", "M", "L", "Z", "z", "MLZ", "H", "   ", "- . +"})
    EXPECT_TRUE(Shapes::svg(text).isEmpty()) << text;
}

TEST(ShapesSvg, SeparatorsMakeNoDifference) {
  EXPECT_EQ(Shapes::svg("M10,20L30,40Z"), Shapes::svg("M 10 20 L 30 40 Z"));
  EXPECT_EQ(Shapes::svg("M10\n20\nL30,40"), Shapes::svg("M 10 20 L 30 40"));
}

TEST(Shapes, EveryPathFillsByTheNonZeroRule) {
  EXPECT_EQ(Shapes::svg("M0 0 L 10 0 L 10 10 Z").fillRule(), Qt::WindingFill);
  EXPECT_EQ(Shapes::svg("").fillRule(), Qt::WindingFill);
  EXPECT_EQ(Shapes::teardrop({0, 0}, 5, 2.1).fillRule(), Qt::WindingFill);
  EXPECT_EQ(Shapes::spark({0, 0}, 5).fillRule(), Qt::WindingFill);
}

// Degrees from straight up (y grows downwards), positive to the right.
double degreesFromUp(QPointF from, QPointF to) {
  return std::atan2(to.x() - from.x(), from.y() - to.y()) * 180 / std::numbers::pi;
}

TEST(ShapesTeardrop, HangsFromItsTipAlongTheTangents) {
  const QPointF centre(50, 60);
  const double radius = 10;
  const QPainterPath drop = Shapes::teardrop(centre, radius, 2.1);
  const Elements elements = elementsOf(drop);
  ASSERT_EQ(elements.size(), 43u);  // the tip, 41 arc points, the line back to the tip
  const QPointF tip(50, 60 - 21);
  EXPECT_EQ(elements.front(), moveTo(tip.x(), tip.y()));
  EXPECT_EQ(elements.back(), lineTo(tip.x(), tip.y()));
  for (std::size_t i = 1; i <= 41; ++i) {
    EXPECT_EQ(elements[i].type, QPainterPath::LineToElement);
    EXPECT_NEAR(std::hypot(elements[i].x - centre.x(), elements[i].y - centre.y()), radius, 1e-9);
  }
  const QPointF first(elements[1].x, elements[1].y);
  const QPointF last(elements[41].x, elements[41].y);
  const double tangent = std::acos(1 / 2.1) * 180 / std::numbers::pi;
  EXPECT_NEAR(tangent, 61.56, 0.005);
  EXPECT_NEAR(degreesFromUp(centre, first), tangent, 1e-9);
  EXPECT_NEAR(degreesFromUp(centre, last), -tangent, 1e-9);
  // The lines from the tip touch the circle there.
  const QPointF radial = first - centre;
  const QPointF side = first - tip;
  EXPECT_NEAR(radial.x() * side.x() + radial.y() * side.y(), 0, 1e-9);
  // The arc's middle point is the bottom of the circle.
  EXPECT_NEAR(elements[21].x, 50, 1e-9);
  EXPECT_NEAR(elements[21].y, 70, 1e-9);
}

TEST(ShapesSpark, HasEightVerticesClockwiseFromTheTop) {
  const double inner = 0.7071 * 0.37 * 10;
  const Elements elements = elementsOf(Shapes::spark({10, 20}, 10));
  const Elements want = {moveTo(10, 10), lineTo(10 + inner, 20 - inner),
                         lineTo(20, 20), lineTo(10 + inner, 20 + inner),
                         lineTo(10, 30), lineTo(10 - inner, 20 + inner),
                         lineTo(0, 20),  lineTo(10 - inner, 20 - inner),
                         lineTo(10, 10)};
  ASSERT_EQ(elements.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(elements[i].type, want[i].type) << i;
    EXPECT_NEAR(elements[i].x, want[i].x, 1e-12) << i;
    EXPECT_NEAR(elements[i].y, want[i].y, 1e-12) << i;
  }
}

TEST(ShapesNumber, WritesPlainDecimalsThatReadBack) {
  const std::vector<std::pair<double, std::string>> cases = {
      {99, "99.0"},
      {-2.5, "-2.5"},
      {0, "0.0"},
      {0.1, "0.1"},
      {1e-05, "0.00001"},
      {-1e-05, "-0.00001"},
      {1e21, "1000000000000000000000.0"},
      {123.456, "123.456"},
      {NAN, "0.0"},
      {INFINITY, "0.0"},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(Shapes::number(value), want) << value;
  // Through the path language and back.
  const std::string text = "M" + Shapes::number(1e-05) + " " + Shapes::number(-2.5) + "L" +
                           Shapes::number(1e21) + " " + Shapes::number(99);
  EXPECT_EQ(elementsOf(Shapes::svg(text)), (Elements{moveTo(1e-05, -2.5), lineTo(1e21, 99)}));
  EXPECT_EQ(Shapes::number(std::numeric_limits<double>::max()).size(), 311u);
}

}  // namespace
