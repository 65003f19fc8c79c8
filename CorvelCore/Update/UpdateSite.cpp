/*
 * Turns the host configured for this build into an https site, and gives the usual port of a
 * scheme.
 */
#include "Update/UpdateSite.h"

#include "UpdateHost.h"

std::optional<UpdateSite> UpdateSite::configured() {
  if (configuredUpdateHost.empty()) return std::nullopt;
  return UpdateSite{"https", std::string(configuredUpdateHost), 443};
}

std::optional<int> UpdateSite::defaultPort(std::string_view scheme) {
  if (scheme == "https") return 443;
  if (scheme == "http") return 80;
  return std::nullopt;
}
