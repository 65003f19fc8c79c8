/*
 * Builds QColor values from hex numbers and blends them channel by channel, keeping no state.
 */
#include "Palette/Colour.h"

namespace Colour {

QColor srgb(std::uint32_t hex, double opacity) {
  QColor colour(static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
                static_cast<int>(hex & 0xFF));
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

QColor mixed(const QColor& from, const QColor& to, double amount) {
  const auto channel = [amount](float a, float b) {
    // From 0.2 to 0.6 by 0.25 gives 0.3.
    return a + (b - a) * static_cast<float>(amount);
  };
  return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                          channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

QColor desaturated(const QColor& colour, double amount) {
  // The weights add up to 1, so a grey has its own value as luminance and stays put at any amount.
  // They are applied to the channels as stored, without undoing the sRGB curve.
  const double luminance =
      0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
  const auto channel = [&](float value) {
    return static_cast<float>(value + (luminance - value) * amount);
  };
  return QColor::fromRgbF(channel(colour.redF()), channel(colour.greenF()), channel(colour.blueF()),
                          colour.alphaF());
}

}  // namespace Colour
