#pragma once

#include <vector>

#include "Platform/DesktopWindows.h"

// A window list the test writes, highest first, and a record of the activations asked for.
class FakeDesktopWindows : public DesktopWindows {
 public:
  std::vector<TopLevel> windows;
  bool activationWorks = true;
  std::vector<Window> activated;

  std::vector<TopLevel> topLevels() const override { return windows; }
  bool activate(Window window) override {
    activated.push_back(window);
    return activationWorks;
  }
};
