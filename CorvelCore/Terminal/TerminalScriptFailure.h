#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Why a terminal could not be driven, from the AppleScript error number, worded for the user.
struct TerminalScriptFailure {
  enum class Kind { other, notPermitted, timedOut };

  static constexpr std::int32_t notPermittedNumber = -1743;
  static constexpr std::int32_t timedOutNumber = -1712;

  // -1743 not permitted, -1712 timed out, any other number or none the message; a missing
  // message reads as "unknown error".
  TerminalScriptFailure(std::optional<std::int32_t> number, std::optional<std::string> message);

  Kind kind = Kind::other;
  std::string detail;  // the message of `other`; empty otherwise

  // The user's text; `app` is the display name ("Terminal", "iTerm").
  std::string message(std::string_view app) const;

  bool operator==(const TerminalScriptFailure&) const = default;
};
