#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// The panes of the settings window, in their order there; stored by case name.
enum class SettingsPane { view, sessions, alerts, connections, thresholds, updates };

template <>
struct EnumText<SettingsPane> {
  static constexpr std::array names{
      std::pair{SettingsPane::view, std::string_view("view")},
      std::pair{SettingsPane::sessions, std::string_view("sessions")},
      std::pair{SettingsPane::alerts, std::string_view("alerts")},
      std::pair{SettingsPane::connections, std::string_view("connections")},
      std::pair{SettingsPane::thresholds, std::string_view("thresholds")},
      std::pair{SettingsPane::updates, std::string_view("updates")}};
};
