#pragma once

#include <optional>

#include "Geometry/Rect.h"
#include "Strip/DockEdge.h"

class AppModel;

// Where the model's current toast is shown beside the strip; the desktop's panel belongs to the
// strip, the model only asks it to show and to go.
class ToastDisplay {
 public:
  virtual ~ToastDisplay() = default;

  // Shows the model's current toast, if any, beside the strip's frame for its edge, in place of
  // the one shown before.
  virtual void show(AppModel& model, const std::optional<Rect>& stripFrame, DockEdge stripEdge) = 0;
  // Takes the shown toast away.
  virtual void close() = 0;
};
