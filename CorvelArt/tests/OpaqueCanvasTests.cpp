#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegion>

#include "ArtImages.h"
#include "Paint/OpaqueCanvas.h"
#include "SurfaceChecks.h"

namespace {

// The canvas copied onto a clear image of its size.
QImage shown(const OpaqueCanvas& canvas, QSize size, double ratio, const QRegion& dirty) {
  QImage image = transparentImage(size.width(), size.height(), ratio);
  QPainter painter(&image);
  canvas.drawOn(painter, dirty);
  painter.end();
  return image;
}

// One pixel of each coverage: those at least half covered come out opaque in their own colour,
// the others clear.
TEST(OpaqueCanvas, APixelAtLeastHalfCoveredIsKeptOpaqueInItsOwnColourAndTheOthersGo) {
  struct Case {
    int alpha;
    bool kept;
  };
  const std::vector<Case> cases = {{0, false},  {40, false}, {127, false},
                                   {128, true}, {200, true}, {255, true}};
  const QColor colour(200, 120, 40);
  OpaqueCanvas canvas;
  const QSize size(static_cast<int>(cases.size()), 1);
  canvas.paint(size, 1, QRect(QPoint(), size), [&](QPainter& painter) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      QColor at = colour;
      at.setAlpha(cases[i].alpha);
      painter.fillRect(QRect(static_cast<int>(i), 0, 1, 1), at);
    }
  });
  const QImage image = shown(canvas, size, 1, QRect(QPoint(), size));
  QRegion kept;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int x = static_cast<int>(i);
    const QColor pixel = image.pixelColor(x, 0);
    if (cases[i].kept) {
      kept += QRect(x, 0, 1, 1);
      EXPECT_TRUE(near(pixel, colour, 1))
          << cases[i].alpha << ": " << pixel.name(QColor::HexArgb).toStdString();
    } else {
      EXPECT_EQ(pixel.alpha(), 0) << cases[i].alpha;
    }
  }
  EXPECT_TRUE(SurfaceChecks::sameArea(canvas.opaque(), kept));
}

// A run of kept pixels, of any length at any place of a row, with a soft pixel at either end,
// comes out whole, between clear ones, however the row is read.
TEST(OpaqueCanvas, ARunOfAnyLengthAnywhereInARowIsKeptExactly) {
  const QSize size(40, 1);
  for (int start = 0; start < 9; ++start)
    for (int length = 1; length <= 13; ++length) {
      OpaqueCanvas canvas;
      canvas.paint(size, 1, QRect(QPoint(), size), [&](QPainter& painter) {
        painter.fillRect(QRect(start, 0, length, 1), QColor(30, 90, 200));
        painter.fillRect(QRect(start, 0, 1, 1), QColor(30, 90, 200, 160));
        painter.fillRect(QRect(start + length - 1, 0, 1, 1), QColor(30, 90, 200, 200));
        painter.fillRect(QRect(start + length + 1, 0, 2, 1), QColor(30, 90, 200, 90));
      });
      EXPECT_TRUE(SurfaceChecks::sameArea(canvas.opaque(), QRegion(start, 0, length, 1)))
          << start << " + " << length;
      const QImage image = shown(canvas, size, 1, QRect(QPoint(), size));
      for (int x = 0; x < size.width(); ++x) {
        const bool kept = x >= start && x < start + length;
        EXPECT_EQ(image.pixelColor(x, 0).alpha(), kept ? 255 : 0)
            << start << " + " << length << " at " << x;
      }
    }
}

// A paint that covers part of the canvas redraws that part alone, and the opaque pixels follow.
TEST(OpaqueCanvas, APaintOfAPartRedrawsThatPartAndItsOpaquePixels) {
  const QSize size(40, 20);
  const QRect whole(QPoint(), size);
  OpaqueCanvas canvas;
  const auto disc = [](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x90, 0xE0));
    painter.drawEllipse(QRectF(2.3, 2.6, 15, 15));
    painter.drawEllipse(QRectF(22.5, 2.5, 15, 15));
  };
  canvas.paint(size, 1, whole, disc);
  const QRegion both = canvas.opaque();
  ASSERT_TRUE(both.contains(QPoint(10, 10)));
  ASSERT_TRUE(both.contains(QPoint(30, 10)));
  EXPECT_FALSE(both.contains(QPoint(2, 2))) << "a corner the disc leaves out";
  const QImage before = shown(canvas, size, 1, whole);
  for (const QRect& rect : both)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        EXPECT_EQ(before.pixelColor(x, y).alpha(), 255);

  // The right half drawn again with nothing: its disc goes, the left one stays.
  const QRect right(20, 0, 20, 20);
  canvas.paint(size, 1, right, [](QPainter&) {});
  EXPECT_TRUE(SurfaceChecks::sameArea(canvas.opaque(), both.intersected(QRect(0, 0, 20, 20))));
  const QImage after = shown(canvas, size, 1, whole);
  EXPECT_EQ(after.pixelColor(10, 10), QColor(0x30, 0x90, 0xE0));
  EXPECT_EQ(after.pixelColor(30, 10).alpha(), 0);
  EXPECT_EQ(shown(canvas, size, 1, right).pixelColor(10, 10).alpha(), 0)
      << "copied within the part";
}

// At twice the resolution the canvas keeps device pixels, and so do its opaque ones.
TEST(OpaqueCanvas, AtTwiceTheResolutionItKeepsDevicePixels) {
  const QSize size(10, 10);
  OpaqueCanvas canvas;
  canvas.paint(size, 2, QRect(QPoint(), size),
               [](QPainter& painter) { painter.fillRect(QRectF(2.5, 3, 4, 2), Qt::red); });
  EXPECT_TRUE(SurfaceChecks::sameArea(canvas.opaque(), QRegion(5, 6, 8, 4)));
  const QImage image = shown(canvas, size, 2, QRect(QPoint(), size));
  EXPECT_EQ(image.pixelColor(5, 6), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(4, 6).alpha(), 0);
  EXPECT_EQ(OpaqueCanvas::devicePixels(QRegion(1, 1, 2, 3), 1.5), QRegion(1, 1, 4, 5));
}

}  // namespace
