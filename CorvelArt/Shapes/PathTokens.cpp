/*
 * Cuts a path text into letters and numbers, and reads the numbers. A number is gathered as a
 * start and a length, then flushed when a letter, a separator, a minus sign or the end of the text
 * closes it, so "M10-5,3" gives M, 10, -5 and 3. The tokens are views, so the text must outlive
 * them.
 */
#include "Shapes/PathTokens.h"

#include <algorithm>
#include <charconv>

#include "Graphemes.h"
#include "Text/Unicode.h"

namespace PathTokens {
namespace {

bool isSeparator(std::string_view character) {
  return character == " " || character == "," || character == "\n";
}

// Applied once the sign is taken off, this keeps from_chars from seeing a second minus or words
// such as "inf", which it would accept.
bool isDecimal(std::string_view digits) {
  const auto points = std::count(digits.begin(), digits.end(), '.');
  const auto figures =
      std::count_if(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  return points <= 1 && figures > 0 &&
         points + figures == static_cast<std::ptrdiff_t>(digits.size());
}

}  // namespace

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> tokens;
  // The pending number is always one unbroken run of the text.
  std::size_t pendingStart = 0;
  std::size_t pendingLength = 0;
  const auto flush = [&] {
    if (pendingLength > 0) tokens.push_back(text.substr(pendingStart, pendingLength));
    pendingLength = 0;
  };
  for (const std::string_view character : Graphemes::split(text)) {
    // The offset is valid only because each character is a view into the text's own storage.
    const auto at = static_cast<std::size_t>(character.data() - text.data());
    if (Text::isLetter(character)) {
      flush();
      tokens.push_back(character);
    } else if (isSeparator(character)) {
      flush();
    } else if (character == "-") {
      flush();
      pendingStart = at;
      pendingLength = character.size();
    } else {
      if (pendingLength == 0) pendingStart = at;
      pendingLength += character.size();
    }
  }
  flush();
  return tokens;
}

double number(std::string_view token) {
  const bool negative = !token.empty() && token.front() == '-';
  if (!token.empty() && (negative || token.front() == '+')) token.remove_prefix(1);
  if (!isDecimal(token)) return 0;
  double value = 0;
  const auto [end, error] =
      std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::fixed);
  // A value too large for a double fails here and reads as 0.
  if (error != std::errc() || end != token.data() + token.size()) return 0;
  return negative ? -value : value;
}

}  // namespace PathTokens
