#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "Scene/SceneKind.h"
#include "Text/EnumText.h"

// The background scene: by the time of day ("auto"), or one scene always.
enum class SceneMode { automatic, meadow, sunsetClouds, nightRoom };

template <>
struct EnumText<SceneMode> {
  static constexpr std::array names{
      std::pair{SceneMode::automatic, std::string_view("auto")},
      std::pair{SceneMode::meadow, std::string_view("meadow")},
      std::pair{SceneMode::sunsetClouds, std::string_view("sunsetClouds")},
      std::pair{SceneMode::nightRoom, std::string_view("nightRoom")},
  };
};

// The one scene a fixed mode shows; none for the time of day.
constexpr std::optional<SceneKind> fixedScene(SceneMode mode) {
  switch (mode) {
    case SceneMode::meadow:
      return SceneKind::meadow;
    case SceneMode::sunsetClouds:
      return SceneKind::sunsetClouds;
    case SceneMode::nightRoom:
      return SceneKind::nightRoom;
    case SceneMode::automatic:
      break;
  }
  return std::nullopt;
}
