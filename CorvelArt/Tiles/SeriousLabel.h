#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "L10n/Localizer.h"
#include "State/CorvelState.h"
#include "Text/TextMeasure.h"

// The plain look's small dark pill: the state's dot and one line of white text, with a count of
// further items on its top right corner when there are any. The count overhangs the pill and
// never enlarges it.
struct SeriousLabel {
  std::string text;
  CorvelState state;
  std::int64_t more = 0;

  // The pill without its count: the text's width rounded up plus 30 (the dot, its spacing and
  // the padding), its height rounded up plus 8.
  static QSizeF size(std::string_view text, const TextMeasure& measure = TextMetrics::measured);
  QSizeF size(const TextMeasure& measure = TextMetrics::measured) const {
    return size(text, measure);
  }

  // The count's text, "+3"; empty below 1.
  std::string countText(const Localizer& localizer) const;
  // The count's capsule relative to the pill's top left, 6 right of and 6 above the corner; empty
  // below 1.
  QRectF countRect(const Localizer& localizer,
                   const TextMeasure& measure = TextMetrics::measured) const;

  void paint(QPainter& painter, QPointF topLeft,
             const Localizer& localizer = Localizer::current()) const;

  // The text, and ", +3" with a count.
  std::string accessibilityLabel() const;
};
