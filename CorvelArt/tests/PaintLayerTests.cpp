#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ArtImages.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/DashedPen.h"
#include "Paint/DeviceGroup.h"
#include "Paint/GaussianBlur.h"
#include "Paint/RoundPen.h"
#include "Paint/ShadowLayer.h"
#include "Paint/StrokeOutlines.h"
#include "Paint/TransparencyLayer.h"

namespace {

TEST(GaussianBlur, ThreeBoxesComeCloseToTheVariance) {
  const std::vector<std::pair<double, std::array<int, 3>>> table = {
      {2, {3, 3, 5}}, {2.6, {5, 5, 5}}, {5.2, {9, 11, 11}}, {10.4, {21, 21, 21}}};
  for (const auto& [sigma, widths] : table) {
    EXPECT_EQ(GaussianBlur::boxWidths(sigma), widths) << sigma;
    double variance = 0;
    for (const int w : widths) variance += (w * w - 1) / 12.0;
    EXPECT_NEAR(std::sqrt(variance), sigma, 0.2) << sigma;
  }
  // Under a pixel the boxes are single pixels: no blur.
  EXPECT_EQ(GaussianBlur::boxWidths(0.5), (std::array<int, 3>{1, 1, 1}));
}

TEST(GaussianBlur, SpreadsAPointEvenlyAndKeepsItsMass) {
  const int size = 41;
  std::vector<float> values(size * size, 0);
  values[20 * size + 20] = 1;
  GaussianBlur::blur(values, size, size, 3);
  EXPECT_NEAR(std::accumulate(values.begin(), values.end(), 0.0), 1, 1e-5);
  EXPECT_FLOAT_EQ(values[20 * size + 15], values[20 * size + 25]);
  EXPECT_FLOAT_EQ(values[15 * size + 20], values[20 * size + 15]);
  EXPECT_GT(values[20 * size + 20], values[20 * size + 23]);
  std::vector<float> untouched = {0, 1, 0};
  GaussianBlur::blur(untouched, 3, 1, 0);
  EXPECT_EQ(untouched, (std::vector<float>{0, 1, 0}));
}

// A 20-unit square casting a shadow of radius 5.2, 3 down, at a device pixel ratio.
QImage shadowed(double ratio) {
  QImage image = transparentImage(60, 60, ratio);
  QPainter painter(&image);
  ShadowLayer::paint(painter, QRectF(20, 10, 20, 20),
                     [](QPainter& group) { group.fillRect(QRectF(20, 10, 20, 20), Qt::white); },
                     QColor(0, 0, 0, 255), 5.2, {0, 3});
  painter.end();
  return image;
}

TEST(ShadowLayer, CastsTheBlurredGroupDownAndDrawsTheGroupOver) {
  const QImage image = shadowed(1);
  ASSERT_TRUE(keepPicture(image, "shadow-layer"));
  EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::white));
  // Below the square the shadow fades out; above it, moved down, it is fainter.
  const int below = image.pixelColor(30, 31).alpha();
  EXPECT_GT(below, 60);
  EXPECT_LT(image.pixelColor(30, 38).alpha(), below);
  EXPECT_LT(image.pixelColor(30, 8).alpha(), image.pixelColor(30, 31).alpha());
  EXPECT_EQ(image.pixelColor(30, 59).alpha(), 0);
  EXPECT_EQ(image.pixelColor(30, 31).red(), 0);
}

TEST(ShadowLayer, AtTwiceTheResolutionCastsTheSameShadowTwiceAsLarge) {
  const QImage once = shadowed(1);
  const QImage twice = shadowed(2);
  for (int y = 30; y < 50; ++y) {
    const int single = once.pixelColor(30, y).alpha();
    // The two device pixels that make up this one, averaged.
    const int doubled =
        (twice.pixelColor(60, 2 * y).alpha() + twice.pixelColor(60, 2 * y + 1).alpha()) / 2;
    EXPECT_NEAR(doubled, single, 6) << y;
  }
}

