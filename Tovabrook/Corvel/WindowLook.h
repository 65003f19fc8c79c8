#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QFont>

#include "L10n/AppTheme.h"
#include "Text/ArtFonts.h"

// How the Corvel window's sheets and the past-friends window read and look in one theme: the
// dessert look's words and shared colours, or the plain look's own words and fixed colours.
struct WindowLook {
  AppTheme theme;

  bool plain() const { return theme == AppTheme::serious; }
  // The dessert look's text, or the plain look's own wording under "serious".
  std::string worded(std::string_view dessert, std::string_view serious) const;
  QColor ink() const;
  QColor secondary() const;
  QColor danger() const;
  QFont font(double size, ArtFonts::Weight weight) const;
};
