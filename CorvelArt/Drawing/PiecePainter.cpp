#include "Drawing/PiecePainter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QRectF>

#include "Paint/CoveredAreas.h"
#include "Paint/FlattenedCurves.h"
#include "Paint/ShadowLayer.h"
#include "Paint/StrokeOutlines.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"

namespace PiecePainter {
namespace {

// How much wider than each outline the white stroke is: the band reaches 4.5 beyond it.
constexpr double stickerBand = 2 * Palette::stickerOutline;

double bandWidth(const CharacterPiece& piece, double outlineBoost) {
  return piece.outlineWidth() + outlineBoost + stickerBand;
}

}  // namespace

void stickerBorder(QPainter& painter, std::span<const CharacterPiece> pieces, double outlineBoost,
                   double liftProgress, Surface surface) {
  QRectF bounds;
  double widest = 0;
  for (const CharacterPiece& piece : pieces) {
    bounds |= piece.path.boundingRect();
    widest = std::max(widest, bandWidth(piece, outlineBoost));
  }
  // The areas kept from earlier frames are filled as their plan says; the others, such as a
  // swelling bubble, are made afresh, unless they lie deep inside a kept one.
  CoveredAreas::KeptAreas kept;
  CoveredAreas::KeptAreas keptAreas;
  for (const CharacterPiece& piece : pieces) {
    kept.push_back(StrokeOutlines::keptArea(piece.path, bandWidth(piece, outlineBoost),
                                            piece.fill.has_value()));
    if (kept.back()) keptAreas.push_back(kept.back());
  }
  const std::shared_ptr<const CoveredAreas::Plan> plan = CoveredAreas::plan(keptAreas);
  // Each piece's fill and white stroke as one kept area: the layer only takes their coverage.
  const auto band = [&](QPainter& layer) {
    const double untouched = CoveredAreas::untouchedDepth(layer.deviceTransform());
    std::size_t done = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const CharacterPiece& piece = pieces[i];
      const std::span<const CoveredAreas::Container> earlier(plan->containers.data(), done);
      if (kept[i]) {
        const QPainterPath& fill = plan->areas[done++].fill(untouched);
        if (!fill.isEmpty()) layer.fillPath(fill, Qt::white);
        continue;
      }
      const double width = bandWidth(piece, outlineBoost);
      // Round the path's control points, which hold its curves, by half the width and a little
      // for the stroke's and the area's approximations.
      const double reach = width / 2 + 0.5;
      const QRectF around = piece.path.controlPointRect().adjusted(-reach, -reach, reach, reach);
      if (CoveredAreas::liesInside(around, earlier, untouched)) continue;
      layer.fillPath(StrokeOutlines::area(piece.path, width, piece.fill.has_value()), Qt::white);
    }
  };
  const double reach = widest / 2 + 1;
  const QRectF layerBounds = bounds.adjusted(-reach, -reach, reach, reach);
  const double radius = (0.6 * liftProgress + 1) * Palette::stickerShadowRadius;
  const QPointF offset(0, 5 * liftProgress + Palette::stickerShadowY);
  // With every area kept, the plan stands for all that the band draws, and a band that comes
  // again, such as a blanket that lies still, is drawn as it was rendered.
  if (keptAreas.size() == pieces.size())
    ShadowLayer::paintShared(painter, plan, layerBounds, band, Palette::stickerShadow(), radius,
                             offset, surface);
  else
    ShadowLayer::paint(painter, layerBounds, band, Palette::stickerShadow(), radius, offset,
                       surface);
}

void inkUnderlay(QPainter& painter, std::span<const CharacterPiece> pieces, double outlineBoost) {
  if (outlineBoost <= 0) return;
  for (const CharacterPiece& piece : pieces) {
    if (!piece.fill && !piece.ink) continue;
    StrokeOutlines::stroke(painter, piece.path, Palette::ink(),
                           piece.outlineWidth() + outlineBoost);
  }
}

void pieces(QPainter& painter, std::span<const CharacterPiece> pieces,
            const CharacterPalette& palette) {
  const auto colour = [&](const CharacterPiece& piece, std::uint32_t hex) {
    return Colour::srgb(piece.rotates ? palette.body(hex) : hex);
  };
  for (const CharacterPiece& piece : pieces) {
    if (piece.fill) FlattenedCurves::fill(painter, piece.path, colour(piece, *piece.fill));
    if (piece.line) {
      StrokeOutlines::strokeDense(painter, piece.path, colour(piece, *piece.line), piece.lineWidth);
    } else if (piece.ink) {
      StrokeOutlines::strokeDense(painter, piece.path, Palette::ink(), Palette::inkLineWidth);
    }
  }
}

}  // namespace PiecePainter
