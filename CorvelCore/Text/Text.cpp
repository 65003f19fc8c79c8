/*
 * Trims UTF-8 text and finds its first line with content. trimmed and trimmedInlineSpace share
 * trimmedWhere and differ only in the predicate they pass, which decides whether line breaks go
 * too. The functions that return a string_view give a piece of the caller's text, so that text
 * must outlive the result.
 */
#include "Text/Text.h"

#include "Text/Unicode.h"

namespace Text {
namespace {

// The start of the scalar that ends just before `end`.
std::size_t previousScalarStart(std::string_view text, std::size_t end) {
  // `end` must be above zero. At most three continuation bytes are stepped over, since a UTF-8
  // scalar has at most four bytes.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
    --start;
  return start;
}

template <typename Predicate>
std::string trimmedWhere(std::string_view text, Predicate trims) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto [scalar, width] = scalarAt(text, begin);
    if (!trims(scalar)) break;
    begin += width;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t start = previousScalarStart(text, end);
    const auto [scalar, width] = scalarAt(text, start);
    // A scalar that stops short of `end` has stray bytes after it: in "a", space, 0x80 the space
    // ends one byte early, so trimming stops and both stay.
    if (start + width != end || !trims(scalar)) break;
    end = start;
  }
  return std::string(text.substr(begin, end - begin));
}

bool isSpaceSeparatorOrTab(char32_t c) {
  return c == 0x09 || c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool isNewline(char32_t c) {
  return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string trimmed(std::string_view text) { return trimmedWhere(text, isWhiteSpace); }

std::string trimmedInlineSpace(std::string_view text) {
  return trimmedWhere(text, isSpaceSeparatorOrTab);
}

std::string_view trimmedSpacesAndTabs(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

std::string_view firstNonEmptyLine(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size();) {
    // The loop takes one extra step at the end of the text, which closes a last line without a
    // newline. In "\n\nab" the newlines move `start` to 1 and then 2, and that step returns "ab".
    const bool atEnd = at == text.size();
    const auto [scalar, width] =
        atEnd ? std::pair{U'\0', std::size_t{1}} : Text::scalarAt(text, at);
    if (atEnd || Text::isNewline(scalar)) {
      if (at > start) return text.substr(start, at - start);
      start = at + width;
    }
    at += width;
  }
  return {};
}

}  // namespace Text
