#pragma once

#include <optional>
#include <string>

// Which Qt platform plugin the app asks for. The strip and the focus rules need X11, so under
// Wayland with XWayland the app takes xcb, unless the user chose a platform.
namespace PlatformChoice {

// "xcb" when no platform was chosen and both a Wayland and an X display are set; else none,
// leaving Qt's own choice. A null pointer is an unset variable.
std::optional<std::string> forced(const char* chosenPlatform, const char* waylandDisplay,
                                  const char* display);

// Sets QT_QPA_PLATFORM from the process's environment by that rule; before the application
// object exists.
void apply();

}  // namespace PlatformChoice
