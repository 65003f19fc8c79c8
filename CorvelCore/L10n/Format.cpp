/*
 * Fills placeholders in one pass from left to right. At each '%', placeholderAt recognises a
 * supported form and measures its length, then rendered turns the chosen argument into text or
 * refuses it. Whatever is not recognised or accepted is copied through as written. Inserted text
 * is never scanned again, so a '%' inside an argument stays literal.
 */
#include "L10n/Format.h"

#include <cstddef>
#include <optional>

namespace Format {
namespace {

struct Placeholder {
  std::size_t length = 0;               // bytes from the '%' through the conversion
  std::optional<std::size_t> position;  // 1-based, when written as "%n$"
  bool zeroPadded = false;
  std::size_t width = 0;
  bool integerOnly = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads at most `maxDigits` digits at `at`; nothing when there are none or more follow.
std::optional<std::size_t> number(std::string_view text, std::size_t& at, std::size_t maxDigits) {
  std::size_t value = 0;
  std::size_t digits = 0;
  while (at < text.size() && isDigit(text[at])) {
    // Both callers allow two digits, so the value stays at most 99 and cannot overflow.
    if (++digits > maxDigits) return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(text[at++] - '0');
  }
  if (digits == 0) return std::nullopt;
  return value;
}

// The placeholder starting at the '%' at `start`, when it is one of the supported forms.
std::optional<Placeholder> placeholderAt(std::string_view format, std::size_t start) {
  Placeholder placeholder;
  std::size_t at = start + 1;

  // Digits may be a position or a width, so they are read with a separate cursor. In "%12d" no '$'
  // follows, `at` stays put and 12 is read again as the width.
  std::size_t afterDigits = at;
  if (const auto position = number(format, afterDigits, 2);
      position && afterDigits < format.size() && format[afterDigits] == '$') {
    // The caller subtracts 1 to get an index, which would wrap around for position 0.
    if (*position == 0) return std::nullopt;
    placeholder.position = *position;
    at = afterDigits + 1;
  }

  if (at < format.size() && format[at] == '@') {
    placeholder.length = at + 1 - start;
    return placeholder;
  }

  if (at < format.size() && format[at] == '0') {
    placeholder.zeroPadded = true;
    ++at;
  }
  if (at < format.size() && isDigit(format[at])) {
    const auto width = number(format, at, 2);
    if (!width) return std::nullopt;
    placeholder.width = *width;
  }
  for (int longs = 0; longs < 2 && at < format.size() && format[at] == 'l'; ++longs) ++at;
  if (at >= format.size() || format[at] != 'd') return std::nullopt;
  placeholder.integerOnly = true;
  placeholder.length = at + 1 - start;
  return placeholder;
}

std::string padded(std::int64_t value, const Placeholder& placeholder) {
  std::string digits = std::to_string(value);
  if (digits.size() >= placeholder.width) return digits;
  const std::size_t missing = placeholder.width - digits.size();
  if (!placeholder.zeroPadded) return std::string(missing, ' ') + digits;
  // Zeros go after the sign and spaces before it: -5 with width 4 gives "-005" or "  -5".
  const std::size_t signLength = value < 0 ? 1 : 0;
  digits.insert(signLength, missing, '0');
  return digits;
}

// The text the placeholder prints with this argument, or nothing when it does not accept it.
std::optional<std::string> rendered(const Placeholder& placeholder,
                                    const FormatArgument& argument) {
  if (const auto* integer = std::get_if<std::int64_t>(&argument.value))
    return padded(*integer, placeholder);
  if (placeholder.integerOnly) return std::nullopt;
  return std::get<std::string>(argument.value);
}

}  // namespace

std::string formatted(std::string_view format, std::span<const FormatArgument> arguments) {
  // This return also leaves "%%" as two characters, unlike a call with arguments.
  if (arguments.empty()) return std::string(format);
  std::string out;
  out.reserve(format.size());
  std::size_t nextArgument = 0;
  std::size_t at = 0;
  while (at < format.size()) {
    const std::size_t percent = format.find('%', at);
    if (percent == std::string_view::npos) {
      out.append(format.substr(at));
      break;
    }
    out.append(format.substr(at, percent - at));
    if (percent + 1 < format.size() && format[percent + 1] == '%') {
      out += '%';
      at = percent + 2;
      continue;
    }
    const auto placeholder = placeholderAt(format, percent);
    if (!placeholder) {
      // Only the '%' is passed, so a placeholder right after it is still found: "%x%d" with 7
      // gives "%x7".
      out += '%';
      at = percent + 1;
      continue;
    }
    // Positional placeholders do not advance nextArgument: in "%2$@ %@" the second one prints the
    // first argument. A plain one uses up its argument even when it cannot print it.
    const std::size_t index = placeholder->position ? *placeholder->position - 1 : nextArgument++;
    std::optional<std::string> text;
    if (index < arguments.size()) text = rendered(*placeholder, arguments[index]);
    out.append(text ? *text : format.substr(percent, placeholder->length));
    at = percent + placeholder->length;
  }
  return out;
}

}  // namespace Format
