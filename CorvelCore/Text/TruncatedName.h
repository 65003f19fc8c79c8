#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Text {

// The most characters of a friend's name that are shown before it is cut.
inline constexpr std::size_t nameLimit = 14;

// The app's one rule for shortening names: a name of more than `nameLimit` characters (grapheme
// clusters) becomes its first `nameLimit` followed by "…".
std::string truncatedName(std::string_view name);

}  // namespace Text
