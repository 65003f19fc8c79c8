#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// The state of the Codex data source after a refresh; `off` while Codex sessions are hidden.
enum class CodexSourceStatus { off, missing, ok, unreadable };

template <>
struct EnumText<CodexSourceStatus> {
  static constexpr std::array names{
      std::pair{CodexSourceStatus::off, std::string_view("off")},
      std::pair{CodexSourceStatus::missing, std::string_view("missing")},
      std::pair{CodexSourceStatus::ok, std::string_view("ok")},
      std::pair{CodexSourceStatus::unreadable, std::string_view("unreadable")},
  };
};
