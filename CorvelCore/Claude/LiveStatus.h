/*
 * Lists what a session process can report it is doing and pairs each status with its text.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// What a Claude Code session process reports it is doing.
enum class LiveStatus { busy, shell, idle, waiting, unknown };

// The array takes its size from the pairs, so a new status without one still compiles here.
template <>
struct EnumText<LiveStatus> {
  static constexpr std::array names{std::pair{LiveStatus::busy, std::string_view("busy")},
                                    std::pair{LiveStatus::shell, std::string_view("shell")},
                                    std::pair{LiveStatus::idle, std::string_view("idle")},
                                    std::pair{LiveStatus::waiting, std::string_view("waiting")},
                                    std::pair{LiveStatus::unknown, std::string_view("unknown")}};
};
