/*
 * Works out where the Dock is from the gaps between a screen and its visible frame, then lays the
 * strip's cells in lines from the chosen edge inward. The resulting cells feed the helpers that
 * order them, attach bubbles, place the toast and limit dragging. All functions are pure, so a
 * caller passes the same edge to the helpers as it used for the strip.
 */
#include "Strip/OverlayGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace OverlayGeometry {
namespace {

// Space the visible frame leaves free on three sides. The top is not measured, so a bar there is
// never taken for a Dock.
struct Gaps {
  double left;
  double right;
  double bottom;

  double largest() const { return std::max({left, right, bottom}); }
};

Gaps gaps(const Rect& screen, const Rect& visible) {
  return {visible.minX() - screen.minX(), screen.maxX() - visible.maxX(),
          visible.minY() - screen.minY()};
}

// The whole part of a cell or line capacity, bounded so that a huge or NaN quotient cannot
// overflow the conversion.
std::int64_t wholeCount(double quotient) {
  constexpr auto bound = std::numeric_limits<int>::max();
  // Negated so that NaN gives 0 as well, which planLines turns into an empty plan.
  if (!(quotient >= 1)) return 0;
  if (quotient >= bound) return bound;
  return static_cast<std::int64_t>(quotient);
}

// Cells per line, nearest the edge first, for `count` items when `fit` cells fit along a line
// and `lines` lines fit across. The shown cells are spread evenly over the lines in use.
std::vector<std::int64_t> planLines(std::int64_t fit, std::int64_t lines, StripRows rows,
                                    int count) {
  if (fit < 1 || lines < 1) return {};
  // With 4 per line, 10 items need 3 lines. If 3 fit, the plan is 4, 3, 3; if only 2 fit, 8 items
  // are shown as 4, 4 and the last two get no cell.
  const std::int64_t perLineCount = std::min<std::int64_t>(fit, rows.perLine(count));
  const std::int64_t needed = (count + perLineCount - 1) / perLineCount;
  const std::int64_t used = std::min(lines, needed);
  const std::int64_t shown = std::min<std::int64_t>(perLineCount * used, count);
  std::vector<std::int64_t> plan(static_cast<std::size_t>(used), shown / used);
  // The remainder goes one each to the lines nearest the edge, so line lengths differ by at most
  // one.
  for (std::int64_t i = 0; i < shown % used; ++i) ++plan[static_cast<std::size_t>(i)];
  return plan;
}

}  // namespace

double hiddenDockInset(std::optional<double> tileSize,
                       const std::optional<std::string>& orientation) {
  if (orientation == "left" || orientation == "right") return sideDockInset;
  // Negated so that a NaN tile size takes the default too.
  const double tile = !tileSize || !(*tileSize > 0) ? defaultDockTileSize : *tileSize;
  // A missing size gives 48 + 14 = 62; a size of 200 is cut to 128 and gives 142.
  return std::clamp(tile, 16.0, 128.0) + edgeMargin;
}

bool hasDock(const Rect& screenFrame, const Rect& visibleFrame) {
  return gaps(screenFrame, visibleFrame).largest() > sideDockInset;
}

DockEdge dockEdge(const Rect& screenFrame, const Rect& visibleFrame) {
  const Gaps gap = gaps(screenFrame, visibleFrame);
  if (!(gap.largest() > sideDockInset)) return DockEdge::bottom;
  // Ties have a fixed winner: left beats an equal right, and the bottom beats an equal side
  // because both side tests are strict against it.
  if (gap.left >= gap.right && gap.left > gap.bottom) return DockEdge::left;
  if (gap.right > gap.left && gap.right > gap.bottom) return DockEdge::right;
  return DockEdge::bottom;
}

// A vertical strip cannot stand on the bottom edge, so with a bottom Dock it moves to the right; a
// side Dock keeps it on its own side.
DockEdge layoutEdge(DockEdge dock, StripDirection direction) {
  if (direction == StripDirection::horizontal) return DockEdge::bottom;
  return dock == DockEdge::bottom ? DockEdge::right : dock;
}

