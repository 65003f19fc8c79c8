#pragma once

#include <optional>
#include <string>

#include "Update/UpdateSite.h"

// The redirects that a fetch of the manifest follows, by hand: only within the update host's
// own site, and only so many in a row, so that a loop on the host ends at once.
namespace RedirectGuard {

inline constexpr int maxHops = 10;

// Where to go next after an answer with `status` and `location` when `followed` hops were
// already followed: the location of a 301, 302, 303, 307 or 308 that stays on the site while
// fewer than maxHops were followed. None makes the answer final.
std::optional<std::string> next(int status, const std::optional<std::string>& location,
                                const std::optional<UpdateSite>& site, int followed);

}  // namespace RedirectGuard