// How much of a Gaussian of sigma lies below x.
double below(double x, double sigma) { return 0.5 * std::erfc(-x / (sigma * std::numbers::sqrt2)); }

TEST(ShadowLayer, FollowsTheGaussianOfTheGroupAtItsExactOffset) {
  struct Case {
    double ratio;
    double radius;
    QPointF offset;
  };
  // Sigmas of 1.5 and 2.6 device pixels (a blur at full and at half resolution), 5.2 at twice
  // the resolution, offsets falling between pixels.
  const std::vector<Case> cases = {
      {1, 3, {0, 1.5}}, {1, 5.2, {0, 2.7}}, {1, 5.2, {1.3, -0.4}}, {2, 5.2, {0, 3}}};
  for (const auto& [ratio, radius, offset] : cases) {
    QImage image = transparentImage(60, 60, ratio);
    QPainter painter(&image);
    const QRectF square(20, 10, 20, 20);
    ShadowLayer::paint(
        painter, square, [&](QPainter& group) { group.fillRect(square, Qt::white); },
        QColor(0, 0, 0, 200), radius, offset);
    painter.end();
    const double sigma = radius / 2 * ratio;
    const QRectF cast =
        QRectF(square.topLeft() * ratio, square.size() * ratio).translated(offset * ratio);
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == QColor(Qt::white)) continue;
        const double across =
            below(cast.right() - x - 0.5, sigma) - below(cast.left() - x - 0.5, sigma);
        const double down =
            below(cast.bottom() - y - 0.5, sigma) - below(cast.top() - y - 0.5, sigma);
        worst = std::max(worst, std::abs(image.pixelColor(x, y).alpha() -
                                         static_cast<int>(std::lround(200 * across * down))));
      }
    }
    // Three boxes for the Gaussian, and the halving for the softer ones, stay this close; a
    // shadow moved by whole pixels only is off by 10 to 27.
    EXPECT_LE(worst, 6) << ratio << " × " << radius << " by " << offset.x() << ", " << offset.y();
  }
}

// Without the group over it, the shadow alone is the group's shape softened in the colour: the
// middle at the colour's alpha, the edge at half of it, the far side clear.
TEST(ShadowLayer, TheShadowAloneIsTheSoftenedShapeWithoutTheGroup) {
  QImage image = transparentImage(60, 60);
  QPainter painter(&image);
  const QRectF square(10, 10, 40, 40);
  ShadowLayer::paintShadowOnly(
      painter, square, [&](QPainter& group) { group.fillRect(square, Qt::white); },
      QColor(138, 61, 99, 40), 4);
  painter.end();
  ASSERT_TRUE(keepPicture(image, "shadow-alone"));
  EXPECT_TRUE(near(image.pixelColor(30, 30), QColor(138, 61, 99, 40), 4));
  // The two pixels either side of the edge, half a pixel from it, average half the alpha.
  EXPECT_NEAR((image.pixelColor(9, 30).alpha() + image.pixelColor(10, 30).alpha()) / 2.0, 20, 1);
  EXPECT_EQ(image.pixelColor(2, 30).alpha(), 0);
  EXPECT_GT(image.pixelColor(8, 30).alpha(), 0);
}

// A kept layer draws what the plain layer draws, and renders again only when its key or the
// painter's place changes.
TEST(ShadowLayer, AKeptLayerBlursAgainOnlyWhenSomethingChanged) {
  ShadowLayer::Kept kept;
  const QRectF square(20, 10, 20, 20);
  const auto draw = [&](double dx, const std::string& key, bool keep) {
    QImage image = transparentImage(60, 60);
    QPainter painter(&image);
    painter.translate(dx, 0);
    const auto group = [&](QPainter& layer) { layer.fillRect(square, Qt::white); };
    if (keep)
      kept.paint(painter, key, square, group, QColor(0, 0, 0, 128), 4, QPointF(0, 3));
    else
      ShadowLayer::paint(painter, square, group, QColor(0, 0, 0, 128), 4, QPointF(0, 3));
    return image;
  };
  const QImage plain = draw(0, "a", false);
  EXPECT_EQ(draw(0, "a", true), plain);
  EXPECT_EQ(draw(0, "a", true), plain);
  EXPECT_EQ(kept.renders(), 1);
  draw(0, "b", true);
  EXPECT_EQ(kept.renders(), 2) << "a new key";
  EXPECT_EQ(draw(5, "b", true), draw(5, "b", false)) << "moved";
  EXPECT_EQ(kept.renders(), 3);
}

