/*
 * Turns a list of colours into a brush fitted to the given rectangle.
 */
#include "Sheets/SheetFill.h"

#include <QLinearGradient>

QBrush SheetFill::brush(const QRectF& rect) const {
  if (colours.empty()) return Qt::NoBrush;
  // Returning here also keeps `last` above zero for the division below.
  if (colours.size() == 1) return colours.front();
  QLinearGradient gradient(rect.left(), rect.center().y(), rect.right(), rect.center().y());
  const double last = static_cast<double>(colours.size() - 1);
  for (std::size_t i = 0; i < colours.size(); ++i)
    gradient.setColorAt(static_cast<double>(i) / last, colours[i]);
  return gradient;
}
