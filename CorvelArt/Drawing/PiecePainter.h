#pragma once

#include <span>

#include <QPainter>

#include "Drawing/CharacterPiece.h"
#include "Paint/Surface.h"
#include "Palette/CharacterPalette.h"

// The passes a character's pieces are painted in, each in the painter's current context.
namespace PiecePainter {

// The white band under the pieces, as one layer casting the sticker shadow, but on an opaque
// surface. `liftProgress` is 0 at rest and 1 fully lifted: the shadow grows softer and falls
// further.
void stickerBorder(QPainter& painter, std::span<const CharacterPiece> pieces, double outlineBoost,
                   double liftProgress, Surface surface = Surface::blended);

// An ink outline `outlineBoost` wider than each filled or inked piece's own.
void inkUnderlay(QPainter& painter, std::span<const CharacterPiece> pieces, double outlineBoost);

// Fills, then the line or the ink, with the turning pieces in the palette's colours.
void pieces(QPainter& painter, std::span<const CharacterPiece> pieces,
            const CharacterPalette& palette);

}  // namespace PiecePainter
