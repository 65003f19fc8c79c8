/*
 * Defines the shelf colours, one accessor each, from a single macro.
 */
#include "Corvel/ShelfStyle.h"

#include "Palette/Colour.h"

namespace ShelfStyle {

// The colour is a local static, built on the first call, so the returned reference outlives the
// call.
#define SHELF_COLOUR(name, hex)                     \
  const QColor& name() {                            \
    static const QColor colour = Colour::srgb(hex); \
    return colour;                                  \
  }

SHELF_COLOUR(border, 0xB9A3AE)
SHELF_COLOUR(target, 0xD6407A)
SHELF_COLOUR(ring, 0xFF8FB8)
SHELF_COLOUR(caption, 0x4F4048)
SHELF_COLOUR(stripDark, 0x2B2128)
SHELF_COLOUR(outShelf, 0xFAF6F8)
SHELF_COLOUR(pastShelf, 0xF4EEF1)
SHELF_COLOUR(previewCaption, 0x5D4A54)

#undef SHELF_COLOUR

}  // namespace ShelfStyle
