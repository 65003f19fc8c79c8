/*
 * Answers by branching on plain(), except font(), which hands the theme itself to themeFont().
 * Nothing is cached, so the answers follow the theme field as it stands.
 */
#include "Corvel/WindowLook.h"

#include "L10n/L10n.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

std::string WindowLook::worded(std::string_view dessert, std::string_view serious) const {
  return plain() ? L10n::trc("serious", serious) : L10n::tr(dessert);
}

QColor WindowLook::ink() const {
  return plain() ? Colour::srgb(SeriousPalette::textHex) : Theme::ink();
}

QColor WindowLook::secondary() const {
  if (plain()) return Colour::srgb(SeriousPalette::secondaryHex);
  QColor faded = Theme::ink();
  // Fades a copy to three quarters opaque; ink() keeps its full strength.
  faded.setAlphaF(0.75F);
  return faded;
}

QColor WindowLook::danger() const {
  return plain() ? Colour::srgb(SeriousPalette::troubleHex) : Theme::danger();
}

QFont WindowLook::font(double size, ArtFonts::Weight weight) const {
  return themeFont(theme, size, weight);
}
