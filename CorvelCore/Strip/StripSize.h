#pragma once

#include <string_view>

#include "Text/EnumText.h"

// The strip's cell size setting.
enum class StripSize { small, medium, large };

template <>
struct EnumText<StripSize> {
  static constexpr std::array names{std::pair{StripSize::small, std::string_view("small")},
                                    std::pair{StripSize::medium, std::string_view("medium")},
                                    std::pair{StripSize::large, std::string_view("large")}};
};

// Width and height of a character cell, in points.
double cell(StripSize size);
// The drawing scale that goes with the cell (1 at medium).
double scale(StripSize size);
