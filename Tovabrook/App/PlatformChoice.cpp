/*
 * Decides on a platform from three environment variables and leaves the answer in the environment,
 * where Qt looks when the application object is built.
 */
#include "App/PlatformChoice.h"

#include <cstdlib>

namespace PlatformChoice {

std::optional<std::string> forced(const char* chosenPlatform, const char* waylandDisplay,
                                  const char* display) {
  if (chosenPlatform || !waylandDisplay || !display) return std::nullopt;
  return "xcb";
}

void apply() {
  const auto platform = forced(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                               std::getenv("DISPLAY"));
  // Overwriting is harmless here, since an answer exists only when the variable was unset.
  if (platform) ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

}  // namespace PlatformChoice
