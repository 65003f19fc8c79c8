#pragma once

#include <string>

#include <QPainter>
#include <QPointF>

#include "Friends/Friend.h"
#include "Motion/ArtEnvironment.h"

// A friend on a shelf or in the overflow of the out shelf: its calm character in a 30-point
// square, faded, and greyed as well when it is a past friend.
struct ShelfFriend {
  static constexpr double side = 30;
  static constexpr double characterSize = 28;
  static constexpr double pastDesaturation = 0.7;

  Friend friendRecord;
  // The shelf's title word, which assistive technology says after the name.
  std::string shelf;
  bool past = false;

  double opacity() const { return past ? 0.75 : 0.6; }
  // "푸딩, 보내 준 친구".
  std::string label() const { return friendRecord.name + ", " + shelf; }

  void paint(QPainter& painter, QPointF topLeft, double artTime,
             const ArtEnvironment& environment) const;
};
