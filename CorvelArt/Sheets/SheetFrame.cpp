#include "Sheets/SheetFrame.h"

#include "Palette/Palette.h"
#include "Sheets/SheetStack.h"

namespace SheetFrame {

QColor paper() { return {0xFD, 0xF3, 0xF6}; }

SheetItem around(std::vector<SheetItem> content) {
  return SheetStack::vertical(Qt::AlignLeft, spacing, std::move(content))
      .foreground(Palette::ink())
      .padded(padding)
      .background(SheetFill::colour(paper()));
}

}  // namespace SheetFrame
