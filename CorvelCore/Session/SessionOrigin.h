/*
 * Lists the places a session can run and gives each the text that session records store. When a
 * record is read, an origin that matches none of them becomes terminal.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// Where a session runs.
enum class SessionOrigin { terminal, background, desktop, ide, codexApp };

template <>
struct EnumText<SessionOrigin> {
  static constexpr std::array names{
      std::pair{SessionOrigin::terminal, std::string_view("terminal")},
      std::pair{SessionOrigin::background, std::string_view("background")},
      std::pair{SessionOrigin::desktop, std::string_view("desktop")},
      std::pair{SessionOrigin::ide, std::string_view("ide")},
      std::pair{SessionOrigin::codexApp, std::string_view("codexApp")},
  };
};
