/*
 * Checks the badge's measures and parts by value, and the drawn badge by reading the pixels of an
 * image. The pixel tests share `badgeImage`, which paints one state at a given height, time and
 * pixel ratio and leaves a clear margin, so that stray paint shows up outside the canvas. The
 * glyph tests ask about outlines kept by `GlyphPaths` for the whole process, so what ran earlier
 * in the same run can affect them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Badges/BadgeDrawing.h"
#include "Badges/StateBadge.h"
#include "CorvelStateSamples.h"
#include "Palette/Palette.h"
#include "Text/GlyphPaths.h"

namespace {

// The badge alone, its canvas at (margin, margin) of an image with `margin` points round it.
QImage badgeImage(const CorvelState& state, double height, double t, double ratio = 1,
                  int margin = 10) {
  const QRectF canvas = StateBadge::canvasRect(height);
  QImage image = transparentImage(static_cast<int>(std::ceil(canvas.width())) + 2 * margin,
                                  static_cast<int>(std::ceil(canvas.height())) + 2 * margin, ratio);
  QPainter painter(&image);
  // The canvas starts left of and above the badge's own origin. At height 36 its corner is (-14,
  // -14), so the shift is 10 + 14 = 24 and the corner lands on (10, 10).
  painter.translate(margin - canvas.left(), margin - canvas.top());
  StateBadge::canvas(painter, state, height, t);
  // Painting must end before the image is handed out, as a paint device may not go away under an
  // active painter.
  painter.end();
  return image;
}

TEST(StateBadge, HeightsAndUnits) {
  EXPECT_EQ(StateBadge::standardHeight, 42);
  EXPECT_EQ(StateBadge::maxHeightRatio, 0.3);
  EXPECT_DOUBLE_EQ(StateBadge::height(140), 42);
  EXPECT_DOUBLE_EQ(StateBadge::unit(36), 1);
  EXPECT_DOUBLE_EQ(StateBadge::unit(42), 7.0 / 6);
  // The canvas is the 56 × 36 frame with 14 points added on each side: 56 + 28 = 84 and 36 + 28 =
  // 64.
  EXPECT_EQ(StateBadge::canvasRect(36), QRectF(-14, -14, 84, 64));
  EXPECT_EQ(StateBadge::frame(36), QRectF(0, 0, 56, 36));
}

TEST(BadgeDrawing, ElementsAtTimeZero) {
  const BadgeDrawing::Disc ring = BadgeDrawing::attentionRing(0);
  EXPECT_DOUBLE_EQ(ring.scale, 0.8);
  EXPECT_DOUBLE_EQ(ring.opacity, 0.85);
  EXPECT_DOUBLE_EQ(BadgeDrawing::smokePuff(0, 0).opacity, 0);
  // At the same moment puff 0 is still clear and puff 1 is at 0.6, so the index shapes a puff as
  // well as the time.
  const BadgeDrawing::Disc second = BadgeDrawing::smokePuff(0, 1);
  EXPECT_EQ(second.centre, QPointF(15, 22));
  EXPECT_DOUBLE_EQ(second.radius, 4.25);
  EXPECT_NEAR(second.opacity, 0.6, 1e-12);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(BadgeDrawing::busyDot(0, k).opacity, 0.3, 1e-12) << k;
  const BadgeDrawing::Disc droplet = BadgeDrawing::droplet(0);
  EXPECT_DOUBLE_EQ(droplet.opacity, 1);
  EXPECT_EQ(droplet.centre, QPointF(17, 24.5));
}

TEST(StateBadge, EveryDrawnStateStaysInsideItsCanvasAndUnknownDrawsNothing) {
  for (const double height : {36.0, 42.0, 19.2}) {
    for (const double ratio : {1.0, 2.0}) {
      for (const CorvelState& state : everyCorvelState()) {
        for (const double t : {0.0, 0.275, 1.3}) {
          const int margin = 10;
          const QImage image = badgeImage(state, height, t, ratio, margin);
          const QRectF canvas = StateBadge::canvasRect(height);
          int outside = 0;
          int inside = 0;
          for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
              // Even the faintest alpha counts as paint, so a soft edge that spills over the
              // canvas fails the test.
              if (qAlpha(image.pixel(x, y)) == 0) continue;
              // Takes the pixel's centre back to points measured from the canvas corner. At ratio
              // 2, x = 20 gives 20.5 / 2 - 10 = 0.25, inside, and x = 19 gives -0.25, outside.
              const QPointF point((x + 0.5) / ratio - margin, (y + 0.5) / ratio - margin);
              if (QRectF(0, 0, canvas.width(), canvas.height()).contains(point))
                ++inside;
              else
                ++outside;
            }
          }
          const std::string name =
              std::string(toString(state.kind())) + " " + std::to_string(height);
          EXPECT_EQ(outside, 0) << name;
          if (state.kind() == CorvelState::Kind::unknown)
            EXPECT_EQ(inside, 0) << name;
          else
            EXPECT_GT(inside, 0) << name;
        }
      }
    }
  }
}

// The white border's width on screen: the run of opaque white left of the done disc's ink ring.
TEST(StateBadge, TheWhiteBorderKeepsItsWidthOnScreen) {
  for (const double height : {36.0, 72.0}) {
    const double u = StateBadge::unit(height);
    const int margin = 10;
    const QImage image = badgeImage(CorvelState::done(), height, 0.4, 1, margin);
    // Along the disc's centre row, from its left edge outwards.
    const int y = static_cast<int>(margin + 14 + 18 * u);
    // The 14 is not multiplied by `u`, but the disc's place is. At height 36 this is 24 + 22.4,
    // cut to 46; at 72 it is 24 + 44.8, cut to 68.
    const int ringLeft = static_cast<int>(margin + 14 + (38 - 14 - 1.6) * u);
    int white = 0;
    for (int x = ringLeft - 1; x > 0; --x) {
      const QColor c = image.pixelColor(x, y);
      // The limits sit a little under full white and full alpha so that slight blending doesn't
      // end the run early.
      if (c.alpha() < 250 || c.red() < 240 || c.green() < 240 || c.blue() < 240) break;
      ++white;
    }
    // The same width is expected at both heights, though `u` doubles from 1 to 2. The slack covers
    // blended edge pixels and the cut to whole pixels above.
    EXPECT_NEAR(white, Palette::stickerOutline, 1.5) << height;
  }
}

TEST(GlyphPaths, KeysAreTheTextAndTheShortestSize) {
  EXPECT_EQ(GlyphPaths::key("z", 25), "z|25.0");
  EXPECT_EQ(GlyphPaths::key("?", 11.5), "?|11.5");
  EXPECT_EQ(GlyphPaths::key("Z", 0.1), "Z|0.1");
}

TEST(GlyphPaths, AnOutlineIsLaidOutOnceAndCentred) {
  const QPainterPath first = GlyphPaths::centered("?", 23);
  // Read after the first call, so it doesn't matter whether that call had to lay the outline out
  // or found it ready.
  const std::size_t layouts = GlyphPaths::layouts();
  const QPainterPath second = GlyphPaths::centered("?", 23);
  EXPECT_EQ(first, second);
  EXPECT_EQ(GlyphPaths::layouts(), layouts);
  const QRectF bounds = first.boundingRect();
  EXPECT_FALSE(bounds.isEmpty());
  EXPECT_NEAR(bounds.center().x(), 0, 2);
  EXPECT_NEAR(bounds.center().y(), 0, 4);
}

TEST(GlyphPaths, AllElevenBadgesKeepSevenOutlines) {
  // The images are thrown away; drawing them is what fills the set of keys.
  for (const CorvelState& state : everyCorvelState()) badgeImage(state, 42, 0);
  const std::vector<std::string> keys = GlyphPaths::keys();
  for (const char* key : {"z|25.0", "z|18.0", "Z|25.0", "Z|19.0", "z|16.0", "Z|24.0", "?|23.0"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  // An exact count, so an outline of another text or size laid out earlier in the same process can
  // upset it.
  EXPECT_EQ(keys.size(), 7U);
}

TEST(StateBadge, ItsLabelIsTheStatesLabel) {
  for (const CorvelState& state : everyCorvelState())
    EXPECT_EQ(StateBadge::accessibilityLabel(state), state.label());
}

TEST(StateBadge, TheSameFrameTwiceIsTheSamePicture) {
  for (const CorvelState& state : everyCorvelState())
    EXPECT_EQ(badgeImage(state, 42, 0.7, 2), badgeImage(state, 42, 0.7, 2))
        << toString(state.kind());
}

}  // namespace
