#pragma once

#include <string_view>

#include "Text/EnumText.h"

// The user's choice of strip direction; no stored choice means the strip follows the Dock.
enum class StripDirection { horizontal, vertical };

template <>
struct EnumText<StripDirection> {
  static constexpr std::array names{
      std::pair{StripDirection::horizontal, std::string_view("horizontal")},
      std::pair{StripDirection::vertical, std::string_view("vertical")}};
};
