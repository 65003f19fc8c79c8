#pragma once

#include <vector>

#include "Sheets/SheetItem.h"

// Pieces on top of one another, the first at the back, each aligned in the room of the largest.
namespace SheetLayers {

SheetItem stacked(Qt::Alignment alignment, std::vector<SheetItem> items);

}  // namespace SheetLayers
