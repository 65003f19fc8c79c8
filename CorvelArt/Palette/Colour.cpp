#include "Colour.h"

namespace Colour {

QColor srgb(std::uint32_t hex, double opacity) {
  QColor colour(static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
                static_cast<int>(hex & 0xFF));
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

}  // namespace Colour
