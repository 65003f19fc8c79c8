#pragma once

#include "Text/EnumText.h"

// How a provider's sessions are opened; stored by these exact texts.
enum class OpenMode { app, terminal, web };

template <>
struct EnumText<OpenMode> {
  static constexpr std::array names{std::pair{OpenMode::app, std::string_view("app")},
                                    std::pair{OpenMode::terminal, std::string_view("terminal")},
                                    std::pair{OpenMode::web, std::string_view("web")}};
};
