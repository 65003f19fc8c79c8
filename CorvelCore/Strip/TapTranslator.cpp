#include "Strip/TapTranslator.h"

#include <algorithm>

namespace {

// A release whose press came before the source attached leaves nothing to release.
int released(int held) { return std::max(held - 1, 0); }

}  // namespace

bool TapTranslator::feed(const TapEvent& event) {
  using Kind = TapEvent::Kind;
  switch (event.kind) {
    case Kind::controlPressed:
      ++controlsHeld_;
      return changeModifiers(event.time);
    case Kind::controlReleased:
      controlsHeld_ = released(controlsHeld_);
      return changeModifiers(event.time);
    case Kind::modifierPressed:
      ++othersHeld_;
      return changeModifiers(event.time);
    case Kind::modifierReleased:
      othersHeld_ = released(othersHeld_);
      return changeModifiers(event.time);
    case Kind::keyPressed:
    case Kind::clicked:
      ++activity_;
      return detector_.handle(CommandDoubleTap::Input::other, event.time, activity_);
  }
  return false;
}

bool TapTranslator::changeModifiers(double time) {
  const bool control = controlsHeld_ > 0;
  const auto input = CommandDoubleTap::input(control, othersHeld_ > 0, wasControl_);
  wasControl_ = control;
  return input && detector_.handle(*input, time, activity_);
}
