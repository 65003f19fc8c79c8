#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QPointF>
#include <QRectF>

#include "Corvel/MapBubble.h"
#include "Corvel/MapEvaluation.h"
#include "Corvel/MapFriend.h"
#include "Geometry/Point.h"
#include "Map/WalkState.h"

// What the map draws over its back art at one time, in drawing order: the still friends (under
// the front art), then their bubbles and bells, then each walker with its bubble, then the
// bubbles of the focused still friends on top.
struct MapLayers {
  struct PlacedFriend {
    MapFriend view;
    // The column's top left, at its box's.
    QPointF topLeft;

    QRectF box() const { return {topLeft, MapFriend::box}; }
  };
  struct PlacedBubble {
    std::string id;
    MapBubble bubble;
    // 3 points above the friend's box, over its character.
    QPointF bottomCentre;
  };
  struct Walker {
    PlacedFriend placed;
    std::optional<PlacedBubble> bubble;
  };

  // The box of a friend standing at a map point: 15 left of it and 4 above, so that its
  // character stands centred on x + 15.
  static QRectF boxAt(Point point);

  static constexpr double narrowBubble = 60;
  static constexpr double wideBubble = 160;

  std::vector<PlacedFriend> still;
  std::vector<PlacedBubble> stillBubbles;
  std::vector<QRectF> bells;
  std::vector<Walker> walkers;
  std::vector<PlacedBubble> focusedBubbles;

  // Walkers stand where their walks are at t.
  static MapLayers at(const MapEvaluation& evaluation, const WalkState& walk, double t);

  // The topmost friend whose box holds the map point.
  std::optional<std::string> friendAt(QPointF point) const;
  // Where the friend is drawn, when it is.
  const PlacedFriend* placed(const std::string& id) const;
  // Every bubble, in drawing order.
  std::vector<const PlacedBubble*> bubbles() const;
};
