#pragma once

#include <string>

#include "L10n/Localizer.h"

// How busy the workshop looks, from the number of friends at work in it.
namespace Busy {

// 0 for up to 3 friends, 1 for 4 to 7, 2 for 8 or more.
int level(int working);

// The sign's word for a level; any level above 1 (or outside the scale) is the busiest.
std::string word(int level, const Localizer& localizer);

}  // namespace Busy
