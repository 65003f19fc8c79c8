#pragma once

#include <cstdint>

#include <QColor>

// The art's colours are 0xRRGGBB values; drawing takes them as sRGB with each byte over 255.
namespace Colour {

QColor srgb(std::uint32_t hex, double opacity = 1);

}  // namespace Colour
