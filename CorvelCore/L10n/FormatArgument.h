/*
 * Carries one placeholder value as an owned text or a 64-bit integer, with implicit constructors
 * so that callers can pass plain values.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// Leaves out bool and the character types, so passing true or 'a' does not compile instead of
// printing a number.
template <typename T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One value for a format placeholder: a text or an integer, nothing else.
struct FormatArgument {
  std::variant<std::string, std::int64_t> value;

  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(const char* text) : value(std::string(text)) {}
  // An unsigned value above the int64 maximum becomes that maximum rather than wrapping to a
  // negative number.
  template <FormatInteger Integer>
  FormatArgument(Integer number)
      : value(std::in_range<std::int64_t>(number) ? static_cast<std::int64_t>(number)
                                                  : std::numeric_limits<std::int64_t>::max()) {}

  bool operator==(const FormatArgument&) const = default;
};
