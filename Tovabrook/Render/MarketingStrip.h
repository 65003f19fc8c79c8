#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QPainter>
#include <QSizeF>

#include "Drag/CorvelDragState.h"
#include "Friends/Friend.h"
#include "Geometry/Point.h"
#include "Geometry/Size.h"
#include "Geometry/Vector.h"
#include "L10n/AppTheme.h"
#include "Motion/ArtEnvironment.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/Picture/OverlayContent.h"

// The desktop strip as it would stand on the Dock of a screen the size of the canvas, drawn by
// the strip's own picture, for the marketing pictures. Canvas coordinates are top-left based.
struct MarketingStrip {
  // In strip order.
  std::vector<Friend> friends;
  Size canvas;
  // Taken at the bottom by the Dock, and at the top by the menu bar.
  double dockReserve = 0;
  double topReserve = 0;
  // From the strip's home place, as a drag would move it.
  Vector offset;
  std::optional<std::string> hovered;
  std::optional<CorvelDragState> drag;
  std::optional<std::string> grabbed;
  // By friend id, the celebration's start in art time.
  std::map<std::string, double> celebrating;
  // How many friends the waiting-only filter hides.
  std::optional<int> hint;
  bool names = true;
  AppTheme theme = AppTheme::dessert;

  // Laid out as the live strip lays itself out, medium sized in one row, in the strip's
  // bottom-left based coordinates.
  OverlayPlacement placement() const;
  // What the strip's picture draws from, with the art environment its host gives.
  OverlayContent content(const ArtEnvironment& environment) const;

  // Where a pointer resting on the character of cell `cell` has its tip, `nudge` off the
  // character's middle; none when the placement has no such cell.
  std::optional<Point> pointerTip(std::size_t cell, Vector nudge) const;

  QSizeF size() const { return {canvas.width, canvas.height}; }
  // Paints the strip where it stands on the canvas, at the environment's frozen time: the
  // marketing pictures are only ever drawn still.
  void paint(QPainter& painter, const ArtEnvironment& environment) const;
};
