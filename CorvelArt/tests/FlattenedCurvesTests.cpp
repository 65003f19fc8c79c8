/*
 * Checks that filling a path through kept straight lines gives the same pixels as letting QPainter
 * fill its curves. One test paints four curved shapes under several transforms and compares whole
 * images. The other looks at the flattening itself: the threshold derived from a transform, and
 * the range of thresholds for which one set of lines can be reused.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Paint/FlattenedCurves.h"
#include "Paint/StrokeOutlines.h"
#include "Shapes/Shapes.h"

namespace {

// An ellipse, small discs, a wavy blob of quadratic curves and a stroke's outline, whose round
// joins and caps are curves too.
std::vector<QPainterPath> curvedShapes() {
  QPainterPath ellipse;
  ellipse.addEllipse(QRectF(26, 32, 88, 80));
  QPainterPath discs;
  for (int i = 0; i < 5; ++i) discs.addEllipse(QRectF(40 + 9 * i, 40 + 3 * i, 3.6, 3.6));
  const QPainterPath blob = Shapes::svg(
      "M46 38 Q50 33 57 33 Q62 30 69 31 Q68 35 66 37 Q60 39 55 38 Q50 40 46 38 Z "
      "M40 84 Q36 74 46 64 Q50 50 60 44 Q70 38 72 24 Q76 36 86 40 Q98 46 96 60 Z");
  const QPainterPath outline =
      StrokeOutlines::outline(Shapes::svg("M34 88 Q36 98 44 104 L60 90 L52 120"), 3.2);
  return {ellipse, discs, blob, outline};
}

TEST(FlattenedCurves, TheKeptLinesFillThePixelsOfTheCurvesAtEveryScale) {
  struct Placement {
    double ratio;
    double scale;
    double sx;
    double degrees;
  };
  // The strip's cell breathing, lifted and turned, at ratio 1, and large.
  const std::vector<Placement> placements = {{2, 64.0 / 140, 1, 0},
                                             {2, 64.0 / 140, 1.03, 0},
                                             {2, 64.0 / 140 * 1.06, 0.97, 3.5},
                                             {1, 64.0 / 140, 1, 0},
                                             {1, 1, 1, -7},
                                             {2, 2.5, 1, 0},
                                             {2, 64.0 / 140, 0.94, 1.2}};
  for (const QPainterPath& path : curvedShapes()) {
    for (const auto& [ratio, scale, sx, degrees] : placements) {
      const auto draw = [&](bool kept) {
        // Every draw gets a fresh image, so a repeated fill cannot blend its soft edges over an
        // earlier one.
        QImage image = transparentImage(150, 150, ratio);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Points are scaled first, then turned, then moved. The fractional offset keeps shapes off
        // whole pixels, where differences along antialiased edges could go unnoticed.
        painter.translate(3.3, 5.7);
        painter.rotate(degrees);
        painter.scale(scale * sx, scale);
        if (kept)
          FlattenedCurves::fill(painter, path, QColor(0x5E2F22));
        else
          painter.fillPath(path, QColor(0x5E2F22));
        painter.end();
        return image;
      };
      // The plain fill is the reference, and the match must be exact, without tolerance.
      const QImage filled = draw(false);
      EXPECT_EQ(draw(true), filled) << path.elementCount() << " at " << scale << " × " << sx;
      // Kept, the same again.
      EXPECT_EQ(draw(true), filled) << path.elementCount() << " at " << scale << " × " << sx;
    }
  }
}

TEST(FlattenedCurves, OneFlatteningServesEveryThresholdThatHalvesAlike) {
  const QPainterPath ellipse = curvedShapes().front();
  const double threshold = FlattenedCurves::threshold(QTransform::fromScale(0.914, 0.914));
  // The threshold is a quarter pixel measured in the path's own units, so it shrinks as the scale
  // grows: 0.25 / 0.914 is about 0.274.
  EXPECT_DOUBLE_EQ(threshold, 0.25 / 0.914);
  const FlattenedCurves::Flattening made = FlattenedCurves::flatten(ellipse, threshold);
  // The lines hold for thresholds greater than `above` and up to and including `upTo`. Reusing
  // them outside that range could give other pixels than a new flattening.
  EXPECT_LT(made.above, threshold);
  EXPECT_GE(made.upTo, threshold);
  for (int i = 0; i < made.lines.elementCount(); ++i)
    EXPECT_NE(made.lines.elementAt(i).type, QPainterPath::CurveToElement);
  // Any value inside the range must give identical lines; the midpoint stands for them.
  const double within = (made.above + made.upTo) / 2;
  EXPECT_EQ(FlattenedCurves::flatten(ellipse, within).lines, made.lines);
  // A finer threshold halves more.
  EXPECT_GT(FlattenedCurves::flatten(ellipse, made.above / 2).lines.elementCount(),
            made.lines.elementCount());
  // Unturned, the larger of the two scales decides; turned, the longer axis.
  EXPECT_DOUBLE_EQ(FlattenedCurves::threshold(QTransform::fromScale(2, 0.5)), 0.125);
  // The turn leaves the axis lengths at 4 and 1, so the result is 0.25 / 4 = 0.0625. A translation
  // alone leaves the threshold at 0.25.
  EXPECT_DOUBLE_EQ(FlattenedCurves::threshold(QTransform().rotate(30).scale(4, 1)), 0.0625);
  EXPECT_DOUBLE_EQ(FlattenedCurves::threshold(QTransform::fromTranslate(5, 5)), 0.25);
}

}  // namespace
