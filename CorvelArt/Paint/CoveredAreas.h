#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

// Areas of straight lines, none overlapping itself, filled one after another in one opaque colour
// into a layer that only takes their coverage, as the sticker band is. A closed part of a later
// area that lies so deep inside an earlier area that every pixel it touches is covered in full
// already changes no pixel: left out, its edges, which cost the most of such a fill, cost nothing.
namespace CoveredAreas {

// An outline of an area and the holes inside it.
struct Part {
  QPolygonF outline;
  std::vector<QPolygonF> holes;
  // Whether the holes keep clear of the outline and of each other, so that the part is one
  // region between them; a part that touches is never left out.
  bool clear = true;
};

// The parts of an area of straight lines that never overlaps itself, told apart by how many
// outlines surround each.
std::vector<Part> partsOf(const QPainterPath& area);

// An area with its edges, to measure how deep outlines lie inside it.
struct Container {
  explicit Container(const QPainterPath& area);

  QPainterPath area;
  // The first point of each of the area's outlines.
  std::vector<QPointF> starts;
  std::vector<QLineF> edges;
  QRectF bounds;
};

// How deep the part lies inside the container: the least distance between their edges, or 0
// when it is not wholly inside or not clear.
double depthInside(const Part& part, const Container& container);

// Whether the rectangle lies at least `depth` inside one of the containers.
bool liesInside(const QRectF& rect, std::span<const Container> containers, double depth);

// The depth, in the current units of a painter with this device transform, from which an
// outline leaves every pixel it touches as it was: a pixel's diagonal along the transform's
// shortest axis, and a little for the raster's rounding of points to a 64th of a pixel.
double untouchedDepth(const QTransform& toDevice);

// One area, with what to fill for it when its parts deep inside earlier areas are left out.
class Layered {
 public:
  Layered(const QPainterPath& area, std::span<const Container> earlier);

  // What to fill when parts at least `depth` deep change nothing; empty when none is left.
  const QPainterPath& fill(double depth) const;

 private:
  QPainterPath whole_;
  // The area without its parts at least `first` deep, the deepest left out first.
  std::vector<std::pair<double, QPainterPath>> cuts_;
};

// The areas filled in order, each with the containers that the areas before it make.
struct Plan {
  std::vector<Container> containers;
  std::vector<Layered> areas;
};

// Areas kept elsewhere, told apart by their addresses, which cost nothing to compare.
using KeptAreas = std::vector<std::shared_ptr<const QPainterPath>>;

// The plan for `areas`, kept for as long as it is asked for, as the stroke outlines are; safe to
// call from any thread.
std::shared_ptr<const Plan> plan(const KeptAreas& areas);

}  // namespace CoveredAreas
