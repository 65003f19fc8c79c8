#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/StripWindows.h"

// Records what the strip asks of the window manager; a compositor and restacking as the test
// sets them.
class FakeStripWindows : public StripWindows {
 public:
  bool composited = true;
  bool canRestack = true;
  // The last click-through written for each window, and where it kept the clicks.
  std::map<std::uint32_t, bool> clickThrough;
  std::map<std::uint32_t, QRegion> kept;
  // The last cut written for each window; none for a window shown whole.
  std::map<std::uint32_t, std::optional<QRegion>> cuts;
  std::vector<std::uint32_t> allDesktops;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> restacks;

  void setClickThrough(std::uint32_t window, bool on, const QRegion& keep) override {
    clickThrough[window] = on;
    kept[window] = keep;
  }
  void showOnAllDesktops(std::uint32_t window) override { allDesktops.push_back(window); }
  bool restackBelow(std::uint32_t window, std::uint32_t sibling) override {
    if (canRestack) restacks.emplace_back(window, sibling);
    return canRestack;
  }
  bool compositing() const override { return composited; }
  void cutTo(std::uint32_t window, const std::optional<QRegion>& shown) override {
    cuts[window] = shown;
  }
  std::optional<bool> leftButtonDown() const override { return std::nullopt; }
};
