/*
 * Lists the reasons a session can end and pairs each with the exact text that session records
 * store for it.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// Why a session ended.
enum class EndReason { userEnded, vanished, reboot };

template <>
struct EnumText<EndReason> {
  static constexpr std::array names{
      std::pair{EndReason::userEnded, std::string_view("userEnded")},
      std::pair{EndReason::vanished, std::string_view("vanished")},
      std::pair{EndReason::reboot, std::string_view("reboot")},
  };
};
