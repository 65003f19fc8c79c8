#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one place that names where the update check goes: a scheme, a lower-case host and a port.
struct UpdateSite {
  std::string scheme;
  std::string host;
  int port = 0;

  // The update host this build was given, over https on 443; none when it was given none, and
  // then no check leaves the machine.
  static std::optional<UpdateSite> configured();

  // 443 for https, 80 for http; none for any other scheme.
  static std::optional<int> defaultPort(std::string_view scheme);

  bool operator==(const UpdateSite&) const = default;
};
