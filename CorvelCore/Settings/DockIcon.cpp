/*
 * Reads the stored switch so that only an explicit false hides the icon.
 */
#include "Settings/DockIcon.h"

namespace DockIcon {

bool shown(const std::optional<nlohmann::json>& stored) {
  return !stored || !stored->is_boolean() || stored->get<bool>();
}

}  // namespace DockIcon
