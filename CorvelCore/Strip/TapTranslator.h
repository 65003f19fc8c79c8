#pragma once

#include <cstdint>

#include "Strip/CommandDoubleTap.h"
#include "Strip/TapEvent.h"

// Feeds the double-tap detector from input events: the Control keys held and the other modifiers
// held make the key's changes, and a count of key presses and clicks, raised before the detector
// hears of them, makes any typing between two taps break the sequence.
class TapTranslator {
 public:
  // True exactly when the event completes a double tap of Control.
  bool feed(const TapEvent& event);

 private:
  bool changeModifiers(double time);

  CommandDoubleTap detector_;
  bool wasControl_ = false;
  int controlsHeld_ = 0;
  int othersHeld_ = 0;
  std::uint64_t activity_ = 0;
};
