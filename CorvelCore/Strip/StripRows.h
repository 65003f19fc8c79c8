#pragma once

#include <string_view>

#include "Text/EnumText.h"

// How many lines the strip may wrap into.
enum class StripRows { one, two, many };

template <>
struct EnumText<StripRows> {
  static constexpr std::array names{std::pair{StripRows::one, std::string_view("one")},
                                    std::pair{StripRows::two, std::string_view("two")},
                                    std::pair{StripRows::many, std::string_view("many")}};
};

// Friends per line before the strip wraps, for `count` friends; at least 1.
int perLine(StripRows rows, int count);
