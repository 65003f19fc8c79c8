#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the tray's popup panel opens.
namespace PanelPlacement {

// The icon's place in the tray when the host gives a valid one, else the cursor's point.
QRect anchor(const QRect& icon, QPoint cursor);

// The panel's top-left corner: centred under the anchor, then moved inside the available area
// (the top-left corner wins when the panel is larger), so that a panel at the screen's bottom
// edge opens above its icon.
QPoint origin(QSize panel, const QRect& anchor, const QRect& available);

}  // namespace PanelPlacement
