#pragma once

#include <functional>

#include "Strip/TapEvent.h"

// Where the hide shortcut hears of key presses and clicks: attached while the object lives.
class InputSource {
 public:
  using Sink = std::function<void(const TapEvent&)>;
  virtual ~InputSource() = default;
};
