#include "StrokeOutlines.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

namespace StrokeOutlines {
namespace {

// Enough for every constant outline of the art at a few widths. Paths that change every frame (a
// drip, a swelling bubble) would pile up, so a full cache keeps only what was used again since it
// last filled: the constant outlines, asked for every frame, stay.
constexpr std::size_t capacity = 1024;

// From how many elements a path is dense enough for its kept area to pay.
constexpr int densePath = 32;

enum class Kind { outline, area, filledArea };

struct Key {
  QPainterPath path;
  double width;
  Kind kind;

  bool operator==(const Key& other) const {
    if (width != other.width || kind != other.kind) return false;
    if (path.elementCount() != other.path.elementCount()) return false;
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element a = path.elementAt(i);
      const QPainterPath::Element b = other.path.elementAt(i);
      if (a.type != b.type || a.x != b.x || a.y != b.y) return false;
    }
    return true;
  }
};

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](double value) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &value, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    };
    mix(key.width);
    mix(static_cast<double>(key.kind));
    for (int i = 0; i < key.path.elementCount(); ++i) {
      const QPainterPath::Element element = key.path.elementAt(i);
      mix(element.x);
      mix(element.y);
      mix(element.type);
    }
    return static_cast<std::size_t>(hash);
  }
};

struct Kept {
  QPainterPath shape;
  // Asked for again since the cache last filled.
  bool used = false;
};

struct Cache {
  std::mutex lock;
  std::unordered_map<Key, Kept, KeyHash> shapes;
};

Cache& cache() {
  static Cache made;
  return made;
}

// The kept shape for `key`, made by `make` outside the lock when there is none; the last store
// wins.
template <typename Make>
QPainterPath kept(Key key, const Make& make) {
  Cache& shared = cache();
  {
    const std::lock_guard held(shared.lock);
    const auto found = shared.shapes.find(key);
    if (found != shared.shapes.end()) {
      found->second.used = true;
      return found->second.shape;
    }
  }
  const QPainterPath made = make();
  const std::lock_guard held(shared.lock);
  if (shared.shapes.size() >= capacity) {
    std::erase_if(shared.shapes, [](const auto& entry) { return !entry.second.used; });
    for (auto& entry : shared.shapes) entry.second.used = false;
  }
  shared.shapes.insert_or_assign(std::move(key), Kept{made});
  return made;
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
  return kept({path, width, Kind::outline}, [&] {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
  });
}

QPainterPath area(const QPainterPath& path, double width, bool filled) {
  return kept({path, width, filled ? Kind::filledArea : Kind::area}, [&] {
    // Path operations flatten curves to about half a unit; flattened first in a space eight
    // times finer, the area keeps them to a sixteenth.
    constexpr double finer = 8;
    const QPainterPath stroke = flattened(outline(path, width), finer);
    return filled ? stroke.united(flattened(path, finer)) : stroke.simplified();
  });
}

void strokeDense(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  if (path.elementCount() > densePath)
    painter.fillPath(area(path, width, false), colour);
  else
    stroke(painter, path, colour, width);
}

void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  painter.fillPath(outline(path, width), colour);
}

}  // namespace StrokeOutlines
