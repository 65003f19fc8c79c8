#include "Graphemes.h"

#include <utf8proc.h>

namespace Graphemes {
namespace {

// Calls `onBoundary(offset)` before every cluster but the first; stops early when it returns false.
template <typename OnBoundary>
void walk(std::string_view text, OnBoundary onBoundary) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  const auto length = static_cast<utf8proc_ssize_t>(text.size());
  utf8proc_int32_t state = 0;
  utf8proc_int32_t previous = -1;
  utf8proc_ssize_t offset = 0;
  while (offset < length) {
    utf8proc_int32_t scalar = 0;
    utf8proc_ssize_t width = utf8proc_iterate(bytes + offset, length - offset, &scalar);
    const bool valid = width > 0;
    if (!valid) width = 1;
    if (offset > 0) {
      // Invalid bytes break on both sides so that a cut can never produce a longer bad sequence.
      const bool breaks = !valid || previous < 0 ||
                          utf8proc_grapheme_break_stateful(previous, scalar, &state);
      if (breaks && !onBoundary(static_cast<std::size_t>(offset))) return;
    }
    if (!valid) state = 0;
    previous = valid ? scalar : -1;
    offset += width;
  }
}

// Text of printable ASCII breaks between every two characters.
bool isPrintableAscii(std::string_view text) {
  for (const char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> clusters;
  std::size_t start = 0;
  walk(text, [&](std::size_t boundary) {
    clusters.push_back(text.substr(start, boundary - start));
    start = boundary;
    return true;
  });
  if (start < text.size()) clusters.push_back(text.substr(start));
  return clusters;
}

std::string prefix(std::string_view text, std::size_t count) {
  if (count == 0) return {};
  // Session ids and names are mostly plain ASCII: the clusters are the bytes, so long as the one
  // after the cut starts a cluster of its own.
  if (isPrintableAscii(text.substr(0, count + 1))) return std::string(text.substr(0, count));
  std::size_t seen = 1;
  std::size_t end = text.size();
  walk(text, [&](std::size_t boundary) {
    if (seen == count) {
      end = boundary;
      return false;
    }
    ++seen;
    return true;
  });
  return std::string(text.substr(0, end));
}

std::size_t count(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t clusters = 1;
  walk(text, [&](std::size_t) {
    ++clusters;
    return true;
  });
  return clusters;
}

}  // namespace Graphemes
