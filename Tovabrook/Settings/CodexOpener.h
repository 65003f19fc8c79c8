/*
 * Pairs each opener with its text name for EnumText, so a new case needs a pair here as well.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// Where entering a Codex session opens it.
enum class CodexOpener { app, terminal };

template <>
struct EnumText<CodexOpener> {
  static constexpr std::array names{std::pair{CodexOpener::app, std::string_view("app")},
                                    std::pair{CodexOpener::terminal, std::string_view("terminal")}};
};
