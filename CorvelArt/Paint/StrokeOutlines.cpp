#include "StrokeOutlines.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <QPainterPathStroker>


namespace StrokeOutlines {
namespace {

// Enough for every constant outline of the art at a few scales; paths that change every frame
// (a drip, a swelling bubble) would otherwise pile up, so a full cache starts afresh.
constexpr std::size_t capacity = 1024;

struct Key {
  QPainterPath path;
  double width;

  bool operator==(const Key& other) const {
    if (width != other.width) return false;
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
    for (int i = 0; i < key.path.elementCount(); ++i) {
      const QPainterPath::Element element = key.path.elementAt(i);
      mix(element.x);
      mix(element.y);
      mix(element.type);
    }
    return static_cast<std::size_t>(hash);
  }
};

struct Cache {
  std::mutex lock;
  std::unordered_map<Key, QPainterPath, KeyHash> outlines;
};

Cache& cache() {
  static Cache made;
  return made;
}

}  // namespace

QPainterPath outline(const QPainterPath& path, double width) {
  Key key{path, width};
  Cache& shared = cache();
  {
    const std::lock_guard held(shared.lock);
    const auto found = shared.outlines.find(key);
    if (found != shared.outlines.end()) return found->second;
  }
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  const QPainterPath made = stroker.createStroke(path);
  const std::lock_guard held(shared.lock);
  if (shared.outlines.size() >= capacity) shared.outlines.clear();
  shared.outlines.insert_or_assign(std::move(key), made);
  return made;
}

void stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  painter.fillPath(outline(path, width), colour);
}

}  // namespace StrokeOutlines
