/*
 * Picks one fixed colour per scene; a value outside the three cases falls through to the meadow's
 * colour.
 */
#include "Scenes/SceneTint.h"

#include "Palette/Colour.h"

namespace SceneTint {

QColor window(SceneKind kind) {
  switch (kind) {
    case SceneKind::meadow:
      return Colour::srgb(0xFBEEF2);
    case SceneKind::sunsetClouds:
      return Colour::srgb(0xFBE4D8);
    case SceneKind::nightRoom:
      return Colour::srgb(0xE6E1F2);
  }
  return Colour::srgb(0xFBEEF2);
}

}  // namespace SceneTint
