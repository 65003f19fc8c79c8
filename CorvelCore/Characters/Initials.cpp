/*
 * Derives initials by walking the name's grapheme clusters, skipping those that are neither
 * letters nor numbers and stopping once two are kept.
 */
#include "Characters/Initials.h"

#include <vector>

#include "Graphemes.h"
#include "Text/Unicode.h"

namespace Initials {
namespace {

// A character of a script written one syllable or ideograph per character.
bool isSyllabic(std::string_view cluster) {
  const char32_t first = Text::scalarAt(cluster, 0).first;
  return (first >= 0x4E00 && first <= 0x9FFF) || (first >= 0x3130 && first <= 0x318F) ||
         (first >= 0xAC00 && first <= 0xD7A3) || (first >= 0x1100 && first <= 0x11FF) ||
         (first >= 0x3040 && first <= 0x30FF);
}

}  // namespace

std::string of(std::string_view name) {
  std::vector<std::string_view> kept;
  for (const auto cluster : Graphemes::split(name)) {
    if (Text::isLetterOrNumber(cluster)) kept.push_back(cluster);
    if (kept.size() == 2) break;
  }
  if (kept.empty()) return "•";
  std::string initials(kept[0]);
  // Two clusters are joined only when neither is syllabic: "ab" gives "AB", but "a가" gives "A" and
  // "가a" gives "가".
  if (!isSyllabic(kept[0]) && kept.size() == 2 && !isSyllabic(kept[1])) initials += kept[1];
  return Text::uppercased(initials);
}

}  // namespace Initials
