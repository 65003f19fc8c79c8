/*
 * Turns one answer into the next URL to fetch or into none, with the cheap tests run before the
 * location is parsed.
 */
#include "Update/RedirectGuard.h"

#include "Update/UpdateCheck.h"

namespace RedirectGuard {

std::optional<std::string> next(int status, const std::optional<std::string>& location,
                                const std::optional<UpdateSite>& site, int followed) {
  const bool redirect =
      status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  // With maxHops at 10, `followed` = 9 still allows a tenth hop and 10 ends the chain.
  if (!redirect || !location || followed >= maxHops) return std::nullopt;
  if (!UpdateCheck::allowsRedirect(*location, site)) return std::nullopt;
  return location;
}

}  // namespace RedirectGuard
