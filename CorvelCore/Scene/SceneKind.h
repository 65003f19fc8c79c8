#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// The background scenes of the time of day, in the order of the day.
enum class SceneKind { meadow, sunsetClouds, nightRoom };

template <>
struct EnumText<SceneKind> {
  static constexpr std::array names{
      std::pair{SceneKind::meadow, std::string_view("meadow")},
      std::pair{SceneKind::sunsetClouds, std::string_view("sunsetClouds")},
      std::pair{SceneKind::nightRoom, std::string_view("nightRoom")},
  };
};