std::vector<Rect> strip(int count, const Rect& screen, const Rect& visible, double cell,
                        double labelHeight, double hiddenInset, StripRows rows,
                        std::optional<DockEdge> edge) {
  if (count <= 0 || !(cell > 0)) return {};
  const DockEdge dock = dockEdge(screen, visible);
  const bool docked = hasDock(screen, visible);
  const DockEdge along = edge.value_or(dock);
  const double pitch = cell + (labelHeight > 0 ? labelHeight : 0);

  std::vector<Rect> cells;
  if (along == DockEdge::bottom) {
    // A bottom Dock that shows as a gap is already outside the visible frame, so adding the inset
    // too would lift the strip twice.
    const bool dockOutsideVisible = dock == DockEdge::bottom && docked;
    const double base = visible.minY() + (dockOutsideVisible ? 0 : hiddenInset);
    const auto plan = planLines(wholeCount(visible.width() / cell),
                                wholeCount((visible.maxY() - base) / pitch), rows, count);
    for (std::size_t line = 0; line < plan.size(); ++line) {
      const double n = static_cast<double>(plan[line]);
      // Centres the line on a whole point, then keeps it in the visible frame. For a frame from 0
      // to 1000 and 3 cells of 60, it starts at 500 - 90 = 410.
      const double firstX =
          std::max(visible.minX(),
                   std::min(visible.maxX() - n * cell, std::floor(visible.midX() - n * cell / 2)));
      const double y = base + static_cast<double>(line) * pitch;
      for (std::int64_t k = 0; k < plan[line]; ++k)
        cells.emplace_back(firstX + static_cast<double>(k) * cell, y, cell, pitch);
    }
    return cells;
  }

  // Columns are lifted only when no Dock shows at all; a side Dock leaves the bottom free.
  const double base = visible.minY() + (dock == DockEdge::bottom && !docked ? hiddenInset : 0);
  const double height = visible.maxY() - base;
  // The margin also reduces the width offered to planLines below, so the column count and the x
  // positions agree.
  const double margin = along == DockEdge::right && dock != DockEdge::right ? edgeMargin : 0;
  const auto plan = planLines(wholeCount(height / pitch),
                              wholeCount((visible.width() - margin) / cell), rows, count);
  for (std::size_t line = 0; line < plan.size(); ++line) {
    const double column = static_cast<double>(line);
    const double x = along == DockEdge::left ? visible.minX() + column * cell
                                             : visible.maxX() - margin - (column + 1) * cell;
    const double columnHeight = static_cast<double>(plan[line]) * pitch;
    // Upper end of the column. With the Dock at the bottom, columns stand on the base; with a side
    // Dock they are centred on the visible height, and the lower limit is applied last.
    const double top =
        dock == DockEdge::bottom
            ? base + columnHeight
            : std::max(visible.minY() + columnHeight,
                       std::min(visible.maxY(), std::floor(visible.midY() + columnHeight / 2)));
    // Counts from 1 because a cell's y is its lower edge: with top 500 and pitch 80 the cells
    // start at 420, then 340.
    for (std::int64_t k = 1; k <= plan[line]; ++k)
      cells.emplace_back(x, top - static_cast<double>(k) * pitch, cell, pitch);
  }
  return cells;
}

Rect characterRect(const Rect& cell, double labelHeight) {
  return Rect(cell.minX(), cell.minY() + labelHeight, cell.width(), cell.height() - labelHeight);
}

// Within a line the order stays left to right, or top to bottom on a side. Comparing coordinates
// exactly works because strip gives all cells of a line the same one.
std::vector<Rect> outerFirst(std::vector<Rect> cells, DockEdge edge) {
  std::stable_sort(cells.begin(), cells.end(), [edge](const Rect& a, const Rect& b) {
    switch (edge) {
      case DockEdge::bottom:
        return a.minY() != b.minY() ? a.minY() > b.minY() : a.minX() < b.minX();
      case DockEdge::left:
        return a.minX() != b.minX() ? a.minX() > b.minX() : a.maxY() > b.maxY();
      case DockEdge::right:
        return a.minX() != b.minX() ? a.minX() < b.minX() : a.maxY() > b.maxY();
    }
    return false;
  });
  return cells;
}

