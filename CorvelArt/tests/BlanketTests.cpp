/*
 * Checks the blanket's three pieces by their corner points, colours and flags, and then the cache
 * that keeps them for chosen grounds. `corners` reduces a path to the points its commands end on,
 * and `expectPoints` compares those in order, so a change in drawing order fails as well as a
 * change in place.
 */
#include <gtest/gtest.h>

#include "Drawing/Blanket.h"
#include "PathElements.h"

namespace {

// The end points of a path's commands, its curves' control points left out.
std::vector<QPointF> corners(const QPainterPath& path) {
  std::vector<QPointF> points;
  const std::vector<PathElement> elements = elementsOf(path);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const PathElement& e = elements[i];
    // Qt stores a cubic as one curve element and two data elements. The end point is the last of
    // them, so a data element counts when no other data element follows it.
    const bool curveEnd =
        e.type == QPainterPath::CurveToDataElement &&
        (i + 1 == elements.size() || elements[i + 1].type != QPainterPath::CurveToDataElement);
    if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement || curveEnd)
      points.emplace_back(e.x, e.y);
  }
  return points;
}

void expectPoints(const std::vector<QPointF>& got, const std::vector<QPointF>& want) {
  // Stops the helper before it reads past the shorter list. It ends this helper alone; the calling
  // test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x(), want[i].x(), 1e-9) << i;
    EXPECT_NEAR(got[i].y(), want[i].y(), 1e-9) << i;
  }
}

TEST(Blanket, LiesOnTheGroundInThreePieces) {
  const std::vector<CharacterPiece> pieces = Blanket::pieces(112);
  ASSERT_EQ(pieces.size(), 3u);
  const CharacterPiece& quilt = pieces[0];
  EXPECT_EQ(quilt.fill, 0xC4B2FFu);
  EXPECT_TRUE(quilt.ink);
  EXPECT_FALSE(quilt.line);
  // The heights are offsets from the ground: 112 - 13 = 99 and 112 + 4 = 116. The first corner
  // comes back at the end because the outline is closed.
  expectPoints(corners(quilt.path), {{22, 99}, {118, 99}, {122, 116}, {18, 116}, {22, 99}});
  // The quadratic curve over (70, 92): its middle lies half way to the control.
  EXPECT_NEAR(quilt.path.pointAtPercent(0).y(), 99, 1e-9);
  // The curve's middle is at 99 / 4 + 92 / 2 + 99 / 4 = 95.5, so 96 is just inside the quilt and
  // 95 just above it.
  EXPECT_TRUE(quilt.path.contains(QPointF(70, 96)));
  EXPECT_FALSE(quilt.path.contains(QPointF(70, 95)));

  const CharacterPiece& cuff = pieces[1];
  EXPECT_EQ(cuff.fill, 0xFFFFFFu);
  EXPECT_TRUE(cuff.ink);
  expectPoints(corners(cuff.path), {{23, 99}, {117, 99}, {118, 105}, {22, 105}, {23, 99}});

  const CharacterPiece& creases = pieces[2];
  EXPECT_FALSE(creases.fill);
  EXPECT_FALSE(creases.ink);
  EXPECT_EQ(creases.line, 0x9D86F5u);
  EXPECT_EQ(creases.lineWidth, 2.6);
  // Read the points in pairs: three strokes with two ends each.
  expectPoints(corners(creases.path),
               {{46, 109}, {48, 114}, {70, 108}, {70, 115}, {94, 109}, {92, 114}});
  for (const CharacterPiece& piece : pieces) EXPECT_FALSE(piece.rotates);
}

TEST(Blanket, ATinyGroundIsWrittenWithoutAnExponent) {
  // 0.00001 in exponent form would split at its "e" and lose the quilt's shape.
  const double g = 0.00001;
  const std::vector<CharacterPiece> pieces = Blanket::pieces(g);
  expectPoints(corners(pieces[0].path),
               {{22, g - 13}, {118, g - 13}, {122, g + 4}, {18, g + 4}, {22, g - 13}});
  expectPoints(corners(pieces[2].path),
               {{46, g - 3}, {48, g + 2}, {70, g - 4}, {70, g + 3}, {94, g - 3}, {92, g + 2}});
}

TEST(BlanketCache, BuildsItsGroundsOnceAndOthersOnEachUse) {
  const std::vector<double> grounds = {112, 118};
  const BlanketCache cache(grounds);
  EXPECT_TRUE(cache.holds(112));
  EXPECT_TRUE(cache.holds(118));
  EXPECT_FALSE(cache.holds(100));
  EXPECT_EQ(cache.pieces(112), Blanket::pieces(112));
  // 100 was not given to the cache, yet a caller gets the same pieces as from a direct build.
  EXPECT_EQ(cache.pieces(100), Blanket::pieces(100));
  EXPECT_EQ(Blanket::forGround(121), Blanket::pieces(121));
}

}  // namespace
