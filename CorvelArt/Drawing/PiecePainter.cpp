#include "PiecePainter.h"

#include <algorithm>

#include <QRectF>

#include "Paint/ShadowLayer.h"
#include "Paint/StrokeOutlines.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"

namespace PiecePainter {
namespace {

// How much wider than each outline the white stroke is: the band reaches 4.5 beyond it.
constexpr double stickerBand = 2 * Palette::stickerOutline;

}  // namespace

void stickerBorder(QPainter& painter, std::span<const CharacterPiece> pieces, double outlineBoost,
                   double liftProgress) {
  QRectF bounds;
  double widest = 0;
  for (const CharacterPiece& piece : pieces) {
    bounds |= piece.path.boundingRect();
    widest = std::max(widest, piece.outlineWidth() + outlineBoost + stickerBand);
  }
  // Each piece's fill and white stroke as one kept area: the layer only takes their coverage.
  const auto band = [&](QPainter& layer) {
    for (const CharacterPiece& piece : pieces) {
      layer.fillPath(
          StrokeOutlines::area(piece.path, piece.outlineWidth() + outlineBoost + stickerBand,
                               piece.fill.has_value()),
          Qt::white);
    }
  };
  const double reach = widest / 2 + 1;
  ShadowLayer::paint(painter, bounds.adjusted(-reach, -reach, reach, reach), band,
                     Palette::stickerShadow(),
                     (0.6 * liftProgress + 1) * Palette::stickerShadowRadius,
                     {0, 5 * liftProgress + Palette::stickerShadowY});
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
    if (piece.fill) painter.fillPath(piece.path, colour(piece, *piece.fill));
    if (piece.line) {
      StrokeOutlines::strokeDense(painter, piece.path, colour(piece, *piece.line), piece.lineWidth);
    } else if (piece.ink) {
      StrokeOutlines::strokeDense(painter, piece.path, Palette::ink(), Palette::inkLineWidth);
    }
  }
}

}  // namespace PiecePainter
