/*
 * Gives the build's version as an owned string, with "dev" standing in for an empty one.
 */
#include "Model/AppVersion.h"

namespace AppVersion {

std::string shown(std::string_view built) { return built.empty() ? "dev" : std::string(built); }

}  // namespace AppVersion
