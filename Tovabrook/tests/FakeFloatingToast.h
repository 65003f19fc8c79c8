#pragma once

#include <optional>
#include <vector>

#include "Model/AppModel.h"
#include "Strip/Toast/FloatingToast.h"

// Records each show, with the model's toast at that moment and where the strip stood, and each
// close. Given a desktop, it also shows the real panel there.
class FakeFloatingToast : public FloatingToast {
 public:
  struct Shown {
    std::optional<LetGoToast> toast;
    std::optional<Rect> stripFrame;
    DockEdge stripEdge;
  };

  FakeFloatingToast() = default;
  explicit FakeFloatingToast(Desk desk) : FloatingToast(std::move(desk)), real_(true) {}

  std::vector<Shown> shown;
  int closed = 0;

  void show(AppModel& model, const std::optional<Rect>& stripFrame, DockEdge stripEdge) override {
    shown.push_back({model.toast(), stripFrame, stripEdge});
    if (real_) FloatingToast::show(model, stripFrame, stripEdge);
  }
  void close() override {
    ++closed;
    if (real_) FloatingToast::close();
  }

 private:
  bool real_ = false;
};
