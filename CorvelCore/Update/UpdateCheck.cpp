/*
 * Holds the decisions of the check as free functions that work on their arguments; hostName alone
 * looks up the configured site. The questions about a URL all end in pageOnSite, which isOurSite
 * reduces to yes or no, so manifest links and redirects obey one rule.
 */
#include "Update/UpdateCheck.h"

#include "Update/SemanticVersion.h"
#include "Update/URLParts.h"

namespace UpdateCheck {

std::string latestURL(const UpdateSite& site) {
  std::string url = site.scheme + "://" + site.host;
  if (UpdateSite::defaultPort(site.scheme) != site.port) url += ":" + std::to_string(site.port);
  return url + "/tovabrook/latest.json";
}

std::optional<std::string> hostName() {
  const auto site = UpdateSite::configured();
  if (!site) return std::nullopt;
  return site->host;
}

std::optional<std::string> pageOnSite(std::string_view url, const std::optional<UpdateSite>& site) {
  if (!site) return std::nullopt;
  auto parts = URLParts::of(url);
  if (!parts || parts->scheme != site->scheme || parts->host != site->host) return std::nullopt;
  // Filling in the default before comparing lets a URL without a port match a site that uses its
  // scheme's usual one.
  const std::optional<int> port =
      parts->port ? parts->port : UpdateSite::defaultPort(parts->scheme);
  if (port != site->port) return std::nullopt;
  return std::move(parts->rebuilt);
}

bool isOurSite(std::string_view url, const std::optional<UpdateSite>& site) {
  return pageOnSite(url, site).has_value();
}

bool allowsRedirect(std::string_view url, const std::optional<UpdateSite>& site) {
  return isOurSite(url, site);
}

bool isDue(bool enabled, const std::optional<Instant>& lastCheck, Instant now) {
  if (!enabled) return false;
  if (!lastCheck) return true;
  const double elapsed = now - *lastCheck;
  // 86399 seconds is not yet due, 86400 is. Without the negative case, a last check stamped a year
  // ahead would hold off checks for that year.
  return elapsed >= interval || elapsed < 0;
}

std::optional<UpdateInfo> offer(const UpdateInfo& manifest, std::string_view current,
                                const std::optional<OSVersion>& os) {
  const auto newest = SemanticVersion::parse(manifest.version);
  const auto running = SemanticVersion::parse(current);
  // Running 1.2 is offered nothing for 1.2.0, which is equal, while 1.3-rc1 is offered 1.3.
  if (!newest || !running || !(*running < *newest)) return std::nullopt;
  if (manifest.minimumMacOS) {
    const auto minimum = SemanticVersion::parse(*manifest.minimumMacOS);
    // Tested before `os`, so a malformed minimum blocks the offer even when the system's version
    // is unknown.
    if (!minimum) return std::nullopt;
    if (os) {
      const auto system = SemanticVersion::parse(os->text());
      if (!system || *system < *minimum) return std::nullopt;
    }
  }
  return manifest;
}

std::string userAgent(std::string_view version) { return "Tovabrook/" + std::string(version); }

}  // namespace UpdateCheck
