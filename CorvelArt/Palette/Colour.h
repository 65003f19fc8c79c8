#pragma once

#include <cstdint>

#include <QColor>

// The art's colours are 0xRRGGBB values; drawing takes them as sRGB with each byte over 255.
namespace Colour {

QColor srgb(std::uint32_t hex, double opacity = 1);

// From one colour to another by `amount` (0 to 1), each sRGB channel and the alpha on its own.
QColor mixed(const QColor& from, const QColor& to, double amount);

// Blended towards its own luminance by `amount` (0 keeps it, 1 makes it grey), alpha unchanged.
// Linear in the channels, so it serves premultiplied colours as well.
QColor desaturated(const QColor& colour, double amount);

}  // namespace Colour
