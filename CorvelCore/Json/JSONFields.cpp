/*
 * Reads single JSON values by kind and reports a mismatch as nothing instead of throwing. The
 * integer reads share two helpers: storedInteger for numbers the parser kept as integers and
 * fromWholeDouble for floats, both of which reject what int64 cannot hold. exactInteger refuses
 * fractions, int32 narrows its result, and int64 truncates and also takes text.
 */
#include "Json/JSONFields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Text/Text.h"

namespace JSONFields {
namespace {

// A whole double as int64, or nothing beyond the range. 2^63 itself is out of range; every
// double below it converts exactly.
std::optional<std::int64_t> fromWholeDouble(double whole) {
  // This must precede the cast, which is undefined for NaN, infinities and doubles beyond the
  // int64 range.
  if (!std::isfinite(whole) || whole < -9223372036854775808.0 || whole >= 9223372036854775808.0)
    return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

// An integer that the parser kept as an integer, or nothing.
std::optional<std::int64_t> storedInteger(const nlohmann::json& value) {
  // Unsigned comes first because is_number_integer is true for it as well; a value above the int64
  // maximum would otherwise turn negative.
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(unsignedValue);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

std::optional<std::int64_t> decimalText(std::string_view text) {
  text = Text::trimmedSpacesAndTabs(text);
  // from_chars takes a minus sign but no plus, so the plus is removed here. Without the second
  // check "+-5" would read as -5.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  std::int64_t parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be consumed: "12a" stops at the "a" and gives nothing.
  if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
    return std::nullopt;
  return parsed;
}

}  // namespace

std::optional<std::string> string(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<bool> boolean(const nlohmann::json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<double> number(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<double>();
}

std::optional<std::int64_t> exactInteger(const nlohmann::json& value) {
  if (!value.is_number_float()) return storedInteger(value);
  const double number = value.get<double>();
  if (std::trunc(number) != number) return std::nullopt;
  return fromWholeDouble(number);
}

std::optional<std::int32_t> int32(const nlohmann::json& value) {
  const auto integer = exactInteger(value);
  if (!integer || *integer < std::numeric_limits<std::int32_t>::min() ||
      *integer > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*integer);
}

std::optional<std::int64_t> int64(const nlohmann::json& value) {
  if (value.is_number_float()) return fromWholeDouble(std::trunc(value.get<double>()));
  if (value.is_string()) return decimalText(value.get_ref<const std::string&>());
  return storedInteger(value);
}

}  // namespace JSONFields
