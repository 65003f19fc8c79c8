#include "Strip/TapEvent.h"

std::optional<TapEvent::Kind> TapEvent::ofKey(Key key, bool pressed) {
  switch (key) {
    case Key::control:
      return pressed ? Kind::controlPressed : Kind::controlReleased;
    case Key::modifier:
      return pressed ? Kind::modifierPressed : Kind::modifierReleased;
    case Key::lock:
      return std::nullopt;
    case Key::other:
      if (pressed) return Kind::keyPressed;
      return std::nullopt;
  }
  return std::nullopt;
}
