#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// The last phase a Codex signal reported for a session.
enum class CodexPhase { started, working, approval, done, ended };

template <>
struct EnumText<CodexPhase> {
  static constexpr std::array names{
      std::pair{CodexPhase::started, std::string_view("started")},
      std::pair{CodexPhase::working, std::string_view("working")},
      std::pair{CodexPhase::approval, std::string_view("approval")},
      std::pair{CodexPhase::done, std::string_view("done")},
      std::pair{CodexPhase::ended, std::string_view("ended")},
  };
};
