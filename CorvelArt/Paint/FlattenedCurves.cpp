#include "Paint/FlattenedCurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "Paint/KeptShapes.h"
#include "Paint/PathIdentity.h"

namespace {

// Enough for every constant fill of the art.
constexpr std::size_t capacity = 1024;
// Flattenings kept per path: a breathing body's scale crosses a few ranges.
constexpr std::size_t flatteningsPerPath = 8;
// How near a threshold may come to one that halves a curve otherwise before the kept lines are
// no longer trusted: far more than the rounding of the engine's products.
constexpr double margin = 1e-9;

// The raster engine's scale of a transform, for its flatness threshold.
double engineScale(const QTransform& transform) {
  const QTransform::TransformationType type = transform.type();
  if (type <= QTransform::TxTranslate) return 1;
  if (type == QTransform::TxScale)
    return std::max(std::abs(transform.m11()), std::abs(transform.m22()));
  // Rotated then scaled, compare columns; scaled then rotated, rows.
  const double xColumn = transform.m11() * transform.m11() + transform.m21() * transform.m21();
  const double yColumn = transform.m12() * transform.m12() + transform.m22() * transform.m22();
  const double xRow = transform.m11() * transform.m11() + transform.m12() * transform.m12();
  const double yRow = transform.m21() * transform.m21() + transform.m22() * transform.m22();
  if (std::abs(xColumn - yColumn) > std::abs(xRow - yRow))
    return std::sqrt(std::max(xColumn, yColumn));
  return std::sqrt(std::max(xRow, yRow));
}

struct Cubic {
  QPointF p1, p2, p3, p4;
};

// Halves a cubic as the engine does, the first half into `first`; the sums of two points come out
// the same in either order, so only the pairings matter.
void halve(const Cubic& whole, Cubic& first, Cubic& second) {
  const QPointF c = (whole.p2 + whole.p3) * 0.5;
  first.p1 = whole.p1;
  first.p2 = (whole.p1 + whole.p2) * 0.5;
  second.p4 = whole.p4;
  second.p3 = (whole.p3 + whole.p4) * 0.5;
  first.p3 = (first.p2 + c) * 0.5;
  second.p2 = (second.p3 + c) * 0.5;
  first.p4 = second.p1 = (first.p3 + second.p2) * 0.5;
}

// Appends the cubic's lines, halving each part until it is flat within the threshold or nine
// halvings deep, and narrows (above, upTo) to the thresholds that would decide every part alike.
void flattenCubic(const Cubic& cubic, double threshold, QPainterPath& lines, double& above,
                  double& upTo) {
  std::array<Cubic, 10> stack;
  std::array<int, 10> levels{};
  stack[0] = cubic;
  levels[0] = 9;
  int top = 0;
  while (top >= 0) {
    Cubic& b = stack[static_cast<std::size_t>(top)];
    const double y4y1 = b.p4.y() - b.p1.y();
    const double x4x1 = b.p4.x() - b.p1.x();
    double l = std::abs(x4x1) + std::abs(y4y1);
    double d = 0;
    if (l > 1.) {
      d = std::abs(x4x1 * (b.p1.y() - b.p2.y()) - y4y1 * (b.p1.x() - b.p2.x())) +
          std::abs(x4x1 * (b.p1.y() - b.p3.y()) - y4y1 * (b.p1.x() - b.p3.x()));
    } else {
      d = std::abs(b.p1.x() - b.p2.x()) + std::abs(b.p1.y() - b.p2.y()) +
          std::abs(b.p1.x() - b.p3.x()) + std::abs(b.p1.y() - b.p3.y());
      l = 1.;
    }
    const bool flat = d < threshold * l;
    if (flat) above = std::max(above, d / l);
    if (flat || levels[static_cast<std::size_t>(top)] == 0) {
      lines.lineTo(b.p4);
      --top;
    } else {
      upTo = std::min(upTo, d / l);
      const Cubic whole = b;
      halve(whole, stack[static_cast<std::size_t>(top) + 1], b);
      levels[static_cast<std::size_t>(top) + 1] = --levels[static_cast<std::size_t>(top)];
      ++top;
    }
  }
}

struct Key {
  QPainterPath path;

  bool operator==(const Key& other) const { return PathIdentity::same(path, other.path); }
};

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    std::uint64_t hash = PathIdentity::basis;
    PathIdentity::mix(hash, key.path);
    return static_cast<std::size_t>(hash);
  }
};

}  // namespace

FlattenedCurves::FlattenedCurves(QPainterPath path) : path_(std::move(path)) {
  for (int i = 0; i < path_.elementCount() && !curved_; ++i)
    curved_ = path_.elementAt(i).type == QPainterPath::CurveToElement;
}

QPainterPath FlattenedCurves::lines(const QTransform& toDevice) const {
  if (!curved_) return path_;
  const double t = threshold(toDevice);
  const auto holds = [t](const Flattening& kept) {
    return t > kept.above * (1 + margin) && t < kept.upTo * (1 - margin);
  };
  {
    const std::lock_guard held(lock_);
    const auto found = std::ranges::find_if(kept_, holds);
    if (found != kept_.end()) return found->lines;
  }
  Flattening made = flatten(path_, t);
  // Too near a boundary to tell which side the engine takes: the engine decides.
  if (!holds(made)) return path_;
  const std::lock_guard held(lock_);
  if (kept_.size() >= flatteningsPerPath) kept_.pop_back();
  kept_.insert(kept_.begin(), made);
  return made.lines;
}

double FlattenedCurves::threshold(const QTransform& toDevice) {
  const double scale = engineScale(toDevice);
  return scale == 0 ? 0.25 : 0.25 / scale;
}

FlattenedCurves::Flattening FlattenedCurves::flatten(const QPainterPath& path, double threshold) {
  Flattening made{{}, 0, std::numeric_limits<double>::infinity()};
  made.lines.setFillRule(path.fillRule());
  QPointF last;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        made.lines.moveTo(element);
        last = element;
        break;
      case QPainterPath::LineToElement:
        made.lines.lineTo(element);
        last = element;
        break;
      case QPainterPath::CurveToElement: {
        const QPointF end = path.elementAt(i + 2);
        flattenCubic({last, element, path.elementAt(i + 1), end}, threshold, made.lines, made.above,
                     made.upTo);
        last = end;
        i += 2;
        break;
      }
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
  return made;
}

void FlattenedCurves::fill(QPainter& painter, const QPainterPath& path, const QColor& colour) {
  static KeptShapes<Key, std::shared_ptr<const FlattenedCurves>, KeyHash> kept(capacity);
  const std::shared_ptr<const FlattenedCurves> curves =
      kept.get(Key{path}, [&] { return std::make_shared<const FlattenedCurves>(path); });
  painter.fillPath(curves->lines(painter.deviceTransform()), colour);
}
