#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;

// A switch for pictures drawn off screen, where no platform control can stand: a capsule,
// green when on, with a white knob at its trailing end when on and its leading end when off.
// It only draws.
namespace OffscreenSwitchStyle {

inline constexpr QSizeF size{26, 15};
inline constexpr double knobDiameter = 12;
inline constexpr double knobInset = 1.5;

QColor track(bool on);

void paint(QPainter& painter, QPointF topLeft, bool on);

}  // namespace OffscreenSwitchStyle
