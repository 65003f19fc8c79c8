#pragma once

#include <compare>
#include <string_view>

// The order in which a file browser lists names: letter case ignored (Unicode case folding) and
// runs of ASCII digits compared by their numeric value, so "item 9" comes before "Item 10".
// Other text compares by code point; names equal by these rules fall back to byte order, so the
// order is total.
namespace FileBrowserOrder {

std::strong_ordering compare(std::string_view a, std::string_view b);

inline bool less(std::string_view a, std::string_view b) { return compare(a, b) < 0; }

}  // namespace FileBrowserOrder
