#pragma once

#include <utility>
#include <vector>

#include "Platform/ScreenSource.h"

// Screens the test plugs in and out; each change signals at once.
class FakeScreenSource : public ScreenSource {
 public:
  std::vector<ScreenInfo> screens() const override { return screens_; }

  void set(std::vector<ScreenInfo> screens) {
    screens_ = std::move(screens);
    emit changed();
  }

 private:
  std::vector<ScreenInfo> screens_;
};
