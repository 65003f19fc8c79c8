/*
 * Hands out shared colours by reference: three come from the palette, and the others are built on
 * first use and kept until the program ends, so references to them stay valid.
 */
#include "Style/Theme.h"

#include "Palette/Colour.h"
#include "Palette/Palette.h"

namespace Theme {

const QColor& ink() { return Palette::ink(); }
const QColor& accent() { return Palette::accent(); }
const QColor& attention() { return Palette::needYellow(); }

const QColor& paper() {
  static const QColor colour = Colour::srgb(0xFFFAF6);
  return colour;
}

const QColor& paperDeep() {
  static const QColor colour = Colour::srgb(0xFBEEF2);
  return colour;
}

const QColor& danger() {
  static const QColor colour = Colour::srgb(0xB3261E);
  return colour;
}

}  // namespace Theme

const QColor& secondaryForeground() {
  static const QColor colour = Colour::srgb(0x000000, 0.5);
  return colour;
}
