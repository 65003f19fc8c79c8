#pragma once

#include <vector>

#include <QObject>

#include "Strip/ScreenInfo.h"

// Where the strip learns which screens there are. `changed` comes once for each change of the
// list, the primary, or any screen's geometry or available geometry.
class ScreenSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The primary screen first, then the others in the system's order.
  virtual std::vector<ScreenInfo> screens() const = 0;

 signals:
  void changed();
};
