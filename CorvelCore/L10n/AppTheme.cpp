/*
 * Maps a stored value to a theme, dessert being the fallback, and looks up its title by Korean
 * key.
 */
#include "L10n/AppTheme.h"

AppTheme AppTheme::stored(const nlohmann::json& value) {
  return value.is_string() && value.get_ref<const std::string&>() == "serious" ? serious : dessert;
}

std::string AppTheme::title() const { return title(Localizer::current()); }

std::string AppTheme::title(const Localizer& localizer) const {
  return localizer.lookup(value_ == dessert ? "디저트" : "진지한");
}
