#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ArtImages.h"
#include "Characters/ArtShapes.h"
#include "Drawing/PiecePainter.h"
#include "Paint/CoveredAreas.h"
#include "Paint/ShadowLayer.h"
#include "Paint/StrokeOutlines.h"
#include "Palette/Palette.h"

namespace {

QPainterPath square(double left, double top, double side) {
  QPainterPath path;
  path.addRect(QRectF(left, top, side, side));
  return path;
}

// A many-sided circle, turning the other way for a hole.
QPolygonF circle(QPointF centre, double radius, bool hole = false) {
  QPolygonF outline;
  for (int i = 0; i < 64; ++i) {
    const double a = (hole ? -1 : 1) * 2 * std::numbers::pi * i / 64;
    outline << centre + radius * QPointF(std::cos(a), std::sin(a));
  }
  return outline;
}

// A ring round (50, 50) with a 60-unit square beside it and a disc in its hole.
QPainterPath ringSquareAndIsland() {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addPolygon(circle({50, 50}, 30));
  path.addPolygon(circle({50, 50}, 12, true));
  path.addPolygon(circle({50, 50}, 5));
  path.addPath(square(100, 20, 60));
  return path;
}

TEST(CoveredAreas, TellsEachOutlineWithItsHolesFromTheIslandsInThem) {
  const std::vector<CoveredAreas::Part> parts = CoveredAreas::partsOf(ringSquareAndIsland());
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].holes.size(), 1u);
  EXPECT_NEAR(parts[0].holes.front().boundingRect().width(), 24, 0.1);
  EXPECT_TRUE(parts[1].holes.empty());
  EXPECT_NEAR(parts[1].outline.boundingRect().width(), 10, 0.1);
  EXPECT_TRUE(parts[2].holes.empty());
  for (const CoveredAreas::Part& part : parts) EXPECT_TRUE(part.clear);
}

TEST(CoveredAreas, MeasuresHowDeepAPartLiesInsideAnArea) {
  const CoveredAreas::Container big(square(0, 0, 100));
  const CoveredAreas::Container ringed(ringSquareAndIsland());
  struct Case {
    CoveredAreas::Part part;
    const CoveredAreas::Container& container;
    double depth;
  };
  const std::vector<Case> cases = {
      {{QPolygonF(QRectF(10, 20, 30, 30)), {}, true}, big, 10},
      {{QPolygonF(QRectF(90, 20, 30, 30)), {}, true}, big, 0},
      {{QPolygonF(QRectF(200, 20, 30, 30)), {}, true}, big, 0},
      // Touching parts are never taken as inside.
      {{QPolygonF(QRectF(10, 20, 30, 30)), {}, false}, big, 0},
      // Inside the square beside the ring.
      {{QPolygonF(QRectF(110, 30, 20, 20)), {}, true}, ringed, 10},
      // Over the ring's hole, which is not covered.
      {{circle({50, 50}, 20), {}, true}, ringed, 0},
      // A ring of its own round the hole, within the ring.
      {{circle({50, 50}, 25), {circle({50, 50}, 15, true)}, true}, ringed, 3},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CoveredAreas::depthInside(c.part, c.container), c.depth, 0.05)
        << c.part.outline.boundingRect().x() << ", " << c.depth;
}

TEST(CoveredAreas, AnOutlineMustLieAPixelDiagonalDeepAlongTheShorterAxis) {
  EXPECT_NEAR(CoveredAreas::untouchedDepth(QTransform::fromScale(2, 2)),
              (std::numbers::sqrt2 + 0.1) / 2, 1e-9);
  QTransform squashed;
  squashed.rotate(30);
  squashed.scale(4, 0.5);
  EXPECT_NEAR(CoveredAreas::untouchedDepth(squashed), (std::numbers::sqrt2 + 0.1) / 0.5, 1e-9);
}

// Three areas in white, one after another, as the band's layer takes them, at a scale and turn.
QImage layered(const CoveredAreas::KeptAreas& areas, double scale, double degrees, bool planned) {
  QImage image = transparentImage(200, 200);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(13.3, 7.7);
  painter.rotate(degrees);
  painter.scale(scale, scale);
  const std::shared_ptr<const CoveredAreas::Plan> plan = CoveredAreas::plan(areas);
  const double untouched = CoveredAreas::untouchedDepth(painter.deviceTransform());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const QPainterPath& fill = planned ? plan->areas[i].fill(untouched) : *areas[i];
    if (!fill.isEmpty()) painter.fillPath(fill, Qt::white);
  }
  painter.end();
  return image;
}