Point bubbleAnchor(const Rect& cell, const std::vector<Rect>& cells, DockEdge edge, double gap) {
  const std::vector<Rect> whole = cells.empty() ? std::vector<Rect>{cell} : cells;
  switch (edge) {
    case DockEdge::bottom: {
      double top = whole.front().maxY();
      for (const Rect& each : whole) top = std::max(top, each.maxY());
      return {cell.midX(), top + gap};
    }
    case DockEdge::left: {
      double right = whole.front().maxX();
      for (const Rect& each : whole) right = std::max(right, each.maxX());
      return {right + gap, cell.midY()};
    }
    case DockEdge::right: {
      double left = whole.front().minX();
      for (const Rect& each : whole) left = std::min(left, each.minX());
      return {left - gap, cell.midY()};
    }
  }
  return {cell.midX(), cell.midY()};
}

// The toast clears the space bubbles may take: bubbleBand counts above a bottom strip, bubbleWidth
// beside a side strip.
Point toastOrigin(Size size, const Rect& strip, DockEdge edge, const Rect& screen,
                  double bubbleBand, double bubbleWidth, double gap) {
  Point origin;
  switch (edge) {
    case DockEdge::bottom:
      origin = {strip.midX() - size.width / 2, strip.maxY() + bubbleBand + gap};
      break;
    case DockEdge::left:
      origin = {strip.maxX() + bubbleWidth + gap, strip.midY() - size.height / 2};
      break;
    case DockEdge::right:
      origin = {strip.minX() - bubbleWidth - gap - size.width, strip.midY() - size.height / 2};
      break;
  }
  // The upper bound first, so that the lower one has the last word.
  const double highestX = std::max(screen.minX(), screen.maxX() - size.width);
  const double highestY = std::max(screen.minY(), screen.maxY() - size.height);
  return {std::max(screen.minX(), std::min(origin.x, highestX)),
          std::max(screen.minY(), std::min(origin.y, highestY))};
}

Point localPoint(Point point, const Rect& frame) {
  return {point.x - frame.minX(), frame.maxY() - point.y};
}

// The upper edge becomes the new origin side, hence maxY: in a frame from 0 to 900, a rectangle
// from 800 to 880 gets y 20.
Rect localRect(const Rect& rect, const Rect& frame) {
  return Rect(rect.minX() - frame.minX(), frame.maxY() - rect.maxY(), rect.width(), rect.height());
}

// Home plus offset stays constant: offset 10 from home 100 becomes -40 when home moves to 150, and
// both give 110.
Vector carriedOffset(Vector offset, Point fromHome, Point toHome) {
  return offset + (fromHome - toHome);
}

Vector clampedOffset(Vector offset, const std::vector<Rect>& cells, const Rect& visible) {
  if (cells.empty()) return {};
  Rect all = Rect::null();
  for (const Rect& each : cells) all = all.united(each);
  // For cells from 100 to 400 in a frame from 0 to 1000, the offset may run from -100 to 600. The
  // test also keeps std::clamp from getting reversed bounds, which is undefined behaviour.
  const auto clampedOrZero = [](double value, double lowest, double highest) {
    return lowest <= highest ? std::clamp(value, lowest, highest) : 0.0;
  };
  return {clampedOrZero(offset.dx, visible.minX() - all.minX(), visible.maxX() - all.maxX()),
          clampedOrZero(offset.dy, visible.minY() - all.minY(), visible.maxY() - all.maxY())};
}

// Inclusive: a move of exactly the threshold is already a drag.
bool isDrag(Point from, Point to, double threshold) { return (to - from).length() >= threshold; }

}  // namespace OverlayGeometry
