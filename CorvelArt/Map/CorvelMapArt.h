#pragma once

#include <optional>

#include <QPainter>
#include <QSizeF>

#include "Map/MapPainter.h"
#include "Scene/SceneKind.h"

// The map of the three buildings on their lawn, in one of its layers: the back one lies under
// the friends, the front one (furniture and signs) over them. Equal values paint the same
// picture, so a host may keep a layer until its value changes.
class CorvelMapArt {
 public:
  enum class Layer { all, back, front };

  // At least one row, the busy level within 0 ... 2. Without counts, each place counts its
  // occupied seats, and a place with none has no entry.
  CorvelMapArt(int rows, int busyLevel, MapPainter::Occupied occupied, bool reduceMotion,
               MapPainter::Titles titles, std::optional<MapPainter::Counts> counts, Layer layer,
               SceneKind scene);

  int rows() const { return rows_; }
  int busyLevel() const { return busyLevel_; }
  const MapPainter::Occupied& occupied() const { return occupied_; }
  bool reduceMotion() const { return reduceMotion_; }
  const MapPainter::Titles& titles() const { return titles_; }
  const MapPainter::Counts& counts() const { return counts_; }
  Layer layer() const { return layer_; }
  SceneKind scene() const { return scene_; }

  // 778 wide, the map's height for its rows.
  QSizeF size() const;
  // At the painter's origin, cut to the map's size.
  void paint(QPainter& painter) const;

  bool operator==(const CorvelMapArt&) const = default;

 private:
  int rows_;
  int busyLevel_;
  MapPainter::Occupied occupied_;
  bool reduceMotion_;
  MapPainter::Titles titles_;
  MapPainter::Counts counts_;
  Layer layer_;
  SceneKind scene_;
};
