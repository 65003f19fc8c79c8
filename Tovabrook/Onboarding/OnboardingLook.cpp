/*
 * Picks a colour for each role, and for a box's ground and border, by theme: dessert draws on
 * Theme, any other theme on SeriousPalette's hex values. Some dessert colours are the ink made
 * translucent by withAlpha(), so what lies behind them shows through.
 */
#include "Onboarding/OnboardingLook.h"

#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/Theme.h"

namespace OnboardingLook {
namespace {

QColor withAlpha(QColor colour, double alpha) {
  colour.setAlphaF(static_cast<float>(alpha));
  return colour;
}

}  // namespace

QColor colour(Role role, AppTheme theme) {
  const bool dessert = theme == AppTheme::dessert;
  switch (role) {
    case Role::ink:
      return dessert ? Theme::ink() : Colour::srgb(SeriousPalette::textHex);
    case Role::secondary:
      return dessert ? withAlpha(Theme::ink(), 0.75) : Colour::srgb(SeriousPalette::secondaryHex);
    case Role::warning:
      return dessert ? Theme::danger() : Colour::srgb(SeriousPalette::troubleHex);
    case Role::accent:
      return dessert ? Theme::accent() : Colour::srgb(SeriousPalette::linkHex);
    // With no default label, a compiler that checks enum switches can point out a role without a
    // case.
    case Role::quiet:
      break;
  }
  return secondaryForeground();
}

QColor boxFill(AppTheme theme) {
  return theme == AppTheme::dessert ? Theme::paper() : Colour::srgb(SeriousPalette::selectedRowHex);
}

QColor boxBorder(AppTheme theme) {
  return theme == AppTheme::dessert ? withAlpha(Theme::ink(), 0.5)
                                    : Colour::srgb(SeriousPalette::borderHex);
}

}  // namespace OnboardingLook
