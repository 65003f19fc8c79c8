/*
 * Finds which parts of an area can be left out of a fill because earlier areas already cover them.
 * `plan` walks the areas in order, measuring each against the containers of those before it;
 * `partsOf` splits an area into outlines with their holes, and `depthInside` measures each part.
 * `Layered` stores the reduced paths by depth, and a painter picks one with `fill`, given the
 * depth `untouchedDepth` finds for its transform. Doubtful geometry gets depth 0, so it is filled
 * rather than left out.
 */
#include "Paint/CoveredAreas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "Paint/KeptShapes.h"

namespace CoveredAreas {
namespace {

// Enough for every dessert's band with and without its blanket, carried and not.
constexpr std::size_t capacity = 256;

double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

// True only when each segment's ends lie strictly on opposite sides of the other's line. Touching
// and collinear segments give false, and the end distances in `distanceBetween` catch those.
bool crossesProperly(const QLineF& e, const QLineF& f) {
  const QPointF r = e.p2() - e.p1();
  const QPointF s = f.p2() - f.p1();
  const double a = cross(r, f.p1() - e.p1());
  const double b = cross(r, f.p2() - e.p1());
  const double c = cross(s, e.p1() - f.p1());
  const double d = cross(s, e.p2() - f.p1());
  return ((a > 0 && b < 0) || (a < 0 && b > 0)) && ((c > 0 && d < 0) || (c < 0 && d > 0));
}

double distanceToSegment(QPointF p, const QLineF& e) {
  const QPointF along = e.p2() - e.p1();
  const double length = QPointF::dotProduct(along, along);
  // `length` is the squared length, which makes t a fraction of the edge; clamping keeps the
  // nearest point on it, and an edge of no length counts as its first point.
  const double t =
      length > 0 ? std::clamp(QPointF::dotProduct(p - e.p1(), along) / length, 0.0, 1.0) : 0;
  const QPointF nearest = e.p1() + t * along;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// 0 where they touch or cross.
double distanceBetween(const QLineF& e, const QLineF& f) {
  // Segments that do not cross are nearest at an end of one of them, so four end distances are
  // enough.
  if (crossesProperly(e, f)) return 0;
  return std::min({distanceToSegment(e.p1(), f), distanceToSegment(e.p2(), f),
                   distanceToSegment(f.p1(), e), distanceToSegment(f.p2(), e)});
}

// How far apart two segments' bounding boxes are along the axis they are furthest apart on: no
// more than the segments' own distance.
double boxGap(const QLineF& e, const QLineF& f) {
  // Spans 0 to 2 and 5 to 9 give 3; overlapping spans give negative differences, which the 0
  // replaces.
  const auto gap = [](double a1, double a2, double b1, double b2) {
    return std::max(
        {std::min(b1, b2) - std::max(a1, a2), std::min(a1, a2) - std::max(b1, b2), 0.0});
  };
  return std::max(gap(e.x1(), e.x2(), f.x1(), f.x2()), gap(e.y1(), e.y2(), f.y1(), f.y2()));
}

// The outline's edges, closed.
std::vector<QLineF> edgesOf(const QPolygonF& outline) {
  std::vector<QLineF> edges;
  for (qsizetype i = 0; i + 1 < outline.size(); ++i) edges.emplace_back(outline[i], outline[i + 1]);
  if (outline.size() > 1 && outline.first() != outline.last())
    edges.emplace_back(outline.last(), outline.first());
  return edges;
}

struct AreasHash {
  // Mixes in the addresses in order, since the vectors' equality depends on order too.
  std::size_t operator()(const KeptAreas& areas) const {
    std::size_t hash = areas.size();
    for (const auto& area : areas)
      hash = hash * 1099511628211ull ^ std::hash<const QPainterPath*>{}(area.get());
    return hash;
  }
};

}  // namespace

Container::Container(const QPainterPath& shape) : area(shape), bounds(shape.boundingRect()) {
  for (const QPolygonF& outline : shape.toSubpathPolygons()) {
    if (outline.isEmpty()) continue;
    // One point can stand for its whole outline in `depthInside`, because an outline that crosses
    // the part's edge brings the distance to 0 anyway.
    starts.push_back(outline.first());
    const std::vector<QLineF> own = edgesOf(outline);
    edges.insert(edges.end(), own.begin(), own.end());
  }
}

std::vector<Part> partsOf(const QPainterPath& area) {
  const QList<QPolygonF> outlines = area.toSubpathPolygons();
  // Testing one point is enough as long as the area's outlines do not cross. Outlines of fewer
  // than three points surround nothing.
  const auto surrounds = [&](qsizetype outer, qsizetype inner) {
    return outer != inner && outlines[outer].size() > 2 && outlines[inner].size() > 2 &&
           outlines[outer].containsPoint(outlines[inner].first(), Qt::OddEvenFill);
  };
  // An even level is an outer outline and an odd one a hole: a ring with an island in it has
  // levels 0, 1 and 2, which makes two parts.
  std::vector<int> level(static_cast<std::size_t>(outlines.size()), 0);
  for (qsizetype i = 0; i < outlines.size(); ++i)
    for (qsizetype j = 0; j < outlines.size(); ++j)
      level[static_cast<std::size_t>(i)] += surrounds(j, i);
  std::vector<Part> parts;
  std::vector<std::size_t> partOf(static_cast<std::size_t>(outlines.size()));
  // All outer outlines are placed first, because a hole may come before its outline in the path
  // and needs `partOf` filled in.
  for (qsizetype i = 0; i < outlines.size(); ++i) {
    if (level[static_cast<std::size_t>(i)] % 2 != 0) continue;
    partOf[static_cast<std::size_t>(i)] = parts.size();
    parts.push_back({outlines[i], {}, outlines[i].size() > 2});
  }
  for (qsizetype i = 0; i < outlines.size(); ++i) {
    const int own = level[static_cast<std::size_t>(i)];
    if (own % 2 == 0) continue;
    std::vector<qsizetype> outers;
    for (qsizetype j = 0; j < outlines.size(); ++j)
      if (level[static_cast<std::size_t>(j)] == own - 1 && surrounds(j, i)) outers.push_back(j);
    // A hole without exactly one owner becomes a part that is not clear: it is still filled, but
    // its depth is 0, so it is never left out.
    if (outers.size() == 1)
      parts[partOf[static_cast<std::size_t>(outers.front())]].holes.push_back(outlines[i]);
    else
      parts.push_back({outlines[i], {}, false});
  }
  for (Part& part : parts) {
    std::vector<std::vector<QLineF>> rings{edgesOf(part.outline)};
    for (const QPolygonF& hole : part.holes) rings.push_back(edgesOf(hole));
    for (std::size_t a = 0; a < rings.size() && part.clear; ++a)
      for (std::size_t b = a + 1; b < rings.size() && part.clear; ++b)
        for (const QLineF& e : rings[a])
          for (const QLineF& f : rings[b]) part.clear &= distanceBetween(e, f) > 0;
  }
  return parts;
}

double depthInside(const Part& part, const Container& container) {
  // The cheap refusals come first, before the comparison of every edge with every other.
  if (!part.clear || !container.bounds.contains(part.outline.boundingRect())) return 0;
  if (!container.area.contains(part.outline.first())) return 0;
  // The edges never crossing, the part lies wholly inside unless an outline of the container
  // lies in it.
  const auto inPart = [&](QPointF point) {
    return part.outline.containsPoint(point, Qt::OddEvenFill) &&
           std::ranges::none_of(part.holes, [&](const QPolygonF& hole) {
             return hole.containsPoint(point, Qt::OddEvenFill);
           });
  };
  // A container outline that starts in the part may bound a gap beneath it. One that starts in a
  // hole of the part does not matter, as the part fills nothing there.
  if (std::ranges::any_of(container.starts, inPart)) return 0;
  double nearest = std::numeric_limits<double>::infinity();
  const auto approach = [&](const QPolygonF& ring) {
    for (const QLineF& e : edgesOf(ring)) {
      for (const QLineF& f : container.edges) {
        // The box gap never exceeds the true distance, so a pair whose gap is no smaller than the
        // best so far cannot improve it.
        if (boxGap(e, f) >= nearest) continue;
        nearest = std::min(nearest, distanceBetween(e, f));
        if (nearest <= 0) return;
      }
    }
  };
  approach(part.outline);
  for (const QPolygonF& hole : part.holes) approach(hole);
  return nearest;
}

bool liesInside(const QRectF& rect, std::span<const Container> containers, double depth) {
  const Part part{QPolygonF(rect), {}, true};
  // One container must hold the rectangle alone; two that cover it only together do not count.
  return std::ranges::any_of(containers, [&](const Container& container) {
    return depthInside(part, container) >= depth;
  });
}

double untouchedDepth(const QTransform& toDevice) {
  // The smaller singular value of the linear part.
  const double a = toDevice.m11(), b = toDevice.m12(), c = toDevice.m21(), d = toDevice.m22();
  // For an even scale of 2, the sum is 8 and the determinant 4, so the spread is 0, the shortest
  // axis 2 and the depth about 1.514 / 2 = 0.757. The `max` calls keep rounding from putting a
  // negative number under a root.
  const double sum = a * a + b * b + c * c + d * d;
  const double determinant = a * d - b * c;
  const double spread = std::sqrt(std::max(sum * sum - 4 * determinant * determinant, 0.0));
  const double shortest = std::sqrt(std::max((sum - spread) / 2, 0.0));
  constexpr double rounding = 0.1;
  // A transform that flattens an axis gives infinity, which makes `fill` return the whole area.
  return shortest > 0 ? (std::numbers::sqrt2 + rounding) / shortest
                      : std::numeric_limits<double>::infinity();
}

// Each cut leaves out one part more than the cut before it: parts at depths 5 and 2 give a path
// without the first, then a path without both.
Layered::Layered(const QPainterPath& area, std::span<const Container> earlier) : whole_(area) {
  const std::vector<Part> parts = partsOf(area);
  std::vector<std::pair<double, std::size_t>> deep;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    double depth = 0;
    for (const Container& container : earlier)
      depth = std::max(depth, depthInside(parts[i], container));
    if (depth > 0) deep.emplace_back(depth, i);
  }
  // Deepest first, the order that lets `fill` stop at the first cut too shallow for it.
  std::ranges::sort(deep, std::greater{});
  std::vector<bool> left(parts.size(), false);
  for (const auto& [depth, index] : deep) {
    left[index] = true;
    QPainterPath rest;
    // With the area's fill rule and its outlines added back in their own direction, the holes stay
    // holes.
    rest.setFillRule(area.fillRule());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (left[i]) continue;
      rest.addPolygon(parts[i].outline);
      for (const QPolygonF& hole : parts[i].holes) rest.addPolygon(hole);
    }
    cuts_.emplace_back(depth, rest);
  }
}

// With cuts at depths 5 and 2, asking for 6 gives the whole area, 3 the first cut and 1 the
// second. The reference points into this object and must not outlive it.
const QPainterPath& Layered::fill(double depth) const {
  const QPainterPath* best = &whole_;
  for (const auto& [first, rest] : cuts_) {
    if (first < depth) break;
    best = &rest;
  }
  return *best;
}

std::shared_ptr<const Plan> plan(const KeptAreas& areas) {
  static KeptShapes<KeptAreas, std::shared_ptr<const Plan>, AreasHash> kept(capacity);
  return kept.get(areas, [&] {
    auto made = std::make_shared<Plan>();
    made->containers.reserve(areas.size());
    for (const auto& area : areas) {
      // The area is layered before its own container is added, so it is measured against exactly
      // the areas filled before it.
      made->areas.emplace_back(*area, made->containers);
      made->containers.emplace_back(*area);
    }
    return std::shared_ptr<const Plan>(std::move(made));
  });
}

}  // namespace CoveredAreas
