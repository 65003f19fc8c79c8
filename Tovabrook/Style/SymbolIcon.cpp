/*
 * Asks for the symbol at ratios 1 and 2 and puts both pixmaps into one icon.
 */
#include "Style/SymbolIcon.h"

#include <QPixmap>

#include "Symbols/Symbols.h"

QIcon symbolIcon(const std::string& name, int side, const QColor& colour) {
  QIcon icon;
  for (const double ratio : {1.0, 2.0})
    icon.addPixmap(QPixmap::fromImage(Symbols::image(name, side, colour, ratio)));
  return icon;
}
