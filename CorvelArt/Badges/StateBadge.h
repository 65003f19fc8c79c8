#pragma once

#include <string>

#include <QPainter>
#include <QRectF>

#include "Paint/KeptPicture.h"
#include "Paint/Surface.h"
#include "State/CorvelState.h"

// The small animated sign of a session's state beside each character: a 56 × 36 design box
// scaled to the badge's height, drawn with 14 points of room on every side.
namespace StateBadge {

inline constexpr double standardHeight = 42;
inline constexpr double maxHeightRatio = 0.3;
// Beyond the frame on every side.
inline constexpr double overflow = 14;

constexpr double height(double characterHeight) { return maxHeightRatio * characterHeight; }
// Points per design unit.
constexpr double unit(double height) { return height / 36; }

// The frame, at the origin: 56 units by `height`.
QRectF frame(double height);
// What the badge may paint, the frame grown by the overflow on every side.
QRectF canvasRect(double height);

// The badge at art time t, with the painter's origin at the frame's top left, clipped to its
// canvas. Leaves the painter as it found it.
void canvas(QPainter& painter, const CorvelState& state, double height, double t,
            Surface surface = Surface::blended);

// What a still badge's picture depends on, besides the painter's transform: a calm character's
// badge stands still, so its host can keep it and draw it again without its sticker's blur.
struct Still {
  CorvelState state;
  double height = 0;
  double t = 0;
  bool operator==(const Still&) const = default;
};
using Kept = KeptPicture<Still>;

// What `canvas` draws, through what `kept` holds.
void canvas(QPainter& painter, Kept& kept, const CorvelState& state, double height, double t);

// What assistive technology reads for the badge.
std::string accessibilityLabel(const CorvelState& state);

}  // namespace StateBadge
