/*
 * Keeps the requested changes in call order; a test can compare them whole with ==, in which the
 * order of the state names counts too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/WindowStates.h"

// Records every change of window states asked for.
class FakeWindowStates : public WindowStates {
 public:
  struct Change {
    std::uint32_t window;
    std::vector<std::string> states;
    bool add;
    bool operator==(const Change&) const = default;
  };

  std::vector<Change> changes;

  void change(std::uint32_t window, const std::vector<std::string>& states, bool add) override {
    changes.push_back({window, states, add});
  }
};
