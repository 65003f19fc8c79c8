#pragma once

#include <string_view>

#include "Text/EnumText.h"

// The hook events the app acts on; the text is the agents' own event name.
enum class HookKind {
  sessionStart,
  sessionEnd,
  stop,
  stopFailure,
  notification,
  userPromptSubmit,
  permissionRequest,
  postToolUse,
  interrupt,
};

template <>
struct EnumText<HookKind> {
  static constexpr std::array names{
      std::pair{HookKind::sessionStart, std::string_view("SessionStart")},
      std::pair{HookKind::sessionEnd, std::string_view("SessionEnd")},
      std::pair{HookKind::stop, std::string_view("Stop")},
      std::pair{HookKind::stopFailure, std::string_view("StopFailure")},
      std::pair{HookKind::notification, std::string_view("Notification")},
      std::pair{HookKind::userPromptSubmit, std::string_view("UserPromptSubmit")},
      std::pair{HookKind::permissionRequest, std::string_view("PermissionRequest")},
      std::pair{HookKind::postToolUse, std::string_view("PostToolUse")},
      std::pair{HookKind::interrupt, std::string_view("Interrupt")},
  };
};
