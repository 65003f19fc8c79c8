#pragma once

#include <string>

#include "L10n/AppTheme.h"

// The titles of the app's windows in each look, localized; the plain look's own wording is
// looked up in the "serious" context.
namespace WindowTitles {

std::string corvel(AppTheme theme);
std::string pastFriends(AppTheme theme);
std::string settings();
std::string welcome();

}  // namespace WindowTitles
