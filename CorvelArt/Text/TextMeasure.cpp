/*
 * Measures from the font's metrics alone, so the height is the same for every text, even an empty
 * one.
 */
#include "Text/TextMeasure.h"

#include <QFontMetricsF>
#include <QString>

namespace TextMetrics {

QSizeF measured(std::string_view text, const QFont& font) {
  const QFontMetricsF metrics(font);
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return {metrics.horizontalAdvance(shown), metrics.height()};
}

}  // namespace TextMetrics
