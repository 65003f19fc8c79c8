/*
 * Picks fonts in two ways: themeFont() gets its design and weight from themeFace(), while
 * textStyleFont() ignores the theme and takes its size from pointSize().
 */
#include "Style/ThemeFont.h"

ThemeFace themeFace(AppTheme theme, ArtFonts::Weight weight) {
  if (theme == AppTheme::dessert) return {ArtFonts::Design::rounded, weight};
  return {ArtFonts::Design::standard,
          weight == ArtFonts::Weight::heavy ? ArtFonts::Weight::semibold : weight};
}

QFont themeFont(AppTheme theme, double size, ArtFonts::Weight weight) {
  const ThemeFace face = themeFace(theme, weight);
  return ArtFonts::font(face.design, face.weight, size);
}

double pointSize(TextStyle style) {
  switch (style) {
    case TextStyle::body:
      return 13;
    case TextStyle::callout:
      return 12;
    case TextStyle::caption:
      return 10;
  }
  // Reached only by a value outside the enumerators; a switch without a default lets compilers
  // warn about a style left out.
  return 13;
}

QFont textStyleFont(TextStyle style, ArtFonts::Weight weight) {
  return ArtFonts::font(ArtFonts::Design::standard, weight, pointSize(style));
}
