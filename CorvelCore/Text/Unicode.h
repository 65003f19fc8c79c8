#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Scalar-level Unicode rules over UTF-8: decoding, general categories and simple case mapping.
namespace Text {

// The scalar starting at byte `at` and its width in bytes; an invalid byte reads as U+FFFD of
// width 1.
std::pair<char32_t, std::size_t> scalarAt(std::string_view text, std::size_t at);

// The text's last scalar; nothing for empty text.
std::optional<char32_t> lastScalar(std::string_view text);

// Whether the cluster's first scalar is in a letter (L*) or number (N*) general category.
bool isLetterOrNumber(std::string_view cluster);

// Whether the cluster's first scalar is in a letter (L*) general category; digits are not.
bool isLetter(std::string_view cluster);

// Case mapping one code point at a time, so "ß" stays "ß"; invalid bytes are kept as they are.
std::string uppercased(std::string_view text);
std::string lowercased(std::string_view text);

}  // namespace Text
