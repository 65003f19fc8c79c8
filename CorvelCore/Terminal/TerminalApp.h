#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// The terminal app that runs commands for the user; stored by these exact texts.
enum class TerminalApp { terminal, iterm, warp };

template <>
struct EnumText<TerminalApp> {
  static constexpr std::array names{std::pair{TerminalApp::terminal, std::string_view("terminal")},
                                    std::pair{TerminalApp::iterm, std::string_view("iterm")},
                                    std::pair{TerminalApp::warp, std::string_view("warp")}};
};
