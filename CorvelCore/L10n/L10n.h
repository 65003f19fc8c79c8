/*
 * Forwards to the one localizer that Localizer::current sets up on first use, so all texts
 * obtained here follow the same language for the whole run. No state is kept here, and the texts
 * come back as strings the caller owns.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "L10n/Localizer.h"

// Shortcuts to the process-wide localizer, for code that shows text without being handed one.
namespace L10n {

inline const Localizer& current() { return Localizer::current(); }

inline bool isKorean() { return current().isKorean(); }

// Each argument must convert to a FormatArgument inside Localizer::tr, so an unsupported type
// fails at compile time.
template <typename... Arguments>
std::string tr(std::string_view key, const Arguments&... arguments) {
  return current().tr(key, arguments...);
}

template <typename... Arguments>
std::string trc(std::string_view context, std::string_view text, const Arguments&... arguments) {
  return current().trc(context, text, arguments...);
}

inline std::string trn(std::string_view key, std::int64_t count) {
  return current().trn(key, count);
}

inline std::string trnc(std::optional<std::string_view> context, std::string_view key,
                        std::int64_t count) {
  return current().trnc(context, key, count);
}

inline std::string subject(std::string_view name) { return current().subject(name); }

inline std::string object(std::string_view name) { return current().object(name); }

}  // namespace L10n
