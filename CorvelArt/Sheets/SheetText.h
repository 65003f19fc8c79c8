#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QFont>

#include "Sheets/SheetItem.h"
#include "Text/ArtFonts.h"

// One line of text, shown literally, as wide as its advance and as high as its font's line;
// without a colour of its own it takes the sheet's foreground.
namespace SheetText {

SheetItem line(std::string text, const QFont& font, std::optional<QColor> colour = std::nullopt);
// In the rounded face.
SheetItem rounded(std::string text, double size, ArtFonts::Weight weight,
                  std::optional<QColor> colour = std::nullopt);

}  // namespace SheetText
