/*
 * Decodes UTF-8 through utf8proc, with scalarAt as the one decoder that the category tests,
 * lastScalar and the case mappings build on. It gives a width of at least 1 even for invalid
 * input, so loops that add the width move forward and end. The category tests look at the first
 * scalar of a cluster and ignore combining marks after it.
 */
#include "Text/Unicode.h"

#include <utf8proc.h>

namespace Text {
namespace {

template <typename Map>
std::string mapped(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto [scalar, width] = scalarAt(text, at);
    // Width 1 marks an invalid byte, because a real U+FFFD takes three bytes in UTF-8. The byte is
    // copied unchanged rather than replaced.
    if (width == 1 && scalar == U'\uFFFD') {
      out += text[at];
    } else {
      utf8proc_uint8_t encoded[4];
      const auto length = utf8proc_encode_char(map(static_cast<utf8proc_int32_t>(scalar)), encoded);
      out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
    }
    at += width;
  }
  return out;
}

utf8proc_category_t firstCategory(std::string_view cluster) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(scalarAt(cluster, 0).first));
}

bool isLetterCategory(utf8proc_category_t category) {
  switch (category) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::pair<char32_t, std::size_t> scalarAt(std::string_view text, std::size_t at) {
  utf8proc_int32_t scalar = 0;
  const auto width = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + at,
                                      static_cast<utf8proc_ssize_t>(text.size() - at), &scalar);
  // utf8proc_iterate gives a negative error for an invalid sequence and zero when no bytes are
  // left; both read as one bad byte.
  if (width <= 0) return {U'\uFFFD', 1};
  return {static_cast<char32_t>(scalar), static_cast<std::size_t>(width)};
}

std::optional<char32_t> lastScalar(std::string_view text) {
  std::optional<char32_t> last;
  for (std::size_t at = 0; at < text.size();) {
    const auto [scalar, width] = scalarAt(text, at);
    last = scalar;
    at += width;
  }
  return last;
}

bool isLetterOrNumber(std::string_view cluster) {
  if (cluster.empty()) return false;
  const auto category = firstCategory(cluster);
  return isLetterCategory(category) || category == UTF8PROC_CATEGORY_ND ||
         category == UTF8PROC_CATEGORY_NL || category == UTF8PROC_CATEGORY_NO;
}

bool isLetter(std::string_view cluster) {
  return !cluster.empty() && isLetterCategory(firstCategory(cluster));
}

std::string uppercased(std::string_view text) { return mapped(text, utf8proc_toupper); }

std::string lowercased(std::string_view text) { return mapped(text, utf8proc_tolower); }

}  // namespace Text
