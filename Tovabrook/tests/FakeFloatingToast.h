#pragma once

#include <optional>
#include <vector>

#include "Model/AppModel.h"
#include "Strip/FloatingToast.h"

// Records each show, with the model's toast at that moment and where the strip stood, and each
// close.
class FakeFloatingToast : public FloatingToast {
 public:
  struct Shown {
    std::optional<LetGoToast> toast;
    std::optional<Rect> stripFrame;
    DockEdge stripEdge;
  };

  std::vector<Shown> shown;
  int closed = 0;

  void show(AppModel& model, const std::optional<Rect>& stripFrame, DockEdge stripEdge) override {
    shown.push_back({model.toast(), stripFrame, stripEdge});
  }
  void close() override { ++closed; }
};
