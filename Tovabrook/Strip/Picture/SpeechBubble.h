#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

#include "Paint/ShadowLayer.h"
#include "Paint/Surface.h"
#include "Text/TextMeasure.h"

// The dessert look's bubble over a waiting friend, and its hover chip: one line of text on a
// capsule, with a tail down to its anchor and a "+n" count on its top right corner. The tail,
// the count and the shadow reach beyond the bubble's frame. Hidden from accessibility.
struct SpeechBubble {
  std::string text;
  bool attention = false;
  int more = 0;
  // From the bubble's left edge to the tail's tip; no tail when none.
  std::optional<double> tailX;
  // The text centred in this width; none hugs the text.
  std::optional<double> width;

  // The tail's 12 × 9 frame: down to its tip at (6, 9), open at the top.
  static QPainterPath tailPath();

  static QFont font();
  static QFont countFont();
  // The text's rounded-up size plus 20 across and 10 down.
  static QSizeF size(std::string_view text, const TextMeasure& measure = TextMetrics::measured);

  // The count's capsule relative to the bubble's top left; empty below 1.
  QRectF countRect(const QSizeF& bubble, const TextMeasure& measure = TextMetrics::measured) const;
  // The bubble in a frame of its size whose top left is `topLeft`; with a kept layer, drawn
  // again from it while nothing has changed. On an opaque surface it casts no shadow.
  void paint(QPainter& painter, QPointF topLeft, ShadowLayer::Kept* kept = nullptr,
             Surface surface = Surface::blended) const;
  // Everything the bubble's look depends on, as one text.
  std::string key() const;
  // The bubble's own size: its width, or its text padded 9 on each side.
  QSizeF frameSize() const;
  // All that paint covers but the shadow.
  QRectF reach(QPointF topLeft) const;
};
