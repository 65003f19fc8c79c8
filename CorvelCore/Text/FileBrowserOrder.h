#pragma once

#include <compare>
#include <string>
#include <string_view>

// The order in which a file browser lists names: letter case ignored (Unicode case folding) and
// runs of ASCII digits compared by their numeric value, so "item 9" comes before "Item 10".
// Other text compares by code point; names equal by these rules fall back to byte order, so the
// order is total.
namespace FileBrowserOrder {

// A name folded once, for sorting many names without folding them at every comparison.
struct SortKey {
  std::string folded;
  std::string name;
};

SortKey sortKey(std::string_view name);
std::strong_ordering compare(const SortKey& a, const SortKey& b);
std::strong_ordering compare(std::string_view a, std::string_view b);

inline bool less(std::string_view a, std::string_view b) { return compare(a, b) < 0; }

}  // namespace FileBrowserOrder
