#pragma once

#include <optional>

// One input event as the hide shortcut keeps it: of what kind and when, never which key or
// button, so that nothing of what the user types is held.
struct TapEvent {
  enum class Kind {
    controlPressed,
    controlReleased,
    // Shift, Alt, Meta, Super, Hyper, AltGr: keys that make a chord of a tap.
    modifierPressed,
    modifierReleased,
    // Any other key pressed; releases of such keys mean nothing to the shortcut.
    keyPressed,
    // A mouse button pressed, the wheel aside.
    clicked,
  };

  // The keys the shortcut tells apart; lock keys (Caps Lock, Num Lock) count for nothing.
  enum class Key { control, modifier, lock, other };

  // What a key's press or release is to the shortcut; none for lock keys and for releases of
  // other keys.
  static std::optional<Kind> ofKey(Key key, bool pressed);

  Kind kind = Kind::keyPressed;
  double time = 0;  // seconds on the source's clock; only differences matter
};
