#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Palette/Palette.h"
#include "Shapes/Shapes.h"
#include "TempDir.h"

namespace {

// The shapes filled in ink on white, off screen, and written as a PNG.
QImage drawn() {
  QImage image(160, 120, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Palette::ink());
  painter.drawPath(Shapes::teardrop({40, 70}, 20, 2.1));
  painter.drawPath(Shapes::spark({115, 35}, 30));
  // Two squares wound the same way: the non-zero rule fills the inner one too.
  painter.drawPath(
      Shapes::svg("M90 80 L150 80 L150 115 L90 115 Z M105 88 L135 88 L135 107 L105 107 Z"));
  painter.end();
  return image;
}

TEST(PathRender, ShapesFillWhereTheyShouldOffScreen) {
  const QImage image = drawn();
  const QRgb ink = qRgb(0x3D, 0x2B, 0x33);
  const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
  const std::vector<std::pair<QPoint, QRgb>> pixels = {
      {{40, 70}, ink},     // the drop's round part
      {{40, 32}, ink},     // just below its tip, 42 above the centre
      {{40, 25}, white},   // above the tip
      {{22, 40}, white},   // beside the tip, outside the tangents
      {{40, 93}, white},   // below the round part
      {{115, 35}, ink},    // the spark's centre
      {{115, 8}, ink},     // up its top point
      {{136, 14}, white},  // between two points
      {{120, 97}, ink},    // inside the inner square
      {{95, 84}, ink},     // between the squares
      {{155, 100}, white},
  };
  for (const auto& [at, want] : pixels)
    EXPECT_EQ(image.pixel(at), want) << at.x() << ", " << at.y();

  const TempDir folder;
  const QString file = QString::fromStdString(folder / "shapes.png");
  ASSERT_TRUE(image.save(file, "PNG"));
  EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_ARGB32), image);
}

}  // namespace
