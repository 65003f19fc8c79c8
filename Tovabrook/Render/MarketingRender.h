#pragma once

#include <filesystem>

#include "L10n/AppTheme.h"

namespace Marketing {

// Writes the marketing set of the look into the folder, made with its parents: the hero and
// strip pictures, and in the dessert look also the menu and states pictures and the two looping
// animations, each named with the language of the texts. Status 0 after the last file; the
// first failure is printed as "marketing render failed: " and its description, with status 1,
// and the files written before it stay.
int render(const std::filesystem::path& folder, AppTheme theme);

}  // namespace Marketing
