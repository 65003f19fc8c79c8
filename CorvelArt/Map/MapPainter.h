#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "Map/CorvelPlace.h"
#include "Map/MapMotion.h"
#include "Map/Seat.h"
#include "Scene/SceneKind.h"

// Paints the map in map points (origin top left, y down) from the values of one paint; built
// afresh for each. Inside a building it paints in building-local points, the origin at the
// body's top left corner (x, 18). Every operation that clips, moves or scales does so between
// its own save and restore, so the caller's painter is as it was afterwards.
struct MapPainter {
  using Occupied = std::unordered_set<Seat>;
  using Counts = std::map<CorvelPlace, int>;
  using Titles = std::map<CorvelPlace, std::string>;
  using Operations = std::function<void(QPainter&)>;

  int rows = 1;
  // The workshop's busy level, 0 to 2.
  int busy = 0;
  Occupied occupied;
  Counts counts;
  Titles titles;
  bool reduceMotion = false;
  SceneKind scene = SceneKind::meadow;

  double height() const;
  // The seat area's height, below the band.
  double seatsHeight() const;
  // A body's height in building-local points.
  double bodyHeight() const;

  // Ground and buildings: the back layer, and the signs of the front one.
  void back(QPainter& painter) const;
  void grass(QPainter& painter) const;
  void road(QPainter& painter) const;
  void building(QPainter& painter, CorvelPlace place) const;
  void floorFill(QPainter& painter, CorvelPlace place) const;
  void awning(QPainter& painter, CorvelPlace place) const;
  void bridges(QPainter& painter) const;
  // Dots filling the rectangle a tile apart, cut at its edges.
  void sandDots(QPainter& painter, const QRectF& rect, const QSizeF& tile) const;
  void sign(QPainter& painter, CorvelPlace place) const;
  // The dot centres of the lawn's four patterns, by their table order.
  std::vector<QPointF> lawnDots(int pattern) const;
  // The dot centres of sand dots a tile apart in a rectangle.
  static std::vector<QPointF> sandDotCentres(const QRectF& rect, const QSizeF& tile);
  int plazaTileRows() const;
  // Runs the operations in the building's local points, cut to its rounded body.
  void insideBody(QPainter& painter, CorvelPlace place, const Operations& operations) const;

  // The bands along the buildings' tops, building-local.
  void bandBackground(QPainter& painter, std::uint32_t wall,
                      std::optional<std::uint32_t> floor) const;
  void workshopBand(QPainter& painter) const;
  void plazaBand(QPainter& painter) const;
  void dormBand(QPainter& painter) const;
  // The fountain's jet, `lift` points above its rest.
  void fountainSpout(QPainter& painter, double lift) const;

  // The effects: the overlay's moving ones at art time t, and the workshop's back-layer pieces.
  void effects(QPainter& painter, double t) const;
  void workshopMotion(QPainter& painter, double t) const;
  void workshopEffects(QPainter& painter) const;
  void floorHeat(QPainter& painter, double opacity) const;
  // The paper sheets shown at this busy level, those the building is tall enough for.
  std::vector<int> papers() const;
  void meter(QPainter& painter) const;
  void paperSheet(QPainter& painter, const MapMotion::Sheet& sheet) const;
  // A workshop lamp's lit shade.
  void litShade(QPainter& painter, double x) const;

  // The furniture: the front layer's pieces at every seat, the back layer's pillows and floors.
  std::vector<std::pair<Seat, QPointF>> seats(CorvelPlace place) const;
  void furniture(QPainter& painter) const;
  void pillows(QPainter& painter) const;
  void desk(QPainter& painter, QPointF origin, bool on) const;
  void stall(QPainter& painter, QPointF origin) const;
  void bed(QPainter& painter, QPointF origin, bool on) const;
  void plazaFloor(QPainter& painter) const;
  void dormFloor(QPainter& painter) const;
};