// Drawn at once over an opaque group, the shadow is left clear where the group hides it; drawn
// faded, or kept for later, it is not. Either way the picture is the same.
TEST(ShadowLayer, TheShadowTheGroupHidesChangesNoPixel) {
  QPainterPath blob;
  blob.addEllipse(QRectF(12.3, 8.6, 30, 22));
  for (const double opacity : {1.0, 0.5}) {
    const auto draw = [&](bool keep) {
      QImage image = transparentImage(60, 60, 2);
      image.fill(QColor(0x80, 0xC0, 0x40));
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setOpacity(opacity);
      painter.rotate(4);
      const auto group = [&](QPainter& layer) { layer.fillPath(blob, Qt::white); };
      const QRectF bounds = blob.boundingRect();
      if (keep)
        ShadowLayer::Kept().paint(painter, "blob", bounds, group, QColor(90, 45, 72, 56), 5.2,
                                  QPointF(0, 3));
      else
        ShadowLayer::paint(painter, bounds, group, QColor(90, 45, 72, 56), 5.2, QPointF(0, 3));
      return image;
    };
    EXPECT_EQ(draw(false), draw(true)) << opacity;
  }
}

// A shared drawing seen twice is kept, and drawn again from its rendering wherever it falls on
// whole device pixels; moved by a fraction of a pixel, or owned by another, it is drawn afresh.
TEST(ShadowLayer, ASharedDrawingIsRenderedOnlyUntilItComesAgain) {
  QPainterPath blob;
  blob.addEllipse(QRectF(12.3, 8.6, 30, 22));
  const ShadowLayer::Owner owner = std::make_shared<int>(1);
  int drawn = 0;
  const auto draw = [&](QPointF at, bool shared, const ShadowLayer::Owner& by) {
    QImage image = transparentImage(80, 60, 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(at);
    const auto group = [&](QPainter& layer) {
      ++drawn;
      layer.fillPath(blob, Qt::white);
    };
    const QRectF bounds = blob.boundingRect();
    const QColor colour(90, 45, 72, 56);
    if (shared)
      ShadowLayer::paintShared(painter, by, bounds, group, colour, 5.2, QPointF(0, 3));
    else
      ShadowLayer::paint(painter, bounds, group, colour, 5.2, QPointF(0, 3));
    return image;
  };
  const QImage plain = draw({0, 0}, false, owner);
  for (int time = 0; time < 3; ++time) EXPECT_EQ(draw({0, 0}, true, owner), plain);
  EXPECT_EQ(drawn, 3) << "drawn once plain, then once more to be kept";
  EXPECT_EQ(draw({10.5, 4}, true, owner), draw({10.5, 4}, false, owner)) << "whole pixels away";
  EXPECT_EQ(drawn, 4);
  draw({10.2, 4}, true, owner);
  EXPECT_EQ(drawn, 5) << "a fraction of a pixel away";
  draw({0, 0}, true, std::make_shared<int>(2));
  EXPECT_EQ(drawn, 6) << "another owner";
}

// Each way of drawing a shadowed group draws, on an opaque surface, the group alone, as its
// layer renders it; a kept drawing renders again for the other surface.
TEST(ShadowLayer, OnAnOpaqueSurfaceTheGroupCastsNoShadow) {
  QPainterPath blob;
  blob.addEllipse(QRectF(12.3, 8.6, 30, 22));
  const QRectF bounds = blob.boundingRect();
  const QColor colour(90, 45, 72, 56);
  const auto group = [&](QPainter& layer) { layer.fillPath(blob, Qt::white); };
  const auto picture = [&](const std::function<void(QPainter&)>& draw) {
    QImage image = transparentImage(60, 60, 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
  };
  const QImage alone = picture(
      [&](QPainter& painter) { DeviceGroup::render(painter, bounds, 1, group).drawOn(painter); });
  ShadowLayer::Kept kept;
  const ShadowLayer::Owner owner = std::make_shared<int>(1);
  const std::vector<std::pair<std::string, std::function<void(QPainter&, Surface)>>> ways = {
      {"plain",
       [&](QPainter& painter, Surface surface) {
         ShadowLayer::paint(painter, bounds, group, colour, 5.2, QPointF(0, 3), surface);
       }},
      {"shared",
       [&](QPainter& painter, Surface surface) {
         ShadowLayer::paintShared(painter, owner, bounds, group, colour, 5.2, QPointF(0, 3),
                                  surface);
       }},
      {"kept",
       [&](QPainter& painter, Surface surface) {
         kept.paint(painter, "blob", bounds, group, colour, 5.2, QPointF(0, 3), surface);
       }},
  };
  for (const auto& [name, way] : ways) {
    for (int time = 0; time < 2; ++time) {
      const QImage blended = picture([&](QPainter& painter) { way(painter, Surface::blended); });
      EXPECT_GT(blended.pixelColor(54, 68).alpha(), 0) << name << ": the shadow below";
      EXPECT_EQ(picture([&](QPainter& painter) { way(painter, Surface::opaque); }), alone) << name;
    }
  }
  EXPECT_EQ(kept.renders(), 4) << "once for each surface, each time it changed";
}

TEST(TransparencyLayer, CompositesTheGroupAsOne) {
  QImage image = transparentImage(60, 30);
  QPainter painter(&image);
  TransparencyLayer::paint(painter, QRectF(0, 0, 60, 30), 0.5, [](QPainter& group) {
    group.fillRect(QRectF(0, 0, 40, 30), Qt::red);
    group.fillRect(QRectF(20, 0, 40, 30), Qt::red);
  });
  painter.end();
  EXPECT_NEAR(image.pixelColor(10, 15).alpha(), 128, 1);
  EXPECT_EQ(image.pixelColor(30, 15).alpha(), image.pixelColor(10, 15).alpha());
  EXPECT_EQ(image.pixelColor(30, 15).red(), 255);
}

TEST(ContinuousRoundedRect, StaysInsideItsRectAndIsSymmetric) {
  const QRectF rect(10, 20, 60, 30);
  const QPainterPath path = continuousRoundedRect(rect, 8);
  EXPECT_EQ(path.boundingRect(), rect);
  EXPECT_TRUE(path.contains(QPointF(40, 35)));
  EXPECT_FALSE(path.contains(QPointF(10.5, 20.5)));
  for (const QPointF probe : {QPointF(11, 22), QPointF(12.5, 21), QPointF(14, 20.8)}) {
    const QPointF mirrored(rect.left() + rect.right() - probe.x(), probe.y());
    const QPointF flipped(probe.x(), rect.top() + rect.bottom() - probe.y());
    EXPECT_EQ(path.contains(probe), path.contains(mirrored));
    EXPECT_EQ(path.contains(probe), path.contains(flipped));
  }
}

TEST(ContinuousRoundedRect, BecomesACapsuleAtHalfTheShorterSide) {
  const QRectF rect(0, 0, 60, 20);
  const QPainterPath capsule = continuousRoundedRect(rect, 10);
  EXPECT_EQ(continuousRoundedRect(rect, 50), capsule);
  EXPECT_EQ(capsule.boundingRect(), rect);
  // Round ends: the middle of each end is on the outline, its corners are well outside.
  EXPECT_TRUE(capsule.contains(QPointF(0.3, 10)));
  EXPECT_FALSE(capsule.contains(QPointF(2, 2)));
  EXPECT_TRUE(capsule.contains(QPointF(10, 0.3)));
}

// A wavy closed outline of many points, an ellipse and an open bent line with round ends.
std::vector<QPainterPath> strokedShapes() {
  QPainterPath wavy;
  for (int i = 0; i <= 240; ++i) {
    const double a = 2 * std::numbers::pi * i / 240;
    const double r = 20 + 1.6 * std::cos(10 * a);
    const QPointF p(30 + r * std::cos(a), 30 + r * std::sin(a));
    if (i == 0)
      wavy.moveTo(p);
    else
      wavy.lineTo(p);
  }
  wavy.closeSubpath();
  QPainterPath ellipse;
  ellipse.addEllipse(QRectF(8, 14, 44, 30));
  QPainterPath bent;
  bent.moveTo(10, 50);
  bent.quadTo(30, 0, 50, 45);
  bent.lineTo(40, 52);
  return {wavy, ellipse, bent};
}

TEST(StrokeOutlines, FillsWhatThePainterWouldStrokeAtEveryScale) {
  struct Placement {
    double ratio;
    double scale;
    double degrees;
  };
  const std::vector<Placement> placements = {
      {2, 64.0 / 140, 0}, {2, 64.0 / 140 * 1.03, 4}, {1, 1, 0}, {1, 1.06, -7}, {2, 2.5, 0}};
  for (const QPainterPath& path : strokedShapes()) {
    for (const double width : {3.2, 12.2}) {
      for (const auto& [ratio, scale, degrees] : placements) {
        const auto draw = [&](bool kept) {
          QImage image = transparentImage(160, 160, ratio);
          QPainter painter(&image);
          painter.setRenderHint(QPainter::Antialiasing);
          painter.translate(10, 10);
          painter.rotate(degrees);
          painter.scale(scale, scale);
          if (kept)
            StrokeOutlines::stroke(painter, path, QColor(0x3D2B33), width);
          else
            painter.strokePath(path, roundPen(QColor(0x3D2B33), width));
          painter.end();
          return image;
        };
        const QImage stroked = draw(false);
        EXPECT_EQ(draw(true), stroked) << width << " at " << scale << " × " << ratio;
        // Kept, the same again.
        EXPECT_EQ(draw(true), stroked) << width << " at " << scale << " × " << ratio;
      }
    }
  }
}

TEST(StrokeOutlines, KeepsOneOutlinePerPathAndWidth) {
  const QPainterPath path = strokedShapes().front();
  const QPainterPath outline = StrokeOutlines::outline(path, 3.2);
  EXPECT_EQ(StrokeOutlines::outline(QPainterPath(path), 3.2), outline);
  EXPECT_NE(StrokeOutlines::outline(path, 4.2), outline);
  QPainterPath moved = path.translated(0.5, 0);
  EXPECT_EQ(StrokeOutlines::outline(moved, 3.2), outline.translated(0.5, 0));
  EXPECT_TRUE(outline.contains(path.elementAt(0)));
  EXPECT_FALSE(outline.contains(QPointF(30, 30)));
}

TEST(StrokeOutlines, AnAreaCoversTheFillAndTheStrokeInStraightLines) {
  for (const QPainterPath& path : strokedShapes()) {
    for (const bool filled : {false, true}) {
      const double width = 12.2;
      const QPainterPath outline = StrokeOutlines::outline(path, width);
      const QPainterPath area = StrokeOutlines::area(path, width, filled);
      for (int i = 0; i < area.elementCount(); ++i)
        EXPECT_NE(area.elementAt(i).type, QPainterPath::CurveToElement);
      const auto covered = [&](QPointF point) {
        return outline.contains(point) || (filled && path.contains(point));
      };
      // Off the grid of the shapes' own corners, so that no probe sits on an edge.
      int disagreements = 0;
      for (double y = -0.37; y < 70; y += 0.5) {
        for (double x = -0.41; x < 70; x += 0.5) {
          const QPointF point(x, y);
          if (area.contains(point) == covered(point)) continue;
          ++disagreements;
          // Only a curve's flattening apart: the true edge is within a twentieth of a unit.
          bool nearEdge = false;
          for (int k = 0; k < 8; ++k) {
            const double angle = k * std::numbers::pi / 4;
            nearEdge |=
                covered(point + 0.05 * QPointF(std::cos(angle), std::sin(angle))) != covered(point);
          }
          EXPECT_TRUE(nearEdge) << x << ", " << y << (filled ? " filled" : "");
        }
      }
      EXPECT_LT(disagreements, 20);
    }
  }
  // Filled, the hole of the ellipse's stroke is covered; unfilled, it is not.
  const QPainterPath ellipse = strokedShapes()[1];
  EXPECT_TRUE(StrokeOutlines::area(ellipse, 3.2, true).contains(QPointF(30, 29)));
  EXPECT_FALSE(StrokeOutlines::area(ellipse, 3.2, false).contains(QPointF(30, 29)));
}

TEST(StrokeOutlines, ADenseStrokeFillsItsAreaAndASparseOneIsStroked) {
  const auto draw = [](const QPainterPath& path, bool dense) {
    QImage image = transparentImage(80, 80, 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(64.0 / 140 * 2, 64.0 / 140 * 2);
    if (dense)
      StrokeOutlines::strokeDense(painter, path, QColor(0x3D2B33), 3.2);
    else
      painter.strokePath(path, roundPen(QColor(0x3D2B33), 3.2));
    painter.end();
    return image;
  };
  const std::vector<QPainterPath> shapes = strokedShapes();
  // The bent line is sparse: stroked as the painter would.
  EXPECT_EQ(draw(shapes[2], true), draw(shapes[2], false));
  // The wavy outline is dense: its area covers the same pixels, but for the shading of a few edge
  // pixels, which the painter's own fill of the outline's overlapping joins makes too dark.
  const QImage filled = draw(shapes[0], true);
  const QImage stroked = draw(shapes[0], false);
  int apart = 0;
  for (int y = 0; y < filled.height(); ++y) {
    for (int x = 0; x < filled.width(); ++x) {
      const int difference = std::abs(qAlpha(filled.pixel(x, y)) - qAlpha(stroked.pixel(x, y)));
      EXPECT_LE(difference, 128) << x << ", " << y;
      apart += difference > 8;
    }
  }
  EXPECT_LT(apart, 100);
}

TEST(DashedPen, DashesAndOffsetAreGivenInPointsWhateverTheWidth) {
  QPen seam(Qt::black, 2.5);
  setDashesInPoints(seam, {5, 6}, 2.5);
  EXPECT_EQ(seam.dashPattern(), (QList<qreal>{2, 2.4}));
  EXPECT_DOUBLE_EQ(seam.dashOffset(), 1);
  QPen hairline(Qt::black, 0);
  setDashesInPoints(hairline, {4, 4});
  EXPECT_EQ(hairline.dashPattern(), (QList<qreal>{4, 4}));

  // Drawn, a dash 4 points on and 4 off at width 2 covers x 0-3, leaves 4-7, and so on.
  QImage image = transparentImage(16, 4);
  {
    QPainter painter(&image);
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap);
    setDashesInPoints(pen, {4, 4});
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 2), QPointF(16, 2));
  }
  for (const int x : {1, 2, 9, 10}) EXPECT_EQ(qAlpha(image.pixel(x, 1)), 255) << x;
  for (const int x : {5, 6, 13, 14}) EXPECT_EQ(qAlpha(image.pixel(x, 1)), 0) << x;
}

}  // namespace
