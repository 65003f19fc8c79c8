#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Time/Instant.h"
#include "Update/OSVersion.h"
#include "Update/UpdateInfo.h"
#include "Update/UpdateSite.h"

// The rules of the daily update check, over values: where it asks, how often, how much it
// reads, what counts as the update host's own site, and what is offered.
namespace UpdateCheck {

inline constexpr double interval = 86400;       // seconds between two checks
inline constexpr double timeout = 10;           // seconds for one whole fetch
inline constexpr std::size_t maxBytes = 65536;  // the largest answer read

// "<scheme>://<host>[:<port>]/tovabrook/latest.json", the port only when it is not the
// scheme's default.
std::string latestURL(const UpdateSite& site);

// The host that the sentences about the check name; none when the build has no update host.
std::optional<std::string> hostName();

// Whether the text is an absolute URL on the site: the same scheme, the same host after
// lower-casing, and the same port, an absent one being the scheme's default. Without a site no
// URL is.
bool isOurSite(std::string_view url, const std::optional<UpdateSite>& site);
// A redirect is followed only within the site.
bool allowsRedirect(std::string_view url, const std::optional<UpdateSite>& site);
// The URL as the parser rebuilt it when it is on the site, so that what opens is what passed.
std::optional<std::string> pageOnSite(std::string_view url, const std::optional<UpdateSite>& site);

// Never while not enabled; else when there was no check, when a day has gone by since it, or
// when it lies in the future.
bool isDue(bool enabled, const std::optional<Instant>& lastCheck, Instant now);

// The manifest when its version is newer than the running one and, when the running system's
// version is given, the system is not older than the manifest's minimum; a minimum that does
// not parse offers nothing.
std::optional<UpdateInfo> offer(const UpdateInfo& manifest, std::string_view current,
                                const std::optional<OSVersion>& os);

std::string userAgent(std::string_view version);

}  // namespace UpdateCheck
