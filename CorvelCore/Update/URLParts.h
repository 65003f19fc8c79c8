#pragma once

#include <optional>
#include <string>
#include <string_view>

// A URL as libcurl's URL parser reads it: the parts the update check compares, and the whole URL
// rebuilt from them.
struct URLParts {
  std::string scheme;       // lower case
  std::string host;         // ASCII letters in lower case
  std::optional<int> port;  // none when the URL names no port
  std::string rebuilt;      // what the parser makes of the whole URL

  // The parts of an absolute URL with a host; none for anything else the parser refuses, and for
  // a text holding a NUL, which the parser would never see past.
  static std::optional<URLParts> of(std::string_view url);
};
