/*
 * Paints the map through a MapPainter put together anew for each call. The constructor brings rows
 * and busy level into range first, so size and paint can rely on them.
 */
#include "Map/CorvelMapArt.h"

#include <algorithm>
#include <utility>

#include "Map/CorvelMap.h"

namespace {

MapPainter::Counts occupiedPerPlace(const MapPainter::Occupied& occupied) {
  MapPainter::Counts counts;
  for (const Seat& seat : occupied) ++counts[seat.place];
  return counts;
}

}  // namespace

// The counts are taken from the member occupied_, since the parameter has been moved from by then;
// occupied_ must therefore stay declared before counts_.
CorvelMapArt::CorvelMapArt(int rows, int busyLevel, MapPainter::Occupied occupied,
                           bool reduceMotion, MapPainter::Titles titles,
                           std::optional<MapPainter::Counts> counts, Layer layer, SceneKind scene)
    : rows_(std::max(rows, 1)),
      busyLevel_(std::clamp(busyLevel, 0, 2)),
      occupied_(std::move(occupied)),
      reduceMotion_(reduceMotion),
      titles_(std::move(titles)),
      counts_(counts ? std::move(*counts) : occupiedPerPlace(occupied_)),
      layer_(layer),
      scene_(scene) {}

QSizeF CorvelMapArt::size() const { return {CorvelMap::width, CorvelMap::height(rows_)}; }

void CorvelMapArt::paint(QPainter& painter) const {
  const MapPainter map{rows_, busyLevel_, occupied_, counts_, titles_, reduceMotion_, scene_};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Intersecting keeps whatever clip the host has already set.
  painter.setClipRect(QRectF(QPointF(0, 0), size()), Qt::IntersectClip);
  // Two separate tests, so that `all` passes both and paints back before front.
  if (layer_ != Layer::front) map.back(painter);
  if (layer_ != Layer::back) {
    map.furniture(painter);
    for (const CorvelPlace place : CorvelPlace::allCases()) map.sign(painter, place);
  }
  painter.restore();
}
