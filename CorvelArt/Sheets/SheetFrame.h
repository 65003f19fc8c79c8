#pragma once

#include <vector>

#include "Sheets/SheetItem.h"

// The frame every developer sheet shares: its content down the leading edge 18 apart, in ink,
// padded 28 on the sheet's pale pink.
namespace SheetFrame {

inline constexpr double spacing = 18;
inline constexpr double padding = 28;
QColor paper();
// The band behind characters at the strip's size: night blue into evening sand.
SheetFill desktopBand();
// The band behind the small characters of the Dock: pale blue, lilac, pink.
SheetFill dockBand();

SheetItem around(std::vector<SheetItem> content);

}  // namespace SheetFrame
