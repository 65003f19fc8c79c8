/*
 * Looks up the wording for a direction; whatever is not horizontal gets the vertical one.
 */
#include "Strip/StripDirection.h"

std::string StripDirection::title(const Localizer& localizer) const {
  return localizer.lookup(value_ == horizontal ? "가로" : "세로");
}
