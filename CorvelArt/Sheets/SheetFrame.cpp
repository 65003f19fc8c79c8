/*
 * Supplies the shared sheet frame and the gradient bands.
 */
#include "Sheets/SheetFrame.h"

#include "Palette/Palette.h"
#include "Sheets/SheetStack.h"

namespace SheetFrame {

QColor paper() { return {0xFD, 0xF3, 0xF6}; }

SheetFill desktopBand() {
  return SheetFill::horizontalGradient(
      {QColor(0x23, 0x31, 0x4F), QColor(0x6A, 0x7F, 0xA8), QColor(0xF0, 0xD9, 0xC8)});
}

SheetFill dockBand() {
  return SheetFill::horizontalGradient(
      {QColor(0xCF, 0xE0, 0xFF), QColor(0xF2, 0xDC, 0xFF), QColor(0xFF, 0xDB, 0xE7)});
}

SheetItem around(std::vector<SheetItem> content) {
  // The paper is laid on after the padding, so it covers the margin: content 400 wide gives a
  // sheet 456 wide.
  return SheetStack::vertical(Qt::AlignLeft, spacing, std::move(content))
      .foreground(Palette::ink())
      .padded(padding)
      .background(SheetFill::colour(paper()));
}

}  // namespace SheetFrame
