#pragma once

#include <QFont>

#include "L10n/AppTheme.h"
#include "Text/ArtFonts.h"

// The design and weight the theme draws a weight in: rounded in the dessert look; the default
// design in the plain look, where heavy is too loud and becomes semibold.
struct ThemeFace {
  ArtFonts::Design design;
  ArtFonts::Weight weight;
  bool operator==(const ThemeFace&) const = default;
};

ThemeFace themeFace(AppTheme theme, ArtFonts::Weight weight);

// The theme's own font; sizes are the fonts module's logical pixels.
QFont themeFont(AppTheme theme, double size, ArtFonts::Weight weight);

// The text styles the windows name, in the default design whatever the theme.
enum class TextStyle { body, callout, caption };

double pointSize(TextStyle style);
QFont textStyleFont(TextStyle style, ArtFonts::Weight weight = ArtFonts::Weight::regular);
