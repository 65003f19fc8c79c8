#pragma once

#include <QPainter>
#include <QSizeF>

#include "Motion/ArtEnvironment.h"
#include "Sheets/SheetItem.h"

// The made-up desktop's menu bar: the app's name and menus when shown, then at the right end
// the app's own tray mark, the status symbols and the clock, on a frosted bar 30 high.
struct MarketingMenuBar {
  double width = 0;
  // Passed to the tray mark: a friend needs the user.
  bool attention = false;
  // The mark stands on a light capsule, as while its menu is open.
  bool iconPressed = false;
  bool showMenus = true;

  // The clock in Korean or in English.
  static const char* clock(bool korean);

  // Its pieces are named "appName", "menus", "icon", "status" and "clock".
  SheetItem item() const;
  QSizeF size() const { return item().size(); }
  void paint(QPainter& painter, const ArtEnvironment& environment) const;
};
