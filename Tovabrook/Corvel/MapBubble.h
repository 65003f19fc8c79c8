#pragma once

#include <optional>
#include <string>

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "Friends/Friend.h"
#include "L10n/Localizer.h"
#include "Map/CorvelPlace.h"

// The speech bubble over a friend on the map: one line of plain text on white, cut at its end to
// stay within `maxWidth`.
struct MapBubble {
  std::string message;
  double maxWidth = 0;

  // What the bubble says: where a walking friend is going; nothing for a friend seated in the
  // dorm; else its detail, else its state's dessert label.
  static std::optional<std::string> text(const Friend& friendRecord, CorvelPlace place,
                                         bool walking,
                                         const Localizer& localizer = Localizer::current());

  static QFont font();
  // The message as the line shows it, cut with an ellipsis where it is too long.
  std::string shownText() const;
  // The line's width and padding, at most `maxWidth`, by the line's height and padding.
  QRectF rect(QPointF bottomCentre) const;
  void paint(QPainter& painter, QPointF bottomCentre) const;
};
