#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Size.h"
#include "Geometry/Vector.h"
#include "Strip/DockEdge.h"
#include "Strip/StripDirection.h"
#include "Strip/StripRows.h"

// Where the strip's cells, bubbles and toast go on a screen. Rectangles and points are screen
// points with the origin at the bottom left and y up, except the results of localPoint and
// localRect, which are top-left based with y down.
namespace OverlayGeometry {

// How far above the screen bottom the strip stands when the Dock is on the left or right. It is
// the function hiddenDockInset's answer for a side Dock, named apart because C++ cannot give a
// constant and a function one name.
inline constexpr double sideDockInset = 8;
inline constexpr double defaultDockTileSize = 48;
// Name-tag band under a cell at scale 1.
inline constexpr double labelBand = 20;
// Room kept from a screen edge the Dock does not occupy; also added to a hidden Dock's tiles.
inline constexpr double edgeMargin = 14;

// How high above the screen bottom the strip stands when the visible frame leaves no room for
// the Dock. Both facts come from the Dock's own preferences and either may be missing.
double hiddenDockInset(std::optional<double> tileSize,
                       const std::optional<std::string>& orientation);

// Some gap between the screen and its visible frame, on the left, right or bottom, exceeds 8.
bool hasDock(const Rect& screenFrame, const Rect& visibleFrame);
DockEdge dockEdge(const Rect& screenFrame, const Rect& visibleFrame);
DockEdge layoutEdge(DockEdge dock, StripDirection direction);

// The cells for `count` items, line by line from the one next to the edge; fewer when they do
// not all fit. Each cell is `cell` wide and `cell` + labelHeight tall. No edge means the Dock's.
std::vector<Rect> strip(int count, const Rect& screen, const Rect& visible, double cell,
                        double labelHeight, double hiddenInset, StripRows rows,
                        std::optional<DockEdge> edge);

// The cell without its name band.
Rect characterRect(const Rect& cell, double labelHeight);

// The same cells with the line farthest from the edge first.
std::vector<Rect> outerFirst(std::vector<Rect> cells, DockEdge edge);

// Where the bubble of `cell` attaches: beyond the whole strip on its open side, so that all
// bubbles line up. With no cells, `cell` alone stands for the strip.
Point bubbleAnchor(const Rect& cell, const std::vector<Rect>& cells, DockEdge edge, double gap);

// The toast panel's bottom-left origin beside the strip, kept on the screen; where the toast is
// larger than the screen its lower-left corner wins.
Point toastOrigin(Size size, const Rect& strip, DockEdge edge, const Rect& screen,
                  double bubbleBand, double bubbleWidth, double gap);

// Top-left based, y-down coordinates inside `frame`.
Point localPoint(Point point, const Rect& frame);
Rect localRect(const Rect& rect, const Rect& frame);

// The drag offset that keeps the strip in place when its home moves.
Vector carriedOffset(Vector offset, Point fromHome, Point toHome);

// The drag offset limited so every cell stays inside the visible frame; an axis on which the
// cells do not fit at all is not offset.
Vector clampedOffset(Vector offset, const std::vector<Rect>& cells, const Rect& visible);

bool isDrag(Point from, Point to, double threshold);

}  // namespace OverlayGeometry
