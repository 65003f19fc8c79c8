#pragma once

#include <optional>
#include <string>

#include <QColor>

#include "Sheets/SheetItem.h"

// A symbol of the project's table as the made-up desktop shows one beside its texts: a square
// about as high as a line of that font size, in the given colour or the sheet's foreground.
namespace MockSymbol {

SheetItem item(std::string name, double fontSize, std::optional<QColor> colour = std::nullopt);

}  // namespace MockSymbol
