#pragma once

#include <functional>
#include <string_view>

#include <QFont>
#include <QSizeF>

// How wide and high a text stands on one line in a font, in logical pixels. Layout rules take one,
// so that their arithmetic can be tested without fonts.
using TextMeasure = std::function<QSizeF(std::string_view text, const QFont& font)>;

namespace TextMetrics {

// The font's own metrics: the advance of the whole text, and ascent plus descent.
QSizeF measured(std::string_view text, const QFont& font);

}  // namespace TextMetrics
