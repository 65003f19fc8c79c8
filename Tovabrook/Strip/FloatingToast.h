#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "Geometry/Rect.h"
#include "Strip/DockEdge.h"

class AppModel;

// Owns the panel that shows the model's current toast beside the strip; at most one at a time.
// Main thread only.
class FloatingToast {
 public:
  virtual ~FloatingToast() = default;

  // Closes the panel it holds, then shows the model's current toast, if any, in a new one
  // beside the strip's frame for its edge.
  virtual void show(AppModel& model, const std::optional<Rect>& stripFrame, DockEdge stripEdge);
  // Orders the panel out and forgets it.
  virtual void close();

  QWidget* panel() const { return panel_.get(); }

 private:
  std::unique_ptr<QWidget> panel_;
};
