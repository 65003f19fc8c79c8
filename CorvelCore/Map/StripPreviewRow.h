#pragma once

#include <cstdint>
#include <string>

#include "L10n/Localizer.h"

// The row under the Corvel map's shelves that shows the strip's friends.
namespace StripPreviewRow {

// How many friends the strip shows, and how many the waiting-only mode keeps off it.
std::string caption(std::int64_t shown, std::int64_t hidden, const Localizer& localizer);

}  // namespace StripPreviewRow
