#include <QMouseEvent>

#include "Strip/DesktopOverlay.h"

// built with the context menu
bool DesktopOverlay::showMenu(QMouseEvent*, Point) { return false; }
