/*
 * Counts grapheme clusters, so 14 stay whole and 15 become 14 plus "…".
 */
#include "Text/TruncatedName.h"

#include "Graphemes.h"

namespace Text {

std::string truncatedName(std::string_view name) {
  if (Graphemes::count(name) <= nameLimit) return std::string(name);
  return Graphemes::prefix(name, nameLimit) + "…";
}

}  // namespace Text
