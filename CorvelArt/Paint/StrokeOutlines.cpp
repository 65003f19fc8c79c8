#include "Paint/StrokeOutlines.h"

#include <cstdint>
#include <utility>

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include "Paint/FlattenedCurves.h"
#include "Paint/KeptShapes.h"
#include "Paint/PathIdentity.h"

namespace StrokeOutlines {
namespace {

// Enough for every constant outline of the art at a few widths.
constexpr std::size_t capacity = 1024;

// From how many elements a path is dense enough for its kept area to pay.
constexpr int densePath = 32;

enum class Kind { outline, area, filledArea };

struct Key {
  QPainterPath path;
  double width;
  Kind kind;

  bool operator==(const Key& other) const {
    return width == other.width && kind == other.kind && PathIdentity::same(path, other.path);
  }
};

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    std::uint64_t hash = PathIdentity::basis;
    PathIdentity::mix(hash, key.width);
    PathIdentity::mix(hash, static_cast<double>(key.kind));
    PathIdentity::mix(hash, key.path);
    return static_cast<std::size_t>(hash);
  }
};

// With the lines the raster engine makes of their curves; shared, so that whoever holds a kept
// area can tell it by its address.
using Shape = std::shared_ptr<const FlattenedCurves>;

KeptShapes<Key, Shape, KeyHash>& kept() {
  static KeptShapes<Key, Shape, KeyHash> made(capacity);
  return made;
}

template <typename Make>
Shape keptShape(Key key, const Make& make) {
  return kept().get(std::move(key),
                    [&] { return std::make_shared<const FlattenedCurves>(make()); });
}

Shape keptOutline(const QPainterPath& path, double width) {
  return keptShape({path, width, Kind::outline}, [&] {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
  });
}

Key areaKey(const QPainterPath& path, double width, bool filled) {
  return {path, width, filled ? Kind::filledArea : Kind::area};
}

// `path` in straight lines, its curves flattened in a space `finer` times larger than its own.
QPainterPath flattened(const QPainterPath& path, double finer) {
  QPainterPath lines;
  lines.setFillRule(path.fillRule());
  const QTransform back = QTransform::fromScale(1 / finer, 1 / finer);
  for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(finer, finer)))
    lines.addPolygon(back.map(polygon));
  return lines;
}

}  // namespace

QPainterPath outline(const QPainterPath& path, double width) {
  return keptOutline(path, width)->path();
}

QPainterPath area(const QPainterPath& path, double width, bool filled) {
  return keptShape(areaKey(path, width, filled),
                   [&] {
                     // Path operations flatten curves to about half a unit; flattened first in a
                     // space eight times finer, the area keeps them to a sixteenth.
                     constexpr double finer = 8;
                     const QPainterPath stroke = flattened(outline(path, width), finer);
                     return filled ? stroke.united(flattened(path, finer)) : stroke.simplified();
                   })
      ->path();
}

std::shared_ptr<const QPainterPath> keptArea(const QPainterPath& path, double width, bool filled) {
  const Shape kept = ::StrokeOutlines::kept().find(areaKey(path, width, filled)).value_or(nullptr);
  return kept ? std::shared_ptr<const QPainterPath>(kept, &kept->path()) : nullptr;
}

void strokeDense(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  if (path.elementCount() > densePath)
    painter.fillPath(area(path, width, false), colour);
  else
    stroke(painter, path, colour, width);
}

void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  painter.fillPath(keptOutline(path, width)->lines(painter.deviceTransform()), colour);
}

}  // namespace StrokeOutlines
