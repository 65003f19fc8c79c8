#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Paint/KeptFrames.h"

namespace {

using Frames = KeptFrames<int>;

// A 10 × 10 point square with a soft edge, so that where it lands to a fraction of a pixel shows.
void square(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0.5, 0.5, 9, 9), QColor(200, 40, 90));
}
const QRectF squareBounds(0, 0, 10, 10);

QImage drawn(Frames* frames, int key, QPointF at, double now, int* painted = nullptr,
             double ratio = 1) {
  QImage image = transparentImage(40, 40, ratio);
  QPainter painter(&image);
  painter.translate(at);
  const auto draw = [&](QPainter& p) {
    if (painted) ++*painted;
    square(p);
  };
  if (!frames || !frames->paint(painter, key, squareBounds, now, draw)) draw(painter);
  return image;
}

}  // namespace

TEST(KeptFrames, AKeptPictureLandsAtAnyWholePixelAsPaintedThere) {
  Frames frames;
  int painted = 0;
  for (const double ratio : {1.0, 2.0}) {
    for (const QPointF at : {QPointF(3, 4), QPointF(17, 9), QPointF(17.5, 9.25)}) {
      EXPECT_EQ(drawn(&frames, 1, at, 0, &painted, ratio), drawn(nullptr, 1, at, 0, nullptr, ratio))
          << at.x() << ", " << at.y() << " at " << ratio << "x";
    }
  }
  // One picture for each ratio and fraction of a pixel; the second whole place is a hit.
  EXPECT_EQ(painted, 4);
  EXPECT_EQ(frames.stats().count, 4u);
  EXPECT_EQ(frames.stats().lookups, 6u);
  EXPECT_EQ(frames.stats().hits, 2u);
}

TEST(KeptFrames, APictureIsCutToWhatItCovers) {
  Frames frames;
  drawn(&frames, 1, {3, 4}, 0);
  // 9 × 9 points with their antialiased edges, not the 10 × 10 bounds and the padding round them.
  EXPECT_EQ(frames.stats().bytes, std::size_t{10 * 10 * 4});
}

TEST(KeptFrames, ATurnedPainterIsLeftToPaint) {
  Frames frames;
  QImage image = transparentImage(40, 40);
  QPainter painter(&image);
  painter.rotate(10);
  EXPECT_FALSE(frames.paint(painter, 1, squareBounds, 0, square));
  EXPECT_EQ(frames.stats().count, 0u);
}

// Full of what is shown, the store refuses the newcomer rather than throw out a picture drawn
// within the last seconds; pictures not shown for a while make room.
TEST(KeptFrames, WhatShowsIsNotThrownOutForANewcomer) {
  // Room for two kept squares and the estimate of one before it is cut.
  Frames frames(10 * 10 * 4 + 12 * 12 * 4 + 10);
  drawn(&frames, 1, {3, 4}, 0);
  drawn(&frames, 2, {3, 4}, 1);
  int painted = 0;
  const QImage refused = drawn(&frames, 3, {3, 4}, 2, &painted);
  EXPECT_EQ(refused, drawn(nullptr, 3, {3, 4}, 2)) << "painted by its caller";
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(frames.stats().count, 2u);

  // Key 1 is drawn again; key 2 then goes stale and is the one that makes room.
  drawn(&frames, 1, {3, 4}, Frames::shownWithin + 1.5);
  drawn(&frames, 3, {3, 4}, Frames::shownWithin + 1.5);
  EXPECT_EQ(frames.stats().count, 2u);
  painted = 0;
  drawn(&frames, 1, {3, 4}, Frames::shownWithin + 2, &painted);
  drawn(&frames, 3, {3, 4}, Frames::shownWithin + 2, &painted);
  EXPECT_EQ(painted, 0) << "both kept";
  EXPECT_LE(frames.stats().bytes, frames.budget());
}

// A friend whose pictures are no longer drawn, gone from the strip or now calm, leaves them
// within minutes, even while nothing new is kept.
TEST(KeptFrames, PicturesLongUnusedGoAtTheNextPaint) {
  Frames frames;
  drawn(&frames, 1, {3, 4}, 0);
  drawn(&frames, 2, {3, 4}, 0);
  drawn(&frames, 3, {3, 4}, 1);
  drawn(&frames, 3, {3, 4}, Frames::forgottenAfter + 2);
  EXPECT_EQ(frames.stats().count, 1u);
  EXPECT_EQ(frames.stats().bytes, std::size_t{10 * 10 * 4});
}
