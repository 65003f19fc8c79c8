#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Size.h"
#include "Model/ToastDisplay.h"
#include "Strip/DockEdge.h"
#include "Strip/ScreenInfo.h"

class AppModel;
class StripWindows;
class WindowStates;

// Owns the panel that shows the model's current toast beside the strip; at most one at a time.
// Main thread only.
class FloatingToast : public ToastDisplay {
 public:
  // What the toast reads of the desktop; each has the running app's default, and without a
  // window manager the panel is still shown, only not marked for every desktop.
  struct Desk {
    std::function<std::vector<ScreenInfo>()> screens;
    // The primary screen's Qt geometry, which the strip's coordinates start from.
    std::function<QRect()> primary;
    std::shared_ptr<WindowStates> states;
    std::shared_ptr<StripWindows> windows;
  };

  FloatingToast();
  explicit FloatingToast(Desk desk);
  ~FloatingToast() override;

  // Closes the panel it holds, then shows the model's current toast, if any, in a new one
  // beside the strip's frame for its edge.
  void show(AppModel& model, const std::optional<Rect>& stripFrame, DockEdge stripEdge) override;
  // Orders the panel out and forgets it.
  void close() override;

  QWidget* panel() const { return panel_.get(); }

  // The visible frame of the strip's stored screen while it is connected, else of the Dock's
  // screen; empty without screens.
  static Rect visibleFrame(const std::optional<std::string>& stripScreen,
                           const std::vector<ScreenInfo>& screens);
  // The panel's bottom-left corner: beside the strip past its bubbles, or without one centred
  // 24 points above the bottom of the visible frame.
  static Point origin(Size size, const std::optional<Rect>& stripFrame, DockEdge stripEdge,
                      const Rect& visible);

 private:
  Desk desk_;
  std::unique_ptr<QWidget> panel_;
};
