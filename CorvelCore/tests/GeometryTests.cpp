/*
 * Pins down the arithmetic of Rect and Vector, above all at the edges where a rectangle turns
 * empty or null. A null rectangle is a state apart from one of zero size: it stays null when
 * inset, offset or made integral, and a union ignores it. The coordinates are mostly small whole
 * numbers, so exact comparison works.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Geometry/Rect.h"
#include "Geometry/Vector.h"
#include "GeometryPrinters.h"

namespace {

TEST(Rect, EdgesAndMiddles) {
  const Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.minX(), 10);
  EXPECT_EQ(r.midX(), 25);
  EXPECT_EQ(r.maxX(), 40);
  EXPECT_EQ(r.minY(), 20);
  EXPECT_EQ(r.midY(), 40);
  EXPECT_EQ(r.maxY(), 60);
  EXPECT_EQ(r, Rect(Point{10, 20}, Size{30, 40}));
}

TEST(Rect, NullAndEmpty) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Rect::null().isNull());
  EXPECT_TRUE(Rect::null().isEmpty());
  // Zero size makes a rectangle empty but not null, since it still has a position.
  EXPECT_FALSE(Rect(0, 0, 0, 0).isNull());
  // A NaN width counts as empty too, although comparing NaN with zero is false either way.
  for (const Rect& empty : {Rect(0, 0, 0, 5), Rect(0, 0, 5, 0), Rect(0, 0, nan, 5)})
    EXPECT_TRUE(empty.isEmpty()) << testing::PrintToString(empty);
  EXPECT_FALSE(Rect(-5, -5, 1, 1).isEmpty());
}

// The minimum edges belong to the rectangle and the maximum edges do not, so a point on an edge
// shared by two neighbours lies in just one of them.
TEST(Rect, ContainsMinimumEdgesOnly) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.contains({0, 0}));
  EXPECT_TRUE(r.contains({9.999, 9.999}));
  EXPECT_FALSE(r.contains({10, 5}));
  EXPECT_FALSE(r.contains({5, 10}));
  EXPECT_FALSE(r.contains({-0.001, 5}));
  EXPECT_FALSE(Rect::null().contains({0, 0}));
}

TEST(Rect, InsetGrowsShrinksAndCollapsesToNull) {
  EXPECT_EQ(Rect(10, 10, 20, 20).insetBy(-2, -3), Rect(8, 7, 24, 26));
  // The inset applies to both sides: the width goes from 20 to 20 - 2 * 10 = 0, which is still a
  // rectangle. An inset of 11 would give -2, and that becomes null.
  EXPECT_EQ(Rect(10, 10, 20, 20).insetBy(10, 4), Rect(20, 14, 0, 12));
  EXPECT_TRUE(Rect(10, 10, 20, 20).insetBy(11, 0).isNull());
  EXPECT_TRUE(Rect::null().insetBy(-40, -40).isNull());
}

TEST(Rect, UnionIgnoresNull) {
  const Rect a(0, 0, 10, 10);
  const Rect b(20, -5, 5, 5);
  // The result spans x from 0 to 25 and y from -5 to 10, hence a height of 15.
  EXPECT_EQ(a.united(b), Rect(0, -5, 25, 15));
  EXPECT_EQ(b.united(a), Rect(0, -5, 25, 15));
  EXPECT_EQ(Rect::null().united(a), a);
  EXPECT_EQ(a.united(Rect::null()), a);
  EXPECT_TRUE(Rect::null().united(Rect::null()).isNull());
}

// For a rectangle the maximum edges count as inside, unlike for a point, so a rectangle contains
// itself.
TEST(Rect, ContainsRectanglesEdgesIncluded) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.contains(r));
  EXPECT_TRUE(r.contains(Rect(2, 2, 8, 8)));
  EXPECT_FALSE(r.contains(Rect(2, 2, 8.5, 8)));
  EXPECT_FALSE(r.contains(Rect(-0.1, 0, 5, 5)));
  EXPECT_FALSE(r.contains(Rect::null()));
  EXPECT_FALSE(Rect::null().contains(r));
}

TEST(Rect, OffsetIntersectionAndIntegral) {
  EXPECT_EQ(Rect(1, 2, 3, 4).offsetBy(-1, 0.5), Rect(0, 2.5, 3, 4));
  EXPECT_TRUE(Rect::null().offsetBy(1, 1).isNull());

  const Rect screen(0, 0, 100, 50);
  EXPECT_EQ(Rect(-10, 40, 30, 30).intersection(screen), Rect(0, 40, 20, 10));
  // Rectangles that only touch share an edge of zero width, which is not null; a gap of 1 makes
  // the next result null.
  EXPECT_EQ(screen.intersection(Rect(100, 0, 5, 5)), Rect(100, 0, 0, 5));
  EXPECT_TRUE(screen.intersection(Rect(101, 0, 5, 5)).isNull());
  EXPECT_TRUE(screen.intersection(Rect::null()).isNull());

  // The minimum edges round down and the maximum edges up: x runs from 0.5 to 10.5 and becomes 0
  // to 11, y runs from -0.25 to 0.75 and becomes -1 to 1.
  EXPECT_EQ(Rect(0.5, -0.25, 10, 1).integral(), Rect(0, -1, 11, 2));
  // The size can grow by one: 825.6 + 32 = 857.6 rounds up to 858, and 858 - 825 = 33.
  EXPECT_EQ(Rect(825.6, 101.4286, 32, 32).integral(), Rect(825, 101, 33, 33));
  EXPECT_EQ(screen.integral(), screen);
  EXPECT_TRUE(Rect::null().integral().isNull());
}

TEST(Vector, DifferenceSumAndLength) {
  EXPECT_EQ((Point{4, 7} - Point{1, 3}), (Vector{3, 4}));
  EXPECT_EQ((Vector{3, 4} + Vector{-1, 0.5}), (Vector{2, 4.5}));
  EXPECT_EQ((Vector{3, 4}).length(), 5);
}

}  // namespace