TEST(CoveredAreas, LeavingOutTheDeepPartsChangesNoPixel) {
  // Small discs, each nearer the ring's edge than the last, one crossing it, and a square deep in
  // the square beside it.
  QPainterPath discs;
  discs.setFillRule(Qt::WindingFill);
  for (int k = 0; k < 5; ++k) discs.addPolygon(circle({50 + 5.5 * k, 30 - 1.2 * k}, 2.5));
  discs.addPath(square(120, 40, 10));
  QPainterPath over;
  over.addPolygon(circle({60, 60}, 4));
  const CoveredAreas::KeptAreas areas = {
      std::make_shared<const QPainterPath>(ringSquareAndIsland()),
      std::make_shared<const QPainterPath>(discs), std::make_shared<const QPainterPath>(over)};
  int leftOut = 0;
  for (const double scale : {0.4, 1.0, 2.2}) {
    for (const double degrees : {0.0, 17.0}) {
      EXPECT_EQ(layered(areas, scale, degrees, true), layered(areas, scale, degrees, false))
          << scale << " turned " << degrees;
      const QTransform toDevice = QTransform().rotate(degrees).scale(scale, scale);
      leftOut += CoveredAreas::plan(areas)
                     ->areas[1]
                     .fill(CoveredAreas::untouchedDepth(toDevice))
                     .elementCount() < discs.elementCount();
    }
  }
  // At the larger scales the discs and the square deep inside are left out.
  EXPECT_GE(leftOut, 4);
}

// A body, a bump on it and a bubble in it, moved by `shift` so that each case draws new paths.
std::vector<CharacterPiece> bandPieces(double shift, double swell) {
  QPainterPath body;
  body.addEllipse(QRectF(20 + shift, 30, 90, 70));
  QPainterPath bump;
  bump.addEllipse(QRectF(50 + shift, 50, 10, 8));
  QPainterPath bubble;
  bubble.addEllipse(QPointF(80 + shift, 70), 6 * swell, 6 * swell);
  return {ArtShapes::inked(body, 0xFFA0A0, true),
          ArtShapes::inked(bump, 0xA0A0FF, true),
          {bubble, 0xDFF3FF, false, 0x8CC6EA, 2, false}};
}

template <typename Draw>
QImage drawn(double scale, const Draw& draw) {
  QImage image = transparentImage(90, 90, 2);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  draw(painter);
  painter.end();
  return image;
}

double bandWidth(const CharacterPiece& piece) {
  return piece.outlineWidth() + 2 * Palette::stickerOutline;
}

// The band with every piece's whole area filled.
QImage wholeBand(const std::vector<CharacterPiece>& pieces, double scale) {
  return drawn(scale, [&](QPainter& painter) {
    QRectF bounds;
    double widest = 0;
    for (const CharacterPiece& piece : pieces) {
      bounds |= piece.path.boundingRect();
      widest = std::max(widest, bandWidth(piece));
    }
    const double reach = widest / 2 + 1;
    ShadowLayer::paint(
        painter, bounds.adjusted(-reach, -reach, reach, reach),
        [&](QPainter& layer) {
          for (const CharacterPiece& piece : pieces)
            layer.fillPath(
                StrokeOutlines::area(piece.path, bandWidth(piece), piece.fill.has_value()),
                Qt::white);
        },
        Palette::stickerShadow(), Palette::stickerShadowRadius, {0, Palette::stickerShadowY});
  });
}

QImage band(const std::vector<CharacterPiece>& pieces, double scale) {
  return drawn(scale,
               [&](QPainter& painter) { PiecePainter::stickerBorder(painter, pieces, 0, 0); });
}

TEST(PiecePainter, TheBandLeavesOutOnlyWhatChangesNoPixel) {
  for (const double scale : {64.0 / 140, 64.0 / 140 * 1.06, 0.3}) {
    const std::vector<CharacterPiece> pieces = bandPieces(scale, 1);
    // The first time every area is made and filled; from then on they are kept and the bump's
    // lies deep in the body's.
    const QImage first = band(pieces, scale);
    EXPECT_EQ(band(pieces, scale), first) << scale;
    EXPECT_EQ(first, wholeBand(pieces, scale)) << scale;
    // A bubble new to this frame, deep in the body, is left out without making its area.
    std::vector<CharacterPiece> swollen = pieces;
    swollen.back() = bandPieces(scale, 1.1).back();
    const QImage culled = band(swollen, scale);
    EXPECT_FALSE(StrokeOutlines::keptArea(swollen.back().path, 11, true)) << scale;
    EXPECT_EQ(culled, wholeBand(swollen, scale)) << scale;
  }
}

}  // namespace
