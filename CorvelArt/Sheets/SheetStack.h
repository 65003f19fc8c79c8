#pragma once

#include <vector>

#include "Sheets/SheetItem.h"

// Pieces one after another, across or down, aligned on the other axis, with a fixed spacing
// between neighbours. Room beyond their ideal length goes to the spacers among them, shared
// evenly.
namespace SheetStack {

// Left to right; the alignment's vertical part places each piece.
SheetItem horizontal(Qt::Alignment alignment, double spacing, std::vector<SheetItem> items);
// Top to bottom; the alignment's horizontal part places each piece.
SheetItem vertical(Qt::Alignment alignment, double spacing, std::vector<SheetItem> items);
// Takes the stack's room beyond its pieces, at least `minimumLength` along the stack.
SheetItem spacer(double minimumLength = 0);

}  // namespace SheetStack
