#pragma once

#include <optional>
#include <string>

#include "Geometry/Vector.h"

// Where a dropped strip is remembered: the offset from its home and the screen it stays on.
namespace StripDrop {

struct Place {
  // None stands at home.
  std::optional<Vector> offset;
  // None follows the Dock.
  std::optional<std::string> screen;

  bool operator==(const Place&) const = default;
};

struct Drop {
  // As the last layout pass clamped it.
  Vector offset;
  // The screen this drag carried the strip onto, if it crossed any.
  std::optional<std::string> crossedTo;
  // The stored screen before the drop, and whether the strip stood on it: connected, and not
  // the Dock's screen.
  std::optional<std::string> stored;
  bool storedShown = false;
  std::optional<std::string> dockScreen;
};

// A strip dropped at home forgets its offset and follows the Dock, unless it stood on a display
// of its own, which it keeps rather than jump to the Dock's; one carried onto the Dock's screen
// follows the Dock, one carried elsewhere stays on that screen.
Place after(const Drop& drop);

}  // namespace StripDrop
